// Trimming and upper-casing of report headings and user input.
#include <string>

#include "plat/text.h"

namespace plat::text {
namespace {

template <typename Char>
std::basic_string<Char> TrimImpl(const std::basic_string<Char>& s) {
    const auto isBlank = [](Char c) { return c == Char(' ') || c == Char('\t'); };
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && isBlank(s[begin])) ++begin;
    while (end > begin && isBlank(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

// Only letters that have a capital in Windows-1252 are mapped, so upper-casing never produces a
// character the code page cannot hold. U+00DF and U+00B5 have none there and stay as they are.
char16_t UpperOne(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
    if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return static_cast<char16_t>(c - 0x20);
    switch (c) {
        case 0x00FF: return 0x0178;
        case 0x0161: return 0x0160;
        case 0x0153: return 0x0152;
        case 0x017E: return 0x017D;
        default: return c;
    }
}

}  // namespace

std::u16string Trim(const std::u16string& s) { return TrimImpl(s); }

std::string Trim(const std::string& s) { return TrimImpl(s); }

std::u16string ToUpper(const std::u16string& s) {
    std::u16string out(s);
    for (char16_t& c : out) c = UpperOne(c);
    return out;
}

// Every byte round-trips through UTF-16 and every capital is in the code page, so one letter table
// serves both forms.
std::string ToUpper1252(const std::string& s) { return Narrow1252(ToUpper(Widen1252(s))); }

}  // namespace plat::text
