// Angles of the engine cycle: an angle word counts 65536 units per cycle of 720 degrees. Dialogs
// show them in hundredths of a degree, and read them back from typed degrees.
#pragma once

#include <cstdint>
#include <string>

namespace fw {

inline constexpr int32_t kCycleAngleUnits = 65536;  // one engine cycle
inline constexpr int32_t kCycleHundredths = 72000;  // the same cycle in hundredths of a degree

// Hundredths of a degree of an angle word, rounded to a multiple of ten (a remainder of five or
// more rounds up): 16384 -> 18000, 1365 -> 1500.
int32_t RawToCycleAngle(int32_t raw);

// The angle word of a number of hundredths of a degree, truncated: 1500 -> 1365.
int32_t CycleAngleToRaw(int32_t hundredths);

// The angle word of the degrees in `text`: the first word, counting up from that value, that
// RawToCycleAngle shows as at least that value ("180" -> 16384). Degrees are decimal, or
// hexadecimal after 0x, optionally followed by a point and hundredths ("12.5" is 12.50 degrees;
// digits past the second are dropped). Blanks around the text are ignored; an empty text, or one
// that does not start with a digit, gives 0.
int32_t CycleAngleTextToRaw(const std::string& text);

}  // namespace fw
