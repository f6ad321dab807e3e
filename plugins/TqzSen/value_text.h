// The display texts of raw 16-bit input values: plain numbers, fixed-point ratios (0x8000 = 1)
// and the ON/OFF states of hysteresis maps. Each text but the fixed point is eight characters.
#pragma once

#include <cstdint>
#include <string>

namespace tqzsen {

std::string SignedText(uint16_t raw);                 // raw - 0x8000, "%+8d"
std::string UnsignedText(uint16_t raw);               // "%8u"
std::string PlainText(uint16_t raw, bool relative);   // signed when relative
// 0x8000 is 1: absolute with six decimals, relative (offset from 0x8000) signed with five.
std::string FixedPointText(uint16_t raw, bool relative);

// The string id of a hysteresis state. Relative: towards ON, stable or towards OFF. Absolute:
// 0 is OFF; a map cell or scale (`strict`) is ON only at 1 and unknown above, a measurement ON
// for any other value.
int32_t HysteresisStateId(uint16_t raw, bool relative, bool strict);

inline constexpr int32_t IDS_STATE_ON = 17100;
inline constexpr int32_t IDS_STATE_OFF = 17101;
inline constexpr int32_t IDS_STATE_STABLE = 17102;
inline constexpr int32_t IDS_STATE_UNKNOWN = 17103;
inline constexpr int32_t IDS_STATE_TOWARDS_ON = 17104;
inline constexpr int32_t IDS_STATE_TOWARDS_OFF = 17105;
inline constexpr int32_t IDS_NOT_USED = 17400;

}  // namespace tqzsen
