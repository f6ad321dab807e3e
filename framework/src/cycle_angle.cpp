#include "fw/cycle_angle.h"

#include <algorithm>
#include <limits>

namespace fw {
namespace {

// Division rounding toward minus infinity, so that every word maps the same way.
int64_t FloorDiv(int64_t x, int64_t y) { return x / y - ((x % y != 0) && ((x < 0) != (y < 0)) ? 1 : 0); }

int32_t Saturated(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t RawToCycleAngle(int32_t raw) {
  const int64_t v = FloorDiv(int64_t(raw) * kCycleHundredths, kCycleAngleUnits);
  const int64_t rest = v - FloorDiv(v, 10) * 10;
  return Saturated(v - rest + (rest >= 5 ? 10 : 0));
}

int32_t CycleAngleToRaw(int32_t hundredths) {
  return Saturated(int64_t(hundredths) * kCycleAngleUnits / kCycleHundredths);
}

}  // namespace fw
