// The gearbox table's rules on their own: the default table, the layout test, the gear and
// gear-change findings and the stored inputs.
#include <gtest/gtest.h>

#include "gearbox_table.h"

namespace tqzgea {
namespace {

using Words = std::vector<uint16_t>;

TEST(DefaultTableTest, IsARightTableOfOneNeutralGearWithoutMapInputs) {
  const Words t = DefaultGearboxTable();
  ASSERT_EQ(t.size(), 42u);
  EXPECT_EQ(t[0], 84);
  EXPECT_TRUE(GearboxLayoutValid(t));
  EXPECT_EQ(GearCount(t), 1u);
  EXPECT_EQ((Words(t.begin() + 12, t.begin() + 19)), (Words{10000, 60000, 60000, 1000, 0, 0, 0}));
  for (std::size_t k = 19; k < 39; k += 2) {
    EXPECT_EQ(t[k], 0) << k;
    EXPECT_EQ(t[k + 1], 0xFFFF) << k;
    EXPECT_TRUE(InputIsNone(t, k));
  }
  EXPECT_EQ((Words(t.begin() + 39, t.end())), (Words{0, 0, 0x8000}));
  EXPECT_TRUE(GearChangeValuesValid(t));
  EXPECT_EQ(GearFinding(t, 1, kMillivoltRange), 0);
}

Words WithWords(std::size_t n) {
  Words t = DefaultGearboxTable();
  t.resize(n, 0x8000);
  t[0] = uint16_t(2 * n);
  return t;
}

TEST(LayoutTest, NeedsTheSizeTheSignatureAndWholeGears) {
  struct Case {
    const char* what;
    Words table;
    bool valid;
  };
  Words oddSize = WithWords(42);
  oddSize[0] = 85;
  Words signature = WithWords(42);
  signature[5] = 25;
  const Case cases[] = {{"ThirtyNine", WithWords(39), true},   {"Forty", WithWords(40), false},
                        {"FortyOne", WithWords(41), false},    {"FortyFive", WithWords(45), true},
                        {"ThirtyEight", WithWords(38), false}, {"OddSizeWord", oddSize, false},
                        {"Signature", signature, false},       {"Empty", Words{}, false}};
  for (const Case& c : cases) EXPECT_EQ(GearboxLayoutValid(c.table), c.valid) << c.what;
}

TEST(GearFindingTest, TheFirstWrongGearDecides) {
  struct Case {
    const char* what;
    Words gears;
    int32_t maxGears;
    ValueRange range;
    int32_t finding;
  };
  const Case cases[] = {
      {"Right", {0, 10, 0x7FFF, 20, 30, 0x8006}, 6, kMillivoltRange, 0},
      {"BelowReverse", {0, 10, 0x7FFE}, 6, kMillivoltRange, 18020},
      {"AboveHighest", {0, 10, 0x8007}, 6, kMillivoltRange, 18020},
      {"HighestOfALargeCount", {0, 10, 0xFFFF}, 0x7FFF, kMillivoltRange, 0},
      {"MinimumAboveMaximum", {11, 10, 0x8000}, 6, kMillivoltRange, 18021},
      {"OutsideTheRange", {0, 10, 0x8000}, 6, {1, 100}, 18021},
      {"NameBeforePositions", {11, 10, 0x8000, 0, 1, 0x7000}, 6, kMillivoltRange, 18021},
      {"PositionsBeforeName", {0, 1, 0x7000, 11, 10, 0x8000}, 6, kMillivoltRange, 18020},
  };
  for (const Case& c : cases) {
    Words t = WithWords(39);
    t.insert(t.end(), c.gears.begin(), c.gears.end());
    t[0] = uint16_t(2 * t.size());
    EXPECT_EQ(GearFinding(t, c.maxGears, c.range), c.finding) << c.what;
  }
}

TEST(GearChangeValuesTest, EachValueHasItsLimit) {
  struct Case {
    std::size_t word;
    uint16_t limit;
  };
  for (const Case& c : {Case{12, 10000}, Case{13, 60000}, Case{14, 60000}, Case{15, 1000}}) {
    Words t = DefaultGearboxTable();
    t[c.word] = c.limit;
    EXPECT_TRUE(GearChangeValuesValid(t)) << c.word;
    t[c.word] = uint16_t(c.limit + 1);
    EXPECT_FALSE(GearChangeValuesValid(t)) << c.word;
  }
}

TEST(StoredInputTest, ALowWordOfZeroIsNone) {
  const Words t{0, 0x0000, 0x0002, 0x0001, 0x0002, 0xFFFF, 0xFFFF, 0x0005};
  EXPECT_TRUE(InputIsNone(t, 1));
  EXPECT_EQ(StoredInputId(t, 1), 0x00020000);
  EXPECT_FALSE(InputIsNone(t, 3));
  EXPECT_EQ(StoredInputId(t, 3), 0x00020001);
  EXPECT_TRUE(InputIsNone(t, 5));  // -1
  // A table too short for the words holds no input.
  EXPECT_EQ(StoredInputId(t, 7), -1);
  EXPECT_TRUE(InputIsNone(t, 7));
}

}  // namespace
}  // namespace tqzgea
