// The plug-in's table rules: descriptor sizes, channel kinds, title prefix numbers, the line
// count of conversion maps, and the bounds of configuration records.
#include <gtest/gtest.h>

#include "conversion_lines.h"
#include "inputs_layout.h"
#include "sen_messages.h"
#include "title_prefix.h"

namespace tqzsen {
namespace {

TEST(DescriptorTest, HoldsOneOrMoreWholeInputRecords) {
  struct Case {
    std::size_t words;
    std::optional<std::size_t> inputs;
  };
  for (const Case& c : {Case{7, std::nullopt}, Case{8, std::nullopt}, Case{17, std::nullopt}, Case{18, 1},
                        Case{19, std::nullopt}, Case{29, 2}, Case{0, std::nullopt}})
    EXPECT_EQ(DescriptorInputCount(c.words), c.inputs) << c.words << " words";
}

TEST(ChannelKindTest, RefusesCodesNoChannelHas) {
  struct Case {
    int32_t code;
    uint32_t kind;
  };
  for (const Case& c : {Case{-1, 0}, Case{0x0FF, 0}, Case{0x100, 0x4}, Case{0x1FF, 0x4}, Case{0x450, 0x28},
                        Case{0x550, 0x18}, Case{0x8FF, 0xC0}, Case{0xA01, 0x200}, Case{0xBFF, 0x400}, Case{0xC00, 0},
                        Case{0xFFFB, 0}, Case{0xFFFC, 0x1000}, Case{0xFFFF, 0x8000}, Case{0x10000, 0}})
    EXPECT_EQ(ChannelKindOf(c.code), c.kind) << std::hex << c.code;
}

TEST(PinPairTest, EachPwmSharesItsPinsWithThreeSentChannels) {
  struct Case {
    int32_t a;
    int32_t b;
    int32_t pairOfA;
    bool shared;
  };
  const Case cases[] = {
      {0xA00, 0xB00, 0, true},   {0xB02, 0xA00, 0, true},  {0xA00, 0xB03, 0, false}, {0xB03, 0xA00, -1, false},
      {0xA01, 0xB04, 1, true},   {0xA01, 0xB00, 1, false}, {0xB0E, 0xA03, 3, true},  {0xA03, 0xB0C, 3, true},
      {0xA04, 0xB10, -1, false}, {0xA00, 0xA00, 0, false}, {0xB00, 0xB01, 0, false}, {0x100, 0xB00, -1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(PinPairOf(c.a), c.pairOfA) << std::hex << c.a;
    EXPECT_EQ(SharePins(c.a, c.b), c.shared) << std::hex << c.a << " with " << c.b;
  }
}

TEST(InputWordsTest, AllowedKindsAndFlagsKeepToTheirBits) {
  EXPECT_TRUE(AllowedKindsValid(0xF7FC));
  for (int32_t bad : {0, 0x1, 0x2, 0x800, 0x10000, -1}) EXPECT_FALSE(AllowedKindsValid(bad)) << std::hex << bad;
  EXPECT_TRUE(InputFlagsValid(0));
  EXPECT_TRUE(InputFlagsValid(0x17103));
  for (int32_t bad : {0x4, 0x8, 0x20000, -1}) EXPECT_FALSE(InputFlagsValid(bad)) << std::hex << bad;
}

TEST(PrefixNumberTest, IsTheHexadecimalTextAfterTheUnderscorePlusOne) {
  struct Case {
    const char* name;
    PrefixPart part;
    std::optional<uint32_t> number;
  };
  const PrefixPart first = PrefixPart::AfterFirstUnderscore;
  const PrefixPart last = PrefixPart::AfterLastUnderscore;
  for (const Case& c : {Case{"X_1F", last, 32}, Case{"A_B_0a", last, 11}, Case{"A_3_B", first, 4},
                        Case{"A_3_G", last, std::nullopt}, Case{"A_3_B", last, 12}, Case{"A_12G", first, 0x13}, Case{"NONE", first, std::nullopt},
                        Case{"X_", last, std::nullopt}, Case{"X_ 1", first, std::nullopt},
                        Case{"X_FFFFFFFF", last, 0}})
    EXPECT_EQ(PrefixNumber(c.name, c.part), c.number) << c.name;
  EXPECT_EQ(PrefixText("AN", 32), "(AN32) ");
}

TEST(ConversionLinesTest, FollowTheInputsStrategyAndSpeedConversion) {
  struct Case {
    ConversionLineContext context;
    ConversionLineVerdict verdict;
  };
  const int32_t sensor = 0x4, speed = 0xC0;
  const Case cases[] = {
      {{1, sensor, 0, true, 0, -1}, {0, false}},
      {{2, sensor, 0, true, 0, -1}, {IDS_MAP_LINES_STRATEGY, false}},
      {{2, sensor, INPUT_SEVERAL_LINES, true, 0, -1}, {0, false}},
      {{2, speed, 0, true, 0, -1}, {IDS_MAP_LINES_SPEED, false}},
      {{1, speed, 0, true, 0, -1}, {0, false}},
      // A lines scale variable is judged only once the inputs configuration is valid.
      {{2, speed, INPUT_LINES_SCALE, false, 0, -1}, {0, false}},
      {{2, speed, INPUT_LINES_SCALE, true, CHAN_COMMUNICATION, 77}, {IDS_MAP_LINES_SPEED, false}},
      {{1, speed, INPUT_LINES_SCALE, true, CHAN_CALCULATION, -1}, {0, false}},
      {{2, speed, INPUT_LINES_SCALE, true, 0x80, 77}, {0, true}},
      {{1, speed, INPUT_LINES_SCALE, true, 0x80, 77}, {IDS_MAP_ONE_LINE_SCALE, true}},
      {{2, speed, INPUT_LINES_SCALE, true, 0x80, -1}, {IDS_MAP_LINES_NO_SCALE, false}},
      {{1, speed, INPUT_LINES_SCALE, true, 0x80, -1}, {0, false}},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const ConversionLineVerdict v = JudgeConversionLines(cases[k].context);
    EXPECT_EQ(v.message, cases[k].verdict.message) << "case " << k;
    EXPECT_EQ(v.usesScaleVariable, cases[k].verdict.usesScaleVariable) << "case " << k;
  }
}

TEST(ConfigRecordTest, IsNeverReadPastTheTable) {
  const std::size_t n = 2;
  std::vector<uint16_t> table(16 * n + 2, 0);
  table[ConfigRecordBase(n) + 12 + 2] = 0x123;
  auto second = ConfigRecordAt(table, ConfigRecordBase(n), 1);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ((*second)[kConfigChannelCode], 0x123);
  table.pop_back();  // read again shorter: the last record is incomplete
  EXPECT_FALSE(ConfigRecordAt(table, ConfigRecordBase(n), 1).has_value());
  EXPECT_TRUE(ConfigRecordAt(table, ConfigRecordBase(n), 0).has_value());
  EXPECT_FALSE(ConfigRecordAt({}, ConfigRecordBase(n), 0).has_value());
  EXPECT_FALSE(ConfigRecordAt(table, ConfigRecordBase(n), SIZE_MAX / 4).has_value());
}

TEST(AverageConfigTest, NoVariableIsNoVerticalInput) {
  const std::vector<uint16_t> none{10, 1, 2, 0, 0xFFFF};
  const std::vector<uint16_t> some{10, 1, 2, 0x0101, 0x0002};
  EXPECT_EQ(AverageVerticalInput(none), -1);
  EXPECT_EQ(AverageVerticalInput(some), 0x00020101);
  EXPECT_EQ(AverageVerticalInput(std::vector<uint16_t>{10, 1, 2}), -1);
  EXPECT_TRUE(AverageConfigShapeValid(some));
  EXPECT_FALSE(AverageConfigShapeValid(std::vector<uint16_t>{12, 1, 2, 0, 0}));
}

}  // namespace
}  // namespace tqzsen
