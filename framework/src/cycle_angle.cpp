#include "fw/cycle_angle.h"

#include <algorithm>
#include <limits>

#include "plat/text.h"

namespace fw {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Division rounding toward minus infinity, so that every word maps the same way.
int64_t FloorDiv(int64_t x, int64_t y) { return x / y - ((x % y != 0) && ((x < 0) != (y < 0)) ? 1 : 0); }

int32_t Saturated(int64_t v) {
  return int32_t(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t RoundedHundredths(int64_t raw) {
  const int64_t v = FloorDiv(raw * kCycleHundredths, kCycleAngleUnits);
  const int64_t rest = v - FloorDiv(v, 10) * 10;
  return v - rest + (rest >= 5 ? 10 : 0);
}

// The hundredths written after the point: its first two digits, a missing second one counting 0.
int32_t HundredthsAfterPoint(const std::string& fraction) {
  int32_t digits[2] = {0, 0};
  for (std::size_t i = 0; i < 2 && i < fraction.size() && IsDigit(fraction[i]); ++i)
    digits[i] = fraction[i] - '0';
  return digits[0] * 10 + digits[1];
}

}  // namespace

int32_t RawToCycleAngle(int32_t raw) { return Saturated(RoundedHundredths(raw)); }

int32_t CycleAngleToRaw(int32_t hundredths) {
  return Saturated(int64_t(hundredths) * kCycleAngleUnits / kCycleHundredths);
}

int32_t CycleAngleTextToRaw(const std::string& input) {
  const std::string text = plat::text::Trim(input);
  if (text.empty() || !IsDigit(text[0])) return 0;
  const std::size_t point = text.find('.');
  int32_t degrees = 0;
  plat::text::ParseIntEx(text.substr(0, point), degrees);
  const int32_t hundredths = point == std::string::npos ? 0 : HundredthsAfterPoint(text.substr(point + 1));
  const int64_t target = int64_t(degrees) * 100 + hundredths;
  // The word just below a value may show as that value rounded down: the first word at or above
  // it is found within a few steps, as one word is about 1.1 hundredths.
  for (int64_t c = target;; ++c) {
    const int64_t raw = FloorDiv(c * kCycleAngleUnits, kCycleHundredths);
    if (RoundedHundredths(raw) >= target) return Saturated(raw);
  }
}

}  // namespace fw
