#include "title_prefix.h"

#include <cctype>

#include "plat/text.h"

namespace tqzsen {

std::optional<uint32_t> PrefixNumber(const std::string& name, PrefixPart part) {
  const std::size_t underscore = part == PrefixPart::AfterFirstUnderscore ? name.find('_') : name.rfind('_');
  if (underscore == std::string::npos) return std::nullopt;
  const std::string text = name.substr(underscore + 1);
  // "0x" alone would read as the number 0: only a text that starts a hexadecimal number counts.
  if (text.empty() || !std::isxdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
  int32_t value = 0;
  if (!plat::text::ParseIntEx("0x" + text, value)) return std::nullopt;
  return uint32_t(value) + 1;
}

std::string PrefixText(const char* letters, uint32_t number) {
  return std::string("(") + letters + plat::text::FormatA("%u", number) + ") ";
}

}  // namespace tqzsen
