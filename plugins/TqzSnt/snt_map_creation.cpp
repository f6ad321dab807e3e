#include "snt_map_creation.h"

#include "fw/map_table.h"
#include "snt_ids.h"

namespace tqzsnt {
namespace {

using plat::ui::Icon;

MapCreationBox Fitted(std::vector<uint16_t>& map, const std::vector<uint16_t>& existing, double p1, double p2,
                      int32_t successBox = IDS_MAP_CREATED) {
  map = FitLinearMap(existing, p1, p2);
  if (map.empty()) return {IDS_MAP_UNUSABLE, Icon::Error};
  return {successBox, Icon::Information};
}

}  // namespace

MapCreationBox AskedWithOffset(const std::vector<uint16_t>& existing, SntBounds bounds, std::vector<uint16_t>& map,
                               const AskMapValues& ask, uint16_t offset) {
  int32_t r1 = 0;
  int32_t r2 = 0;
  if (!ask(bounds, r1, r2)) return {};
  map = LinearMap(existing, 0, 0xFFFF, uint16_t(r1 + offset), uint16_t(r2 + offset));
  return {IDS_MAP_CREATED, Icon::Information};
}

MapCreationBox AskedAirFlow(const std::vector<uint16_t>& existing, SntBounds bounds, std::vector<uint16_t>& map,
                            const AskMapValues& ask, int32_t successId) {
  int32_t r1 = 0;
  int32_t r2 = 0;
  if (!ask(bounds, r1, r2)) return {};
  bool clipped = false;
  map = AirFlowMap(existing, r1, r2, clipped);
  if (map.empty()) return {IDS_MAP_UNUSABLE, Icon::Error};
  if (clipped) return {IDS_MAP_PART_UNUSABLE, Icon::Warning};
  return {successId, Icon::Information};
}

MapCreationBox CreateConversionMap(const MapChannel& channel, const std::vector<uint16_t>* existing,
                                   SntBounds& bounds, std::vector<uint16_t>& map, const AskMapValues& ask) {
  if (existing == nullptr || existing->size() < fw::kMapHeaderWords || !fw::IsValidMapTable(*existing))
    return {IDS_MAP_ORIGINAL_WRONG, Icon::Error};
  const uint16_t* s = channel.characteristic;
  const uint32_t kind = channel.kindMask;
  const bool native = channel.originalKindMask == kind;
  bounds = DefaultLimits(kind, s[2], s[3], channel.bits);
  map.clear();
  const bool valuesReported = s[0] != kNotReported && s[1] != kNotReported;
  const uint16_t nativeOffset = native ? 0 : kTemperatureOffset;
  switch (kind) {
    case kKindLinearPosition:
    case kKindAngularPosition:
      return AskedWithOffset(*existing, bounds, map, ask, kSignedOffset);
    case kKindRatio:
      if (!native) return AskedWithOffset(*existing, bounds, map, ask, kSignedOffset);
      map = LinearMap(*existing, 0, 0xFFFF, 0, kSignedOffset);
      return {IDS_MAP_CREATED, Icon::Information};
    case kKindHighTemperature:
      map = LinearMap(*existing, 0, 0xFFFF, uint16_t(HighTemperatureAt(bounds.low) + nativeOffset),
                      uint16_t(HighTemperatureAt(bounds.high) + nativeOffset));
      return {IDS_MAP_CREATED, Icon::Information};
    case kKindStandardTemperature:
      if (!valuesReported) {
        map = LinearMap(*existing, 0, 0xFFFF, uint16_t(StandardTemperatureAt(bounds.low, channel.bits) + nativeOffset),
                        uint16_t(StandardTemperatureAt(bounds.high, channel.bits) + nativeOffset));
        return {IDS_MAP_CREATED, Icon::Information};
      }
      return Fitted(map, *existing, ReportedTemperature(s[0]) + nativeOffset, ReportedTemperature(s[1]) + nativeOffset);
    case kKindAbsolutePressure:
    case kKindAtmosphericPressure: {
      // Only a native absolute pressure is stored without the offset.
      const double offset = channel.originalKindMask == kKindAbsolutePressure ? 0.0 : kSignedOffset;
      return Fitted(map, *existing, ReportedPressure(s[0], 100) + offset, ReportedPressure(s[1], 100) + offset);
    }
    case kKindHighPressure:
      return Fitted(map, *existing, ReportedPressure(s[0], 10000) + kSignedOffset,
                    ReportedPressure(s[1], 10000) + kSignedOffset);
    case kKindDifferentialPressure:
      return Fitted(map, *existing, ReportedDifferentialPressure(s[0]), ReportedDifferentialPressure(s[1]));
    case kKindAirFlow:
      if (!valuesReported)
        return AskedAirFlow(*existing, bounds, map, ask,
                            LinearAirFlowMeter(channel.sensorType) ? IDS_MAP_CREATED : IDS_MAP_NON_LINEAR_FLOW);
      return Fitted(map, *existing, ReportedAirFlow(s[0]), ReportedAirFlow(s[1]),
                    LinearAirFlowMeter(channel.sensorType) ? IDS_MAP_CREATED : IDS_MAP_NON_LINEAR_FLOW);
    default:
      return {};
  }
}

}  // namespace tqzsnt
