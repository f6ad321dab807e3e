// Text services standing in for the system code page, printf-style formatting of integers and
// the system's string-to-integer conversion.
#pragma once

#include <cstdint>
#include <string>

#include "plat/export.h"

namespace plat::text {

// Windows-1252 <-> UTF-16. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the same code points as
// Windows does (U+0081 ...); characters with no 1252 byte narrow to '?'.
PLAT_API std::u16string Widen1252(const std::string& s);
PLAT_API std::string Narrow1252(const std::u16string& s);

// UTF-8 <-> UTF-16, for resource scripts, JSON files and test output.
PLAT_API std::u16string FromUtf8(const std::string& s);
PLAT_API std::string ToUtf8(const std::u16string& s);

// printf semantics on 32-bit int and unsigned arguments only. In debug builds a conversion outside
// the forms the plug-ins use aborts, so a typo in a format string is found by the first test.
// No printf format attribute: the forms "%0.2u" and "% 4u" that the display texts use are valid
// C but draw -Wformat warnings.
PLAT_API std::string FormatA(const char* fmt, ...);
PLAT_API std::u16string FormatW(const char* fmt, ...);

// Every "%1" (or "%2") is replaced by the argument text; no other '%' processing.
PLAT_API std::u16string ReplacePlaceholder(const std::u16string& pattern, const std::u16string& marker,
                                           const std::u16string& argument);

// The system's string-to-integer conversion with 0x support: leading blanks, optional sign (also
// before hex), "0x"/"0X" then at least one hex digit, else at least one decimal digit; no octal;
// stops at the first other character; wraps at 32 bits.
PLAT_API bool ParseIntEx(const std::string& text, int32_t& value);
PLAT_API bool ParseIntEx(const std::u16string& text, int32_t& value);
// The same conversion, also telling whether the text's value lies within the int32 range; where
// it does not, `value` is what the wrap made of it (false, too, when there is no number).
PLAT_API bool ParseIntEx(const std::string& text, int32_t& value, bool& inRange);
PLAT_API bool ParseIntEx(const std::u16string& text, int32_t& value, bool& inRange);

// Blanks (space, tab) removed at both ends.
PLAT_API std::u16string Trim(const std::u16string& s);
PLAT_API std::string Trim(const std::string& s);
// ASCII letters and the accented Windows-1252 letters to their capitals.
PLAT_API std::u16string ToUpper(const std::u16string& s);
PLAT_API std::string ToUpper1252(const std::string& s);

}  // namespace plat::text
