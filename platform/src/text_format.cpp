// printf-style formatting restricted to the integer and text forms the plug-ins use.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "plat/text.h"

namespace plat::text {
namespace {

#ifndef NDEBUG
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The arguments are only ever 32-bit int or unsigned (or an 8-bit text), so any length modifier,
// floating conversion, pointer, '*' or '#' is a typo that would read the wrong argument type.
// Returns the length of the directive at fmt (which starts after the '%'), or 0 when refused.
size_t AcceptedDirectiveLength(const char* fmt) {
    const char* p = fmt;
    if (*p == '%') return 1;
    while (*p != '\0' && std::strchr("+ 0-", *p) != nullptr) ++p;
    while (IsDigit(*p)) ++p;
    if (*p == '.') {
        ++p;
        if (!IsDigit(*p)) return 0;
        while (IsDigit(*p)) ++p;
    }
    if (*p == '\0' || std::strchr("diuxXsc", *p) == nullptr) return 0;
    return static_cast<size_t>(p - fmt) + 1;
}

void CheckFormat(const char* fmt) {
    for (const char* p = fmt; *p != '\0'; ++p) {
        if (*p != '%') continue;
        const size_t length = AcceptedDirectiveLength(p + 1);
        if (length == 0) {
            const std::string_view rest(p);
            std::fprintf(stderr,
                         "plat::text::FormatA: conversion at \"%.*s\" in format \"%s\" is outside the "
                         "supported forms (flags + - 0 space, width, precision; d i u x X s c %%%%)\n",
                         static_cast<int>(rest.size() < 8 ? rest.size() : 8), p, fmt);
            std::abort();
        }
        p += length;
    }
}
#endif

std::string VFormat(const char* fmt, va_list args) {
#ifndef NDEBUG
    CheckFormat(fmt);
#endif
    va_list sizing;
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, sizing);
    va_end(sizing);
    if (length <= 0) return std::string();
    std::string out(static_cast<size_t>(length), '\0');
    // The buffer includes room for the terminator vsnprintf always writes; std::string owns it.
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

}  // namespace

std::string FormatA(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = VFormat(fmt, args);
    va_end(args);
    return out;
}

std::u16string FormatW(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = VFormat(fmt, args);
    va_end(args);
    return Widen1252(out);
}

std::u16string ReplacePlaceholder(const std::u16string& pattern, const std::u16string& marker,
                                  const std::u16string& argument) {
    if (marker.empty()) return pattern;
    std::u16string out;
    out.reserve(pattern.size() + argument.size());
    size_t from = 0;
    // Scanning resumes after the inserted text, so an argument that itself contains the marker is
    // taken literally.
    for (size_t at = pattern.find(marker); at != std::u16string::npos; at = pattern.find(marker, from)) {
        out.append(pattern, from, at - from);
        out += argument;
        from = at + marker.size();
    }
    out.append(pattern, from, std::u16string::npos);
    return out;
}

}  // namespace plat::text
