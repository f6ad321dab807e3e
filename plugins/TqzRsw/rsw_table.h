// The race switch table: two raw values of the measured datum, the limits outside of which the
// switch is ON and OFF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tqzrsw {

inline constexpr std::size_t kRswTableWords = 3;
inline constexpr std::size_t kWordSize = 0;
inline constexpr std::size_t kWordOnLimit = 1;
inline constexpr std::size_t kWordOffLimit = 2;

// What the dialog starts from when the table's format is not known: ON at the top of the range,
// OFF at its bottom once clamped.
inline const std::vector<uint16_t> kDefaultRswTable{6, 0xFFFF, 0};

}  // namespace tqzrsw
