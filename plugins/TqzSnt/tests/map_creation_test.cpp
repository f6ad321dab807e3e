// The conversion map created for a channel's measure, with the conversion map dialog answered by
// the test.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "snt_ids.h"
#include "snt_map_creation.h"

namespace tqzsnt {
namespace {

using plat::ui::Icon;

const std::vector<uint16_t> kExisting = {28, 1, 2, 0, 11, 12, 13, 14, 15, 0, 0, 65535, 5, 6};
constexpr uint16_t kNone[4] = {kNotReported, kNotReported, kNotReported, kNotReported};

std::vector<uint16_t> Expected(uint16_t a1, uint16_t a2, uint16_t v1, uint16_t v2) {
  return {28, 1, 2, 0, 11, 12, 13, 14, 15, 0, a1, a2, v1, v2};
}

// A dialog answer: the values typed, or nothing for Cancel. Records the bounds it was shown.
struct Answer {
  std::optional<std::pair<int32_t, int32_t>> values;
  int asked = 0;
  SntBounds shown{};
  AskMapValues Ask() {
    return [this](SntBounds bounds, int32_t& v1, int32_t& v2) {
      ++asked;
      shown = bounds;
      if (!values) return false;
      v1 = values->first;
      v2 = values->second;
      return true;
    };
  }
};

struct CreationCase {
  const char* what;
  uint32_t kind;
  uint32_t original;
  uint16_t bits;
  std::vector<uint16_t> characteristic;
  uint16_t sensorType;
  std::optional<std::pair<int32_t, int32_t>> answer;
  bool asks;
  uint16_t low;
  uint16_t high;
  std::vector<uint16_t> map;
  int32_t box;
  Icon icon;
};

TEST(ConversionMapCreation, BuildsTheMapOfEachKindAndTellsTheUser) {
  const auto none = std::nullopt;
  const CreationCase cases[] = {
      {"native ratio", kKindRatio, kKindRatio, 12, {100, 200, 300, 400}, 177, none, false, 444, 3644,
       Expected(0, 65535, 0, 32768), IDS_MAP_CREATED, Icon::Information},
      {"auxiliary read as ratio asks", kKindRatio, 1, 12, {100, 200, 300, 400}, 177, std::pair{100, 200}, true, 444,
       3644, Expected(0, 65535, 32868, 32968), IDS_MAP_CREATED, Icon::Information},
      {"native standard temperature", kKindStandardTemperature, kKindStandardTemperature, 12,
       {kNotReported, 10, kNotReported, 5}, 65, none, false, 1, 4088, Expected(0, 65535, 200, 711), IDS_MAP_CREATED,
       Icon::Information},
      {"auxiliary standard temperature", kKindStandardTemperature, 2, 12, {kNotReported, 10, kNotReported, 5}, 65,
       none, false, 1, 4088, Expected(0, 65535, 32695, 33206), IDS_MAP_CREATED, Icon::Information},
      {"reported temperatures", kKindStandardTemperature, kKindStandardTemperature, 12, {(250 << 1), (3001 << 1) | 1, 10, 4000},
       65, none, false, 10, 4000, Expected(0, 65535, 250, 300), IDS_MAP_CREATED, Icon::Information},
      {"high temperature", kKindHighTemperature, kKindHighTemperature, 12, {1, 2, 300, 3000}, 69, none, false, 300,
       3000, Expected(0, 65535, 300, 1200), IDS_MAP_CREATED, Icon::Information},
      {"absolute pressure", kKindAbsolutePressure, kKindAbsolutePressure, 12, {100, 900, 200, 3800}, 1, none, false,
       200, 3800, Expected(0, 65535, 1200, 11200), IDS_MAP_CREATED, Icon::Information},
      {"atmospheric pressure takes the offset", kKindAtmosphericPressure, kKindAtmosphericPressure, 12,
       {100, 900, 200, 3800}, 1, none, false, 200, 3800, Expected(0, 65535, 33968, 43968), IDS_MAP_CREATED,
       Icon::Information},
      {"equal high pressures", kKindHighPressure, kKindHighPressure, 12, {(1 << 3) | 1, (10 << 3), 200, 3800}, 1,
       none, false, 200, 3800, {}, IDS_MAP_UNUSABLE, Icon::Error},
      {"air flow reported, non-linear meter", kKindAirFlow, kKindAirFlow, 16, {(10 << 2) | 1, (500 << 2) | 1, 100, 3000},
       18, none, false, 1600, 48000, Expected(0, 65535, 100, 5000), IDS_MAP_NON_LINEAR_FLOW, Icon::Information},
      {"air flow asked", kKindAirFlow, kKindAirFlow, 16, {kNotReported, 0, 100, 3000}, 17, std::pair{100, 900}, true,
       1600, 48000, Expected(0, 65535, 100, 900), IDS_MAP_CREATED, Icon::Information},
      {"air flow asked, non-linear meter", kKindAirFlow, kKindAirFlow, 16, {kNotReported, 0, 100, 3000}, 18,
       std::pair{100, 900}, true, 1600, 48000, Expected(0, 65535, 100, 900), IDS_MAP_NON_LINEAR_FLOW,
       Icon::Information},
      {"air flow partly negative", kKindAirFlow, kKindAirFlow, 16, {0, kNotReported, 100, 3000}, 17,
       std::pair{-100, 900}, true, 1600, 48000, Expected(6554, 65535, 0, 900), IDS_MAP_PART_UNUSABLE, Icon::Warning},
      {"air flow negative and 0", kKindAirFlow, kKindAirFlow, 16, {0, kNotReported, 100, 3000}, 17,
       std::pair{-100, 0}, true, 1600, 48000, {}, IDS_MAP_UNUSABLE, Icon::Error},
      {"air flow both negative", kKindAirFlow, kKindAirFlow, 16, {0, kNotReported, 100, 3000}, 17,
       std::pair{-100, -5}, true, 1600, 48000, {}, IDS_MAP_UNUSABLE, Icon::Error},
      {"air flow cancelled", kKindAirFlow, kKindAirFlow, 16, {0, kNotReported, 100, 3000}, 17, none, true, 1600, 48000,
       {}, 0, Icon::Information},
      {"linear position", kKindLinearPosition, kKindLinearPosition, 12, {kNotReported, 0, kNotReported, 0}, 81,
       std::pair{2000, -32768}, true, 193, 3896, Expected(0, 65535, 34768, 0), IDS_MAP_CREATED, Icon::Information},
      {"angular position cancelled", kKindAngularPosition, kKindAngularPosition, 12, {0, 0, 300, 3000}, 96, none, true,
       300, 3000, {}, 0, Icon::Information},
      {"throttle position: bounds only", 0x8, 0x8, 12, {0, 0, 300, 3000}, 84, none, false, 300, 3000, {}, 0,
       Icon::Information},
  };
  for (const CreationCase& c : cases) {
    SCOPED_TRACE(c.what);
    Answer answer{c.answer};
    SntBounds bounds{7, 8};
    std::vector<uint16_t> map = {1, 2, 3};
    const MapChannel channel{c.kind, c.original, c.bits, c.characteristic.data(), c.sensorType};
    const MapCreationBox box = CreateConversionMap(channel, &kExisting, bounds, map, answer.Ask());
    EXPECT_EQ(bounds.low, c.low);
    EXPECT_EQ(bounds.high, c.high);
    EXPECT_EQ(map, c.map);
    EXPECT_EQ(box.id, c.box);
    if (c.box != 0) {
      EXPECT_EQ(box.icon, c.icon);
    }
    EXPECT_EQ(answer.asked, c.asks ? 1 : 0);
    if (c.asks) {
      EXPECT_EQ(answer.shown.low, c.low);
      EXPECT_EQ(answer.shown.high, c.high);
    }
  }
}

TEST(ConversionMapCreation, AnUnsoundExistingMapChangesNothing) {
  std::vector<uint16_t> falling = kExisting;
  falling[10] = 9;
  falling[11] = 3;
  const std::vector<uint16_t> shortMap = {16, 1, 2, 0, 11, 12, 13, 14};
  const std::vector<uint16_t>* unsound[] = {nullptr, &falling, &shortMap};  // unread, falling axis, too short
  for (const std::vector<uint16_t>* existing : unsound) {
    SntBounds bounds{7, 8};
    std::vector<uint16_t> map = {1, 2, 3};
    Answer answer{std::pair{1, 2}};
    const MapChannel channel{kKindRatio, kKindRatio, 12, kNone, 177};
    const MapCreationBox box = CreateConversionMap(channel, existing, bounds, map, answer.Ask());
    EXPECT_EQ(box.id, IDS_MAP_ORIGINAL_WRONG);
    EXPECT_EQ(box.icon, Icon::Error);
    EXPECT_EQ(bounds.low, 7);
    EXPECT_EQ(bounds.high, 8);
    EXPECT_EQ(map, (std::vector<uint16_t>{1, 2, 3}));
  }
}

}  // namespace
}  // namespace tqzsnt
