// Windows-1252 stands in for the system code page of the user machine.
#include <array>
#include <cstdint>

#include "plat/text.h"

namespace plat::text {
namespace {

// 0x80-0x9F is where Windows-1252 departs from Latin-1. The five bytes the code page leaves
// undefined map to the C1 control with the same value, as Windows does, so every byte survives a
// round trip through UTF-16.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr bool InHighControls(uint32_t byte) { return byte >= 0x80 && byte <= 0x9F; }

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

char NarrowOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (uint32_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

std::u16string Widen1252(const std::string& s) {
    std::u16string out;
    out.reserve(s.size());
    for (char ch : s) {
        const uint32_t byte = static_cast<unsigned char>(ch);
        out.push_back(InHighControls(byte) ? kHighControls[byte - 0x80] : static_cast<char16_t>(byte));
    }
    return out;
}

std::string Narrow1252(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // A surrogate pair is one character outside the code page: one '?', not two.
        if (IsHighSurrogate(s[i]) && i + 1 < s.size() && IsLowSurrogate(s[i + 1])) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(NarrowOne(s[i]));
    }
    return out;
}

}  // namespace plat::text
