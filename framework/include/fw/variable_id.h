// A host variable id kept in two 16-bit table words, low word first, and the pair that stands for
// no variable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fw {

// A variable reference stored in two table words (low word first) when no variable is set.
inline constexpr uint32_t kNoVariableId = 0xFFFF0000u;

// The id held by the two words.
constexpr int32_t IdOfWords(uint16_t low, uint16_t high) { return int32_t((uint32_t(high) << 16) | low); }

// The id to link a map's scale input to from the two words: -1 (no input) for a low word of 0,
// whatever the high word holds.
constexpr int32_t InputIdOfWords(uint16_t low, uint16_t high) { return low != 0 ? IdOfWords(low, high) : -1; }

// The two table words of a variable id, low word first: -1 is stored as kNoVariableId.
struct VariableIdWords {
  uint16_t low = 0;
  uint16_t high = 0;
};
constexpr VariableIdWords StoreVariableId(int32_t id) {
  const uint32_t stored = id == -1 ? kNoVariableId : uint32_t(id);
  return {uint16_t(stored & 0xFFFF), uint16_t(stored >> 16)};
}

// The id held by words `lowWord` and `lowWord` + 1 of a table; -1 when the table does not hold both.
inline int32_t StoredVariableId(std::span<const uint16_t> table, std::size_t lowWord) {
  if (lowWord + 1 >= table.size()) return -1;
  return IdOfWords(table[lowWord], table[lowWord + 1]);
}
// Stores `id` into those two words (-1 as kNoVariableId); a table that does not hold both is left
// as it is.
inline void StoreVariableIdAt(std::vector<uint16_t>& table, std::size_t lowWord, int32_t id) {
  if (lowWord + 1 >= table.size()) return;
  const VariableIdWords w = StoreVariableId(id);
  table[lowWord] = w.low;
  table[lowWord + 1] = w.high;
}

}  // namespace fw
