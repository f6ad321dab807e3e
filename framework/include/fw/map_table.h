// The two-dimensional map table of the document (uint16 words): byte size, nx, ny, axis flags,
// five further header words, nx x-axis values, ny y-axis values, then nx times ny values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fw {

inline constexpr uint16_t kMapXMayFall = 0x5;  // axis flags that let the x axis not rise
inline constexpr uint16_t kMapYMayFall = 0xA;  // axis flags that let the y axis not rise
inline constexpr std::size_t kMapHeaderWords = 9;

// The word count of an nx by ny map, in 64 bits so that no header can wrap it:
// 9 + nx + ny * (nx + 1).
uint64_t MapTableWordCount(uint64_t nx, uint64_t ny);
// The table holds its header and exactly the axis values and cells its nx and ny announce (either
// may be 0), so that every one of them can be read; nothing else is examined.
bool MapSizesFit(std::span<const uint16_t> words);

struct CmdMap {
  uint16_t byteSize = 0;
  uint16_t nx = 0;
  uint16_t ny = 0;
  uint16_t axisFlags = 0;
  std::array<uint16_t, 5> header{};  // words 4 to 8, not examined here
  std::vector<uint16_t> xAxis;
  std::vector<uint16_t> yAxis;
  std::vector<uint16_t> values;  // nx * ny values in the table's order

  // The map held by `words` when its word count fits its nx and ny (axes not examined); the
  // count is checked before any axis word is read.
  static std::optional<CmdMap> FromWords(std::span<const uint16_t> words);
  // The words of the table, byteSize first as it stands.
  std::vector<uint16_t> ToWords() const;
};

// The document's test of a map table: the word count equals word 0 / 2 (so an odd byte size one
// above twice the count passes); nx and ny are non-zero and the count is 9 + nx + ny * (nx + 1);
// each axis rises strictly (unsigned) unless the axis flags let it fall. The values are not
// examined.
bool IsValidMapTable(std::span<const uint16_t> words);

}  // namespace fw
