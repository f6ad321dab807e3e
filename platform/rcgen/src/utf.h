// UTF-8 checks and the conversion of script texts to UTF-16.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tqzrc {

// The byte offset of the first malformed sequence (overlong forms, surrogates and code points
// above U+10FFFF included), or none when `text` is valid UTF-8.
std::optional<std::size_t> FindInvalidUtf8(const std::string& text);

// `text` must be valid UTF-8.
std::u16string Utf8ToUtf16(const std::string& text);

}  // namespace tqzrc
