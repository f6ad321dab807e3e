// The two kinds of edit action of the gearbox plug-in: the gearbox setting (DEB, RST, FEM, ERR of
// SET) and the map scale action (of ECH). Both write the gearbox table; neither resets the machine.
#pragma once

#include <cstdint>

#include "fw/check_state.h"

namespace tqzgea {

inline constexpr uint32_t SES_MAP_ACTION = 0x80;

inline constexpr fw::ActionKind kGearboxAction{fw::SES_ACTION, fw::SES_RESET_NEEDED, fw::SES_TABLE_WRITTEN,
                                               fw::SES_RECHECK_PENDING, 0x78, 0};
inline constexpr fw::ActionKind kMapScaleAction{SES_MAP_ACTION, fw::SES_RESET_NEEDED, fw::SES_TABLE_WRITTEN,
                                                fw::SES_RECHECK_PENDING, 0xE8, 1};

}  // namespace tqzgea
