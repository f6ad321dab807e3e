// The scale table of the fuel quantity coefficient map: byte size, signature, then the ids of the
// vertical and horizontal scale variables, low word first (a low word of 0: no variable).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tqzcou {

inline constexpr std::size_t kCouTableWords = 8;
inline constexpr std::size_t kWordSize = 0;
inline constexpr std::size_t kWordSignature = 1;
inline constexpr uint16_t kSignature[] = {2, 3, 5};
inline constexpr std::size_t kWordVerticalLow = 4;
inline constexpr std::size_t kWordVerticalHigh = 5;
inline constexpr std::size_t kWordHorizontalLow = 6;
inline constexpr std::size_t kWordHorizontalHigh = 7;

}  // namespace tqzcou
