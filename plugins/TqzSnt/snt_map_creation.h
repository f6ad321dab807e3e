// The conversion map a sensor dialog creates for a channel's measure: the channel's bounds set by
// default, then a two-point linear map from what the sensor reported, from fixed formulas of the
// kind, or from the two values the user gives in the conversion map dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "plat/ui/msgbox.h"
#include "snt_sensor_rules.h"

namespace tqzsnt {

// What the creation leaves for the user: the box to show (0 for none) and its icon.
struct MapCreationBox {
  int32_t id = 0;
  plat::ui::Icon icon = plat::ui::Icon::Information;
};

// The channel a map is created for.
struct MapChannel {
  uint32_t kindMask;          // the kind the measure reads now
  uint32_t originalKindMask;  // its loaded kind: another one marks an auxiliary measurement
  uint16_t bits;
  const uint16_t* characteristic;  // four words
  uint16_t sensorType;
};

// Asks the user for the two physical values at the low and the high bound; false when cancelled.
using AskMapValues = std::function<bool(SntBounds bounds, int32_t& value1, int32_t& value2)>;

// The map from the two values the user gives at the bounds, each stored with `offset` added; no
// box and no map when the user cancels.
MapCreationBox AskedWithOffset(const std::vector<uint16_t>& existing, SntBounds bounds, std::vector<uint16_t>& map,
                               const AskMapValues& ask, uint16_t offset);
// The air flow map from the two values the user gives at the bounds: box `successId` when the
// whole map is usable.
MapCreationBox AskedAirFlow(const std::vector<uint16_t>& existing, SntBounds bounds, std::vector<uint16_t>& map,
                            const AskMapValues& ask, int32_t successId);

// `existing` is the measure's conversion map as read, null when it could not be read. Leaves
// `bounds` and `map` untouched when the existing map is not a sound one; else sets the default
// bounds and fills `map` (empty when none is created).
MapCreationBox CreateConversionMap(const MapChannel& channel, const std::vector<uint16_t>* existing,
                                   SntBounds& bounds, std::vector<uint16_t>& map, const AskMapValues& ask);

}  // namespace tqzsnt
