#include "fw/wheel_command_word.h"

namespace fw {

int32_t WheelCommandWord(bool active, bool drivingSource, bool nonDrivingSource) {
  if (!active) return 0;
  return kWheelControlActive | (drivingSource ? kWheelDrivingSource : 0) |
         (nonDrivingSource ? kWheelNonDrivingSource : 0);
}

int32_t ReadableWheelCommandWord(int32_t word) {
  return (uint32_t(word) & ~uint32_t(kWheelCommandBits)) != 0 ? 0 : word;
}

}  // namespace fw
