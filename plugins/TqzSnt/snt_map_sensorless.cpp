#include "snt_map_sensorless.h"

#include "fw/map_table.h"
#include "snt_ids.h"

namespace tqzsnt {
namespace {

using plat::ui::Icon;

constexpr uint16_t kErrorIfNull = 1;

// The widest raw value a channel of that many bits sends.
uint16_t FullScale(uint16_t bits) {
  return bits == 8 ? 255 : bits == 10 ? 1023 : bits == 14 ? 16383 : bits == 16 ? 65535 : 4095;
}

SntBounds AtmosphericLimits(uint16_t type, uint16_t bits) {
  if (type == kErrorIfNull) return {1, bits == 8 || bits == 10 ? FullScale(bits) : uint16_t(4095)};
  if (bits == 8) return {12, 237};
  if (bits == 10) return {48, 969};
  return {193, 3896};
}

}  // namespace

SntBounds SensorlessLimits(const SensorlessChannel& c) {
  const uint32_t kind = c.kindMask;
  switch (kind) {
    case 0x4:
    case 0x80:
    case kKindLinearPosition:
    case kKindAbsolutePressure:
    case kKindHighPressure:
    case kKindDifferentialPressure:
    case kKindAngularPosition:
      return {193, 3896};
    case 0x8:
    case 0x20:
      return {0, 4094};
    case 0x10:
    case 0x40:
      return {1, 4095};
    case 0x100:
      return c.type == 2 ? SntBounds{0, 4094} : SntBounds{193, 3896};
    case 0x200:
      return c.type == kErrorIfNull ? SntBounds{1, 4095} : SntBounds{193, 3896};
    case kKindAtmosphericPressure:
      return c.unlistedType ? SntBounds{193, 3896} : AtmosphericLimits(c.type, c.bits);
    case kKindStandardTemperature:
      if (c.unlistedType) return {1, 4088};
      if (c.type == kErrorIfNull) return AtmosphericLimits(c.type, c.bits);
      return {1, uint16_t(c.bits == 8 ? 248 : c.bits == 10 ? 1016 : 4088)};
    case kKindHighTemperature:
      return {1, 4088};
    case kKindAirFlow:
      if (c.unlistedType) return {};
      if (c.type == kErrorIfNull) return {1, c.bits == 16 || c.bits == 14 ? FullScale(c.bits) : uint16_t(4095)};
      if (c.bits == 16) return {3080, 62449};
      if (c.bits == 14) return {770, 15607};
      return {193, 3896};
    case kKindRatio:
      return {444, 3644};
    default:
      return {};
  }
}

MapCreationBox CreateSensorlessMap(const SensorlessChannel& c, const std::vector<uint16_t>* existing,
                                   std::vector<uint16_t>& map, const AskMapValues& ask) {
  if (existing == nullptr || existing->size() < fw::kMapHeaderWords || !fw::IsValidMapTable(*existing))
    return {IDS_MAP_ORIGINAL_WRONG, Icon::Error};
  const SntBounds bounds = SensorlessLimits(c);
  const bool auxiliary = c.originalKindMask != c.kindMask;
  const uint16_t temperatureOffset = auxiliary ? kTemperatureOffset : 0;
  map.clear();
  switch (c.kindMask) {
    case kKindLinearPosition:
    case kKindDifferentialPressure:
    case kKindAngularPosition:
      return AskedWithOffset(*existing, bounds, map, ask, kSignedOffset);
    case kKindAbsolutePressure:
      return AskedWithOffset(*existing, bounds, map, ask, auxiliary ? kSignedOffset : 0);
    case kKindHighPressure:
    case kKindAtmosphericPressure:
      return AskedWithOffset(*existing, bounds, map, ask, 0);
    case kKindStandardTemperature: {
      const uint16_t bits = c.unlistedType ? 12 : c.bits;
      map = LinearMap(*existing, 0, 0xFFFF, uint16_t(StandardTemperatureAt(bounds.low, bits) + temperatureOffset),
                      uint16_t(StandardTemperatureAt(bounds.high, bits) + temperatureOffset));
      return {IDS_MAP_CREATED, Icon::Information};
    }
    case kKindHighTemperature:
      map = LinearMap(*existing, 0, 0xFFFF, uint16_t(HighTemperatureAt(bounds.low) + temperatureOffset),
                      uint16_t(HighTemperatureAt(bounds.high) + temperatureOffset));
      return {IDS_MAP_CREATED, Icon::Information};
    case kKindAirFlow:
      if (c.unlistedType) return {};
      return AskedAirFlow(*existing, bounds, map, ask, IDS_MAP_LINEAR_FLOW);
    case kKindRatio:
      if (auxiliary) return AskedWithOffset(*existing, bounds, map, ask, kSignedOffset);
      map = LinearMap(*existing, 0, 0xFFFF, 0, kSignedOffset);
      return {IDS_MAP_CREATED, Icon::Information};
    default:
      return {};
  }
}

}  // namespace tqzsnt
