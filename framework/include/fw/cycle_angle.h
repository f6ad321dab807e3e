// Angles of the engine cycle: an angle word counts 65536 units per cycle of 720 degrees. Dialogs
// show them in hundredths of a degree.
#pragma once

#include <cstdint>

namespace fw {

inline constexpr int32_t kCycleAngleUnits = 65536;  // one engine cycle
inline constexpr int32_t kCycleHundredths = 72000;  // the same cycle in hundredths of a degree

// Hundredths of a degree of an angle word, rounded to a multiple of ten (a remainder of five or
// more rounds up): 16384 -> 18000, 1365 -> 1500.
int32_t RawToCycleAngle(int32_t raw);

// The angle word of a number of hundredths of a degree, truncated: 1500 -> 1365.
int32_t CycleAngleToRaw(int32_t hundredths);

}  // namespace fw
