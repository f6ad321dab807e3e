// The kinds of measurement input (their SensorKindBit) that the gearbox cares about.
#pragma once

#include <cstdint>

namespace tqzgea {

// An input that is there to be measured.
inline constexpr uint32_t kPresentKinds = 0x77FC;
// A calculated input: a host variable stands for it.
inline constexpr uint32_t kCalculatedKind = 0x2000;
// The kind of an input the inputs configuration does not hold.
inline constexpr uint32_t kUnusedKind = 0x8000;
// The inputs an analog gear-shift switch, or a logic one, may be read on.
inline constexpr uint32_t kAnalogSwitchKinds = 0x6028;
inline constexpr uint32_t kLogicSwitchKinds = 0x6138;
// The inputs on which the editors keep, or offer, an analog or a logic switch type.
inline constexpr uint32_t kAnalogRepairKinds = 0x4028;
inline constexpr uint32_t kLogicRepairKinds = 0x4138;

}  // namespace tqzgea
