// The bounds and conversion maps of a sensor that reports no characteristic data.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "snt_ids.h"
#include "snt_map_sensorless.h"

namespace tqzsnt {
namespace {

using plat::ui::Icon;

const std::vector<uint16_t> kExisting = {28, 1, 2, 0, 11, 12, 13, 14, 15, 0, 0, 65535, 5, 6};

struct LimitCase {
  uint32_t kind;
  uint16_t type;
  uint16_t bits;
  uint16_t low, high;          // without serial channel
  uint16_t unlistedLow, unlistedHigh;  // an unlisted sensor type
};

TEST(SensorlessLimits, FollowKindTypeAndBits) {
  const LimitCase cases[] = {
      {0x4, 0, 12, 193, 3896, 193, 3896},
      {0x8, 2, 12, 0, 4094, 0, 4094},
      {0x40, 1, 12, 1, 4095, 1, 4095},
      {0x100, 2, 12, 0, 4094, 0, 4094},
      {0x100, 0, 12, 193, 3896, 193, 3896},
      {0x200, 1, 12, 1, 4095, 1, 4095},
      {0x200, 0, 12, 193, 3896, 193, 3896},
      {kKindAtmosphericPressure, 1, 8, 1, 255, 193, 3896},
      {kKindAtmosphericPressure, 1, 10, 1, 1023, 193, 3896},
      {kKindAtmosphericPressure, 0, 8, 12, 237, 193, 3896},
      {kKindAtmosphericPressure, 0, 10, 48, 969, 193, 3896},
      {kKindAtmosphericPressure, 0, 12, 193, 3896, 193, 3896},
      {kKindStandardTemperature, 1, 10, 1, 1023, 1, 4088},
      {kKindStandardTemperature, 0, 8, 1, 248, 1, 4088},
      {kKindStandardTemperature, 0, 10, 1, 1016, 1, 4088},
      {kKindStandardTemperature, 0, 12, 1, 4088, 1, 4088},
      {kKindHighTemperature, 0, 12, 1, 4088, 1, 4088},
      {kKindAirFlow, 1, 16, 1, 65535, 0, 0},
      {kKindAirFlow, 1, 14, 1, 16383, 0, 0},
      {kKindAirFlow, 1, 12, 1, 4095, 0, 0},
      {kKindAirFlow, 0, 16, 3080, 62449, 0, 0},
      {kKindAirFlow, 0, 14, 770, 15607, 0, 0},
      {kKindAirFlow, 0, 12, 193, 3896, 0, 0},
      {kKindRatio, 0, 12, 444, 3644, 444, 3644},
      {kKindAnalogAuxiliary, 0, 12, 0, 0, 0, 0},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.kind << " type " << c.type << " bits " << std::dec << c.bits);
    const SntBounds nop = SensorlessLimits({c.kind, c.kind, c.type, c.bits, false});
    EXPECT_EQ(nop.low, c.low);
    EXPECT_EQ(nop.high, c.high);
    const SntBounds unlisted = SensorlessLimits({c.kind, c.kind, c.type, c.bits, true});
    EXPECT_EQ(unlisted.low, c.unlistedLow);
    EXPECT_EQ(unlisted.high, c.unlistedHigh);
  }
}

struct MapCase {
  const char* what;
  SensorlessChannel channel;
  std::optional<std::pair<int32_t, int32_t>> answer;  // none: no dialog expected, or Cancel
  bool asks;
  std::vector<uint16_t> map;  // words 10 to 13; empty: no map
  int32_t box;
  Icon icon;
};

TEST(SensorlessMap, ValuesByKind) {
  const std::pair<int32_t, int32_t> typed{-100, 900};
  const MapCase cases[] = {
      {"standard temperature on 8 bits", {kKindStandardTemperature, kKindStandardTemperature, 0, 8, false},
       std::nullopt, false, {0, 65535, 221, 468}, IDS_MAP_CREATED, Icon::Information},
      {"standard temperature, unlisted, 8 bits", {kKindStandardTemperature, kKindStandardTemperature, 0, 8, true},
       std::nullopt, false, {0, 65535, 200, 711}, IDS_MAP_CREATED, Icon::Information},
      {"auxiliary high temperature", {kKindHighTemperature, kKindResistiveAuxiliary, 0, 12, false}, std::nullopt,
       false, {0, 65535, 200 + 32495, 1562 + 32495}, IDS_MAP_CREATED, Icon::Information},
      {"native absolute pressure", {kKindAbsolutePressure, kKindAbsolutePressure, 0, 12, false}, typed, true,
       {0, 65535, uint16_t(-100), 900}, IDS_MAP_CREATED, Icon::Information},
      {"auxiliary absolute pressure", {kKindAbsolutePressure, kKindAnalogAuxiliary, 0, 12, false}, typed, true,
       {0, 65535, 32668, 33668}, IDS_MAP_CREATED, Icon::Information},
      {"differential pressure", {kKindDifferentialPressure, kKindDifferentialPressure, 0, 12, false}, typed, true,
       {0, 65535, 32668, 33668}, IDS_MAP_CREATED, Icon::Information},
      {"air flow cut at zero", {kKindAirFlow, kKindAirFlow, 0, 12, false}, typed, true, {6554, 65535, 0, 900},
       IDS_MAP_PART_UNUSABLE, Icon::Warning},
      {"air flow above zero", {kKindAirFlow, kKindAirFlow, 0, 12, false}, std::pair{100, 900}, true,
       {0, 65535, 100, 900}, IDS_MAP_LINEAR_FLOW, Icon::Information},
      {"air flow below zero beside zero", {kKindAirFlow, kKindAirFlow, 0, 12, false}, std::pair{-100, 0}, true, {},
       IDS_MAP_UNUSABLE, Icon::Error},
      {"air flow, unlisted", {kKindAirFlow, kKindAirFlow, 0, 12, true}, std::nullopt, false, {}, 0, Icon::Information},
      {"cancelled", {kKindLinearPosition, kKindLinearPosition, 0, 12, false}, std::nullopt, true, {}, 0,
       Icon::Information},
      {"throttle track", {0x8, 0x8, 2, 12, false}, std::nullopt, false, {}, 0, Icon::Information},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.what);
    bool asked = false;
    std::vector<uint16_t> map = {1, 2, 3};  // a map made before is replaced
    const AskMapValues ask = [&](SntBounds, int32_t& v1, int32_t& v2) {
      asked = true;
      if (!c.answer) return false;
      v1 = c.answer->first;
      v2 = c.answer->second;
      return true;
    };
    const MapCreationBox box = CreateSensorlessMap(c.channel, &kExisting, map, ask);
    EXPECT_EQ(asked, c.asks);
    EXPECT_EQ(box.id, c.box);
    if (box.id != 0) {
      EXPECT_EQ(box.icon, c.icon);
    }
    if (c.map.empty()) {
      EXPECT_TRUE(map.empty());
    } else {
      ASSERT_EQ(map.size(), 14u);
      EXPECT_EQ(std::vector<uint16_t>(map.begin() + 10, map.end()), c.map);
    }
  }
}

TEST(SensorlessMap, AnUnsoundExistingMapLeavesTheMapAlone) {
  const std::vector<uint16_t> shortMap = {28, 1, 2};
  for (const std::vector<uint16_t>* existing : {static_cast<const std::vector<uint16_t>*>(nullptr), &shortMap}) {
    std::vector<uint16_t> map = {1, 2, 3};
    const MapCreationBox box = CreateSensorlessMap({kKindRatio, kKindRatio, 0, 12, false}, existing, map,
                                                   [](SntBounds, int32_t&, int32_t&) { return true; });
    EXPECT_EQ(box.id, IDS_MAP_ORIGINAL_WRONG);
    EXPECT_EQ(box.icon, Icon::Error);
    EXPECT_EQ(map, (std::vector<uint16_t>{1, 2, 3}));
  }
}

}  // namespace
}  // namespace tqzsnt
