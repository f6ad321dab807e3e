// Which text a command state formatter shows: a state (0 lets the function work, 1 acts on it)
// or, in relative mode, the way the state moves (offset by 0x8000).
#pragma once

#include <cstdint>

namespace tqzcmp {

// What one formatter says of state 1 and of a rise.
struct ActionWords {
  int32_t stateText;
  int32_t riseText;
};

// The string id for `raw` under `relative`.
int32_t StateTextId(int32_t raw, int32_t relative, const ActionWords& words);

}  // namespace tqzcmp
