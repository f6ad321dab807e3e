// The shape tests of a module's uint16 table before its words are read: its word count as its
// byte size announces it, and the signature words that name its layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fw {

// The table has `words` words and its word 0 (the byte size) divided by 2 says so.
bool TableOfWords(const std::vector<uint16_t>& table, std::size_t words);
// The words from `first` on are `signature`; false when the table is too short to hold them.
bool SignatureAt(const std::vector<uint16_t>& table, std::size_t first, std::span<const uint16_t> signature);

}  // namespace fw
