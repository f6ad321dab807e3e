// The system's string-to-integer conversion with 0x support, on 8-bit and UTF-16 texts alike.
#include <cstdint>
#include <string>

#include "plat/text.h"

namespace plat::text {
namespace {

// Returns the digit value of c in base 16, or -1.
template <typename Char>
int32_t HexDigit(Char c) {
    if (c >= Char('0') && c <= Char('9')) return static_cast<int32_t>(c - Char('0'));
    if (c >= Char('a') && c <= Char('f')) return static_cast<int32_t>(c - Char('a')) + 10;
    if (c >= Char('A') && c <= Char('F')) return static_cast<int32_t>(c - Char('A')) + 10;
    return -1;
}

// The value past which a magnitude lies outside the int32 range whatever its sign.
constexpr uint64_t kBeyondInt32 = 0x80000000u;

template <typename Char>
bool ParseIntExImpl(const std::basic_string<Char>& text, int32_t& value, bool& inRange) {
    value = 0;
    size_t i = 0;
    while (i < text.size() && (text[i] == Char(' ') || text[i] == Char('\t'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == Char('+') || text[i] == Char('-'))) {
        negative = text[i] == Char('-');
        ++i;
    }
    uint32_t base = 10;
    if (i + 1 < text.size() && text[i] == Char('0') && (text[i + 1] == Char('x') || text[i + 1] == Char('X'))) {
        base = 16;
        i += 2;
    }
    // Unsigned arithmetic wraps at 32 bits, which is what the system conversion does on overflow.
    // The exact magnitude is followed only until it leaves the int32 range, so it cannot wrap.
    uint32_t magnitude = 0;
    uint64_t exact = 0;
    size_t digits = 0;
    for (; i < text.size(); ++i, ++digits) {
        const int32_t digit = HexDigit(text[i]);
        if (digit < 0 || static_cast<uint32_t>(digit) >= base) break;
        magnitude = magnitude * base + static_cast<uint32_t>(digit);
        if (exact <= kBeyondInt32) exact = exact * base + static_cast<uint64_t>(digit);
    }
    inRange = false;
    if (digits == 0) return false;
    value = static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
    inRange = exact <= (negative ? kBeyondInt32 : kBeyondInt32 - 1);
    return true;
}

}  // namespace

bool ParseIntEx(const std::string& text, int32_t& value) {
    bool inRange = false;
    return ParseIntExImpl(text, value, inRange);
}

bool ParseIntEx(const std::u16string& text, int32_t& value) {
    bool inRange = false;
    return ParseIntExImpl(text, value, inRange);
}

bool ParseIntEx(const std::string& text, int32_t& value, bool& inRange) {
    return ParseIntExImpl(text, value, inRange);
}

bool ParseIntEx(const std::u16string& text, int32_t& value, bool& inRange) {
    return ParseIntExImpl(text, value, inRange);
}

}  // namespace plat::text
