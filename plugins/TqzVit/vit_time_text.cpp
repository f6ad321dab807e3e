#include "vit_time_text.h"

#include "plat/text.h"

namespace tqzvit {

std::string TimeText(int32_t raw, int32_t relative, const TimeWords& words, const std::string& never,
                     const std::string& disabled) {
  const uint32_t value = uint32_t(raw) & 0xFFFF;
  if (relative != 0) {
    // A sign always and at least three digits in seven characters; the point goes before the
    // last two digits.
    std::string text = plat::text::FormatA("%+7.3d", int32_t(value) - 0x8000);
    text.insert(5, 1, '.');
    return text;
  }
  if (value == 0 && words.zeroDisabled) return disabled;
  if (value == 0xFFFF && words.maxNever) return never;
  return plat::text::FormatA("%5u.%.2u", value / 100, value % 100);
}

}  // namespace tqzvit
