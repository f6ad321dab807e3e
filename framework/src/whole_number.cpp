// The number rule of value items, apart from the host lookups that follow it.
#include "fw/value_list.h"
#include "plat/text.h"

namespace fw {
namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

bool ParseWholeNumber(const std::string& item, int32_t& value) {
  std::size_t pos = 0;
  if (pos < item.size() && (item[pos] == '-' || item[pos] == '+')) ++pos;
  bool hex = item.size() >= pos + 2 && item[pos] == '0' && (item[pos + 1] == 'x' || item[pos + 1] == 'X');
  if (hex) pos += 2;
  if (pos == item.size()) return false;
  for (std::size_t i = pos; i < item.size(); ++i)
    if (hex ? !IsHexDigit(item[i]) : !IsDecimalDigit(item[i])) return false;
  return plat::text::ParseIntEx(item, value);
}

}  // namespace fw
