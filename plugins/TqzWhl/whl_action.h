// The one edit action of the driving wheels plug-in (DEB, RST, FEM, ERR of SET): the wheel mask
// edited in its dialog. It never resets the machine; its transmission error box names the mask.
#pragma once

#include "fw/check_state.h"

namespace tqzwhl {

inline constexpr fw::ActionKind kWheelAction{fw::SES_ACTION, fw::SES_RESET_NEEDED, fw::SES_TABLE_WRITTEN,
                                             fw::SES_RECHECK_PENDING, 0x78, 0, true, true};

}  // namespace tqzwhl
