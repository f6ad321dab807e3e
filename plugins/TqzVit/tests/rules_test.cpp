// The entries' table rules and the time texts, without a host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vit_entry.h"
#include "vit_time_text.h"

namespace tqzvit {
namespace {

std::vector<int32_t> CommandOf(std::size_t words, int32_t word0 = -1) {
  std::vector<int32_t> t(words, 0);
  if (!t.empty()) t[0] = word0 == -1 ? int32_t(4 * words) : word0;
  return t;
}

TEST(CommandTableTest, HoldsWholeEntriesAfterTwoWordsAndMatchesWord0) {
  struct Case {
    std::size_t words;
    int32_t word0;  // -1: the byte size
    bool valid;
    std::size_t entries;
  };
  const Case cases[] = {{2, -1, false, 0},  {3, -1, false, 0},  {12, -1, false, 0}, {13, -1, true, 1},
                        {14, -1, false, 0}, {24, -1, true, 2},  {25, -1, false, 0}, {35, -1, true, 3},
                        {13, 55, true, 1},  {13, 56, false, 0}, {13, 48, false, 0}, {1 + 11 * 40 + 1, -1, true, 40}};
  for (const Case& c : cases) {
    const auto t = CommandOf(c.words, c.word0);
    EXPECT_EQ(CommandTableValid(t), c.valid) << c.words << " words, word 0 = " << t[0];
    if (c.valid) {
      EXPECT_EQ(EntryCount(t), c.entries) << c.words;
    }
  }
  EXPECT_FALSE(CommandTableValid({}));
  // Word 0 is a byte count: a negative one is a huge one.
  EXPECT_FALSE(CommandTableValid(CommandOf(13, -52)));
}

TEST(CommandTableTest, EntryFieldsFollowInTheirOrder) {
  std::vector<int32_t> t = CommandOf(24);
  for (std::size_t i = 2; i < t.size(); ++i) t[i] = int32_t(100 + i);
  EXPECT_EQ(EntryFieldId(t, 0, kMeasurement), 102);
  EXPECT_EQ(EntryFieldId(t, 0, kTvf), 112);
  EXPECT_EQ(EntryFieldId(t, 1, kMeasurement), 113);
  EXPECT_EQ(EntryFieldId(t, 1, kEntryTable), 116);
}

std::vector<uint16_t> EntryOf(std::size_t words, uint16_t word0) {
  std::vector<uint16_t> t{word0, 4, 5, 7, 9, 11};
  t.resize(words, 0);
  return t;
}

TEST(EntryTableTest, SizeAndSignature) {
  struct Case {
    std::vector<uint16_t> table;
    bool sized;
    bool signature;
  };
  std::vector<uint16_t> wrongSignature = EntryOf(19, 38);
  wrongSignature[5] = 12;
  const Case cases[] = {{EntryOf(19, 38), true, true},    {EntryOf(19, 39), true, true},
                        {EntryOf(19, 40), false, true},   {EntryOf(19, 37), false, true},
                        {EntryOf(20, 40), false, true},   {EntryOf(18, 36), false, true},
                        {wrongSignature, true, false},    {std::vector<uint16_t>{10, 4, 5, 7, 9}, false, false},
                        {std::vector<uint16_t>{}, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(EntryTableSized(c.table), c.sized) << ::testing::PrintToString(c.table);
    EXPECT_EQ(EntrySignatureRight(c.table), c.signature) << ::testing::PrintToString(c.table);
  }
}

TEST(EntryTableTest, StampSignatureLeavesAShortTableAlone) {
  std::vector<uint16_t> t(19, 0);
  StampSignature(t);
  EXPECT_TRUE(EntrySignatureRight(t));
  std::vector<uint16_t> shortTable{1, 2, 3};
  StampSignature(shortTable);
  EXPECT_EQ(shortTable, (std::vector<uint16_t>{1, 2, 3}));
}

TEST(EntryTableTest, ScaleInputsAreNoneWithALowWordOfZero) {
  std::vector<uint16_t> t = EntryOf(19, 38);
  t[6] = 0x0001, t[7] = 0x0005;  // an id
  t[8] = 0, t[9] = 0xFFFF;       // the stored "none"
  t[10] = 0, t[11] = 0x1234;     // none, whatever the high word
  t[12] = 0xFFFF, t[13] = 0xFFFF;
  EXPECT_EQ(ScaleInputId(t, 6), 0x00050001);
  EXPECT_EQ(ScaleInputId(t, 8), -1);
  EXPECT_EQ(ScaleInputId(t, 10), -1);
  EXPECT_EQ(ScaleInputId(t, 12), -1);  // 0xFFFFFFFF is -1 itself
  EXPECT_EQ(ScaleInputId({38, 1, 2}, 6), -1);
}

TEST(EntryTableTest, MapsAndParametersNameTheirWords) {
  EXPECT_EQ(VerticalInputWord(LimitMap::Minimum), 6u);
  EXPECT_EQ(HorizontalInputWord(LimitMap::Minimum), 8u);
  EXPECT_EQ(VerticalInputWord(LimitMap::Maximum), 10u);
  EXPECT_EQ(HorizontalInputWord(LimitMap::Maximum), 12u);
  EXPECT_EQ(ParameterWordOf(kDcm), 14u);
  EXPECT_EQ(ParameterWordOf(kAcm), 15u);
  EXPECT_EQ(ParameterWordOf(kTvd), 16u);
  EXPECT_EQ(ParameterWordOf(kTmd), 17u);
  EXPECT_EQ(ParameterWordOf(kTvf), 18u);
}

// ---- Time texts ----

constexpr const char* kNever = "   NEVER";
constexpr const char* kDisabled = "DISABLED";

std::string Text(int32_t raw, int32_t relative, const TimeWords& words) {
  return TimeText(raw, relative, words, kNever, kDisabled);
}

TEST(TimeTextTest, WorkedValues) {
  struct Case {
    int32_t raw;
    int32_t relative;
    const char* speedError;
    const char* modeError;
    const char* timeout;
  };
  const Case cases[] = {
      {1234, 0, "   12.34", "   12.34", "   12.34"},          {5, 0, "    0.05", "    0.05", "    0.05"},
      {0, 0, "    0.00", kDisabled, kDisabled},                 {0xFFFF, 0, kNever, "  655.35", kNever},
      {0x8000 + 150, 1, "   +1.50", "   +1.50", "   +1.50"},    {0x8000, 1, "   +0.00", "   +0.00", "   +0.00"},
      {0x8000 - 1234, 1, "  -12.34", "  -12.34", "  -12.34"},   {0, 1, " -327.68", " -327.68", " -327.68"},
      {0xFFFF, 1, " +327.67", " +327.67", " +327.67"},          {0x8000 + 5, 1, "   +0.05", "   +0.05", "   +0.05"},
      {0x8000 - 5, 1, "   -0.05", "   -0.05", "   -0.05"},      {0x8000, -7, "   +0.00", "   +0.00", "   +0.00"},
      {100, 0, "    1.00", "    1.00", "    1.00"},             {0xFFFE, 0, "  655.34", "  655.34", "  655.34"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Text(c.raw, c.relative, kSpeedErrorTime), c.speedError) << c.raw << " " << c.relative;
    EXPECT_EQ(Text(c.raw, c.relative, kModeErrorTime), c.modeError) << c.raw << " " << c.relative;
    EXPECT_EQ(Text(c.raw, c.relative, kSpeedTimeout), c.timeout) << c.raw << " " << c.relative;
  }
}

TEST(TimeTextTest, EveryRawValueGivesEightCharacters) {
  for (const TimeWords& words : {kSpeedErrorTime, kModeErrorTime, kSpeedTimeout})
    for (int32_t relative : {0, 1})
      for (int32_t raw = 0; raw <= 0xFFFF; ++raw)
        ASSERT_EQ(Text(raw, relative, words).size(), 8u) << raw << " " << relative;
}

TEST(TimeTextTest, OnlyTheLow16BitsOfTheRawValueCount) {
  EXPECT_EQ(Text(0x10000 + 1234, 0, kSpeedErrorTime), "   12.34");
  EXPECT_EQ(Text(-1, 0, kSpeedErrorTime), kNever);
  EXPECT_EQ(Text(0x10000, 0, kModeErrorTime), kDisabled);
}

}  // namespace
}  // namespace tqzvit
