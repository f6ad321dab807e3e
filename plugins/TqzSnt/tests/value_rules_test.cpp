// What the two value dialogs show and how their spin buttons step, without a host.
#include <gtest/gtest.h>

#include "fw/limit_editor.h"
#include "snt_ids.h"
#include "snt_sensor_rules.h"
#include "snt_value_rules.h"

namespace tqzsnt {
namespace {

struct SetupCase {
  uint32_t kind;
  uint32_t original;
  uint16_t bits;
  uint16_t y1;
  uint16_t y2;
  MapValueSetup setup;
};

TEST(MapValueSetup, FollowsTheKindOfTheMeasure) {
  const SetupCase cases[] = {
      {kKindLinearPosition, kKindLinearPosition, 12, 193, 3896, {17610, 18000, 18001, -32768, 32767, 0, 0}},
      {kKindRatio, kKindRatio, 12, 444, 3644, {17619, 18004, 18005, 0, 32768, 0, 32768}},
      {kKindRatio, kKindRatio, 12, 100, 3000, {17619, 18004, 18005, 0, 32768, -3522, 26173}},
      {kKindStandardTemperature, kKindStandardTemperature, 12, 0, 4088, {17615, 18008, 18009, 0, 65535, 200, 711}},
      {kKindStandardTemperature, kKindStandardTemperature, 8, 1, 248, {17615, 18008, 18009, 0, 65535, 221, 468}},
      {kKindStandardTemperature, kKindStandardTemperature, 10, 1, 1016, {17615, 18008, 18009, 0, 65535, 220, 474}},
      {kKindStandardTemperature, kKindStandardTemperature, 16, 1, 4088, {17615, 18008, 18009, 0, 65535, 0, 1273}},
      {kKindHighTemperature, kKindHighTemperature, 12, 300, 3000, {17616, 18008, 18009, 0, 65535, 300, 1200}},
      {kKindHighPressure, kKindHighPressure, 12, 1, 2, {17612, 18006, 18007, 0, 65535, 0, 0}},
      {kKindDifferentialPressure, kKindDifferentialPressure, 12, 1, 2, {17613, 18006, 18007, -32768, 32767, 0, 0}},
      {kKindAirFlow, kKindAirFlow, 16, 1, 2, {17617, 18010, 18011, -65535, 65535, 0, 0}},
      {kKindAngularPosition, kKindAngularPosition, 12, 1, 2, {17618, 18002, 18003, -32768, 32767, 0, 0}},
      {0x8, 0x8, 12, 1, 2, {0, 0, 0, 0, 0, 0, 0}},  // a kind without a dialog keeps the template's texts
      // Auxiliary measurements: integers in the range of the kind they read.
      {kKindRatio, 1, 12, 444, 3644, {17619, 18012, 18013, 0, 32767, 0, 0}},
      {kKindDifferentialPressure, 2, 12, 1, 2, {17613, 18012, 18013, -32768, 32767, 0, 0}},
      {kKindStandardTemperature, 1, 12, 1, 2, {17615, 18012, 18013, 0, 32767, 0, 0}},
      {kKindHighPressure, 1, 12, 1, 2, {kKindTextEmpty, 18012, 18013, 0, 0, 0, 0}},
  };
  for (const SetupCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.kind << " " << c.original << std::dec << " " << c.bits);
    const MapValueSetup s = MapValueSetupFor(c.kind, c.original, c.bits, c.y1, c.y2);
    EXPECT_EQ(s.kindTextId, c.setup.kindTextId);
    EXPECT_EQ(s.labelId, c.setup.labelId);
    EXPECT_EQ(s.noteId, c.setup.noteId);
    EXPECT_EQ(s.min, c.setup.min);
    EXPECT_EQ(s.max, c.setup.max);
    EXPECT_EQ(s.value1, c.setup.value1);
    EXPECT_EQ(s.value2, c.setup.value2);
  }
}

TEST(MapValueText, ShowsTheValueInTheUnitOfTheKind) {
  struct Case {
    uint32_t kind;
    uint32_t original;
    int32_t value;
    const char16_t* text;
  };
  const Case cases[] = {
      {kKindLinearPosition, kKindLinearPosition, -2000, u"-2000"},
      {kKindAirFlow, kKindAirFlow, 900, u"900"},
      {kKindAbsolutePressure, kKindAbsolutePressure, 1013, u"   1.013"},
      {kKindAtmosphericPressure, kKindAtmosphericPressure, 65535, u"  65.535"},
      {kKindHighPressure, kKindHighPressure, 1234, u"   123.4"},
      {kKindDifferentialPressure, kKindDifferentialPressure, 12, u"  +0.012"},
      {kKindDifferentialPressure, kKindDifferentialPressure, -32768, u" -32.768"},
      {kKindStandardTemperature, kKindStandardTemperature, 200, u"     -73"},
      {kKindHighTemperature, kKindHighTemperature, 1273, u"   +1000"},
      {kKindAngularPosition, kKindAngularPosition, 1234, u"  +123.4"},
      {kKindAngularPosition, kKindAngularPosition, -5, u"    -0.5"},
      {kKindRatio, kKindRatio, 0, u"0.000000"},
      {kKindRatio, kKindRatio, 32768, u"1.000000"},
      {kKindRatio, kKindRatio, 16384, u"0.500000"},
      {kKindStandardTemperature, 1, 300, u"27"},  // auxiliary: integers, temperatures in degrees
      {kKindAbsolutePressure, 2, 1013, u"1013"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " " << c.value);
    const auto text = MapValueText(c.kind, c.original, c.value);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.text);
  }
  EXPECT_FALSE(MapValueText(0x8, 0x8, 5).has_value());
}

TEST(MapValueText, LabelsCarryTheSensorValue) {
  EXPECT_EQ(SensorValueLabel(u"Value ", 1234), u"Value 1234 (0x4D2)");
  EXPECT_EQ(SensorValueLabel(u"Value ", 193), u"Value 193 (0xC1)");
}

TEST(SpinButtons, StepWithinTheRange) {
  struct Case {
    int32_t value;
    int32_t delta;
    int32_t step;
    int32_t expected;
  };
  const Case cases[] = {
      {0, -1, 1000, 1000},        {65530, -1, 1000, 65535}, {65535, -1, 1, 65535}, {5, 1, 10, 0},
      {-32000, 1, 1000, -32768},  {0, 0, 1000, 0},          {100, 1, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.delta << " " << c.step);
    const int32_t min = c.value < 0 ? -32768 : 0;
    int32_t value = c.value;
    fw::StepLimit(value, c.delta, c.step, min, 65535);
    EXPECT_EQ(value, c.expected);
  }
  EXPECT_EQ(MapSpinSteps(kKindRatio).steps[0], 4096);
  EXPECT_EQ(MapSpinSteps(kKindRatio).steps[2], 16);
  EXPECT_EQ(MapSpinSteps(1).steps[0], 1000);
}

}  // namespace
}  // namespace tqzsnt
