#include "fw/hundredths_text.h"

#include "plat/text.h"

namespace fw {

std::string HundredthsText(uint32_t value) { return plat::text::FormatA("%5u.%.2u", value / 100, value % 100); }

std::string HundredthsDifferenceText(int32_t difference) {
  // The point goes where a seven-character text has its last two digits, for longer ones too.
  std::string text = plat::text::FormatA("%+7.3d", difference);
  text.insert(5, 1, '.');
  return text;
}

}  // namespace fw
