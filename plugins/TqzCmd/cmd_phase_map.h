// The test a fuel pump's phase map passes before it is copied to or from the phase map the host
// shows, at a check and on the notices of either map.
#pragma once

#include <cstdint>
#include <vector>

#include "fw/map_table.h"

namespace tqzcmd {

// More than 17 bytes and a valid map table.
inline bool IsMirrorablePhaseMap(const std::vector<uint16_t>& map) {
  return map.size() * 2 > 17 && fw::IsValidMapTable(map);
}

}  // namespace tqzcmd
