// The fuel flow configuration table: byte size, signature, then for each of the five PID maps the
// id of its horizontal scale variable, low word first (a low word of 0: no variable); and the old
// layout, which has no Proportional entry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tqzdbf {

// The PID maps, in the order of the table, the descriptor and every message.
enum PidMap : std::size_t { kProportional, kDifferential, kIntegral, kMinimumIntegral, kMaximumIntegral };
inline constexpr std::size_t kPidMapCount = 5;

inline constexpr std::size_t kDbfTableWords = 17;
inline constexpr std::size_t kWordSize = 0;
inline constexpr std::size_t kWordSignature = 1;
inline constexpr std::array<uint16_t, 6> kSignature{5, 6, 8, 10, 12, 14};
inline constexpr std::size_t kWordFirstId = 7;

// The old layout: the signature 4, 5, 7, 9, 11, then the ids of the Differential map onwards.
inline constexpr std::size_t kOldTableWords = 14;
inline constexpr std::array<uint16_t, 5> kOldSignature{4, 5, 7, 9, 11};
inline constexpr std::size_t kOldWordFirstId = 6;

// The low word of a map's scale id.
constexpr std::size_t IdWord(std::size_t map) { return kWordFirstId + 2 * map; }

// The map's scale id in a table of the current layout; 0 for a low word of 0 (no variable).
inline int32_t ScaleIdOf(const std::vector<uint16_t>& table, std::size_t map) {
  const uint16_t low = table[IdWord(map)];
  return low == 0 ? 0 : int32_t((uint32_t(table[IdWord(map) + 1]) << 16) | low);
}

}  // namespace tqzdbf
