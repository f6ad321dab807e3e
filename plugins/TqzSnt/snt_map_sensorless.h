// The bounds and conversion maps of a sensor that reports no characteristic data: a track without
// serial channel, or an enhanced C0 sensor of an unlisted type. The bounds follow from the kind,
// the channel's type and its bits; the map's values from fixed formulas of the kind or from the
// two values the user gives in the conversion map dialog.
#pragma once

#include <cstdint>
#include <vector>

#include "snt_map_creation.h"
#include "snt_sensor_rules.h"

namespace tqzsnt {

// The channel a map is created for. An unlisted sensor type is known to carry no air flow and
// always sends 12 bits.
struct SensorlessChannel {
  uint32_t kindMask;          // the kind the measure reads now
  uint32_t originalKindMask;  // its loaded kind: another one marks an auxiliary measurement
  uint16_t type;
  uint16_t bits;
  bool unlistedType;
};

// The raw sensor values that bound the channel's conversion.
SntBounds SensorlessLimits(const SensorlessChannel& channel);

// `existing` is the measure's conversion map as read, null when it could not be read. Leaves `map`
// untouched when the existing map is not a sound one; else fills it (empty when none is created).
MapCreationBox CreateSensorlessMap(const SensorlessChannel& channel, const std::vector<uint16_t>* existing,
                                   std::vector<uint16_t>& map, const AskMapValues& ask);

}  // namespace tqzsnt
