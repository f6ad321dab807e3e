// Display texts of values counted in hundredths, eight characters wide for the values the state
// formatters show: a count, and a signed difference of two counts.
#pragma once

#include <cstdint>
#include <string>

namespace fw {

// 12345 -> "  123.45".
std::string HundredthsText(uint32_t value);
// A sign always and at least three digits in seven characters, the point before the sixth: 5 ->
// "   +0.05", -1234 -> "  -12.34".
std::string HundredthsDifferenceText(int32_t difference);

}  // namespace fw
