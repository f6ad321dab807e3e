#include "vit_time_text.h"

#include "fw/hundredths_text.h"

namespace tqzvit {

std::string TimeText(int32_t raw, int32_t relative, const TimeWords& words, const std::string& never,
                     const std::string& disabled) {
  const uint32_t value = uint32_t(raw) & 0xFFFF;
  if (relative != 0) return fw::HundredthsDifferenceText(int32_t(value) - 0x8000);
  if (value == 0 && words.zeroDisabled) return disabled;
  if (value == 0xFFFF && words.maxNever) return never;
  return fw::HundredthsText(value);
}

}  // namespace tqzvit
