// The fuel consumption table: whether the ECU calculates the consumption, and which ECU variable,
// between which two raw values, resets it from an external device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fw/variable_id.h"

namespace tqzffl {

inline constexpr std::size_t kFflTableWords = 8;
inline constexpr std::size_t kWordSize = 0;
inline constexpr std::size_t kWordSignature1 = 1;
inline constexpr std::size_t kWordSignature2 = 2;
inline constexpr std::size_t kWordResetIdLow = 3;
inline constexpr std::size_t kWordResetIdHigh = 4;
inline constexpr std::size_t kWordResetMin = 5;
inline constexpr std::size_t kWordResetMax = 6;
inline constexpr std::size_t kWordActivation = 7;

inline constexpr uint16_t kSignature1 = 1;
inline constexpr uint16_t kSignature2 = 2;
// The high word stored with a low word of 0: no reset variable.
inline constexpr uint16_t kNoResetIdHigh = 0xFFFF;
inline constexpr uint16_t kActiveBit = 1;

// What a dialog edits when the table's format is not known: no external reset, not active.
inline const std::vector<uint16_t> kDefaultFflTable{16, kSignature1, kSignature2, 0, kNoResetIdHigh, 0, 0, 0};

// The id of the reset activation variable of a table of the known size.
inline int32_t ResetVariableId(const std::vector<uint16_t>& t) {
  return fw::IdOfWords(t[kWordResetIdLow], t[kWordResetIdHigh]);
}

// No external reset: the id cleared, both limits 0.
inline void ClearResetVariable(std::vector<uint16_t>& t) {
  t[kWordResetIdLow] = 0;
  t[kWordResetIdHigh] = kNoResetIdHigh;
  t[kWordResetMin] = 0;
  t[kWordResetMax] = 0;
}

}  // namespace tqzffl
