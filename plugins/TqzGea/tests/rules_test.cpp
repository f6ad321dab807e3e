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

// ---- The editors' repair, gear count and recorded windows ----

Words WithGears(const Words& gears) {
  Words t = WithWords(39);
  t.insert(t.end(), gears.begin(), gears.end());
  t[0] = uint16_t(2 * t.size());
  return t;
}

RepairContext Context(int32_t maxGears, uint32_t switchKind = 0x10, uint16_t allowed = 3) {
  RepairContext c;
  c.maxGears = maxGears;
  c.allowedSwitchTypes = allowed;
  c.switchPresent = switchKind != 0;
  c.switchKind = switchKind;
  c.positions = kMillivoltRange;
  c.levels = kMillivoltRange;
  return c;
}

TEST(RepairTest, GearsComeWithinTheirRangesAndCount) {
  struct Case {
    const char* what;
    Words gears;
    int32_t maxGears;
    ValueRange positions;
    Words repaired;
  };
  const Case cases[] = {
      {"Kept", {0, 10, 0x7FFF, 20, 30, 0x8002}, 2, kMillivoltRange, {0, 10, 0x7FFF, 20, 30, 0x8002}},
      {"Dropped", {0, 10, 0x8000, 20, 30, 0x8001, 40, 50, 0x8002}, 2, kMillivoltRange, {0, 10, 0x8000, 20, 30, 0x8001}},
      {"AppendedOverTheRange", {}, 2, {100, 8000}, {100, 8000, 0x8000}},
      {"LimitsClamped", {50, 9000, 0x8000}, 2, {100, 8000}, {100, 8000, 0x8000}},
      {"MinimumLoweredToMaximum", {300, 200, 0x8000}, 2, kMillivoltRange, {200, 200, 0x8000}},
      {"MinimumClampedThenLowered", {6000, 4000, 0x8000}, 2, kMillivoltRange, {4000, 4000, 0x8000}},
      {"NameBelowReverse", {0, 10, 0x7FFE}, 2, kMillivoltRange, {0, 10, 0x8000}},
      {"NameAboveTheHighest", {0, 10, 0x8003}, 2, kMillivoltRange, {0, 10, 0x8002}},
      // A host range upside down: each limit ends at the range's minimum.
      {"UpsideDownRange", {10, 20, 0x8000}, 2, {500, 100}, {500, 500, 0x8000}},
  };
  for (const Case& c : cases) {
    Words t = WithGears(c.gears);
    RepairContext context = Context(c.maxGears);
    context.positions = c.positions;
    RepairGearboxTable(t, context);
    EXPECT_EQ(Words(t.begin() + 39, t.end()), c.repaired) << c.what;
    EXPECT_EQ(t[0], 2 * t.size()) << c.what;
  }
}

TEST(RepairTest, TheSwitchFitsItsInput) {
  struct Case {
    const char* what;
    Words words;  // 16 to 18
    uint32_t kind;
    uint16_t allowed;
    bool present;
    Words repaired;
  };
  const Case cases[] = {
      {"LogicKept", {1, 7, 8}, 0x10, 3, true, {1, 0, 0xFFFF}},
      {"AnalogKeptIntoRange", {2, 7, 9000}, 0x08, 3, true, {2, 7, 5000}},
      {"AnalogOnALogicInputBecomesLogic", {2, 7, 8}, 0x10, 3, true, {1, 0, 0xFFFF}},
      {"LogicNotAllowedBecomesAnalog", {1, 7, 8}, 0x08, 2, true, {2, 7, 8}},
      {"NoTypeOnAnAnalogInput", {0, 7, 8}, 0x08, 3, true, {1, 0, 0xFFFF}},
      {"OtherBitsCleared", {0x8002, 7, 8}, 0x08, 3, true, {2, 7, 8}},
      {"Calculated", {3, 7, 9000}, 0x2000, 3, true, {0, 7, 5000}},
      {"Absent", {2, 7, 8}, 0x8000, 3, false, {0, 0, 0xFFFF}},
  };
  for (const Case& c : cases) {
    Words t = WithGears({0, 10, 0x8000});
    std::copy(c.words.begin(), c.words.end(), t.begin() + 16);
    RepairContext context = Context(2, c.kind, c.allowed);
    context.switchPresent = c.present;
    RepairGearboxTable(t, context);
    EXPECT_EQ(Words(t.begin() + 16, t.begin() + 19), c.repaired) << c.what;
  }
}

TEST(RepairTest, ThresholdsAreLoweredToTheirLimits) {
  Words t = WithGears({0, 10, 0x8000});
  std::copy_n(Words{10001, 60001, 65535, 1001}.begin(), 4, t.begin() + 12);
  RepairGearboxTable(t, Context(2, 0));
  EXPECT_EQ(Words(t.begin() + 12, t.begin() + 16), (Words{10000, 60000, 60000, 1000}));
}

TEST(RepairTest, ATableOfUnknownLayoutIsLeftAlone) {
  Words t = WithWords(40);
  const Words before = t;
  RepairGearboxTable(t, Context(2));
  EXPECT_EQ(t, before);
}

TEST(GearCountTest, NewGearsFollowTheLastName) {
  Words t = WithGears({100, 200, 0x8002});
  SetGearCount(t, 3, {10, 20});
  EXPECT_EQ(Words(t.begin() + 39, t.end()), (Words{100, 200, 0x8002, 10, 20, 0x8003, 10, 20, 0x8004}));
  EXPECT_EQ(t[0], 96);
  SetGearCount(t, 1, {10, 20});
  EXPECT_EQ(Words(t.begin() + 39, t.end()), (Words{100, 200, 0x8002}));
  EXPECT_EQ(t[0], 84);
}

TEST(GearWindowTest, EachGearReachesFortyPercentToItsNeighbours) {
  struct Case {
    const char* what;
    std::vector<uint32_t> averages;
    ValueRange range;
    std::vector<GearWindow> windows;
  };
  const Case cases[] = {
      {"Three", {1000, 2000, 3500}, kMillivoltRange, {{600, 1400}, {1600, 2600}, {2900, 4100}}},
      {"Unordered", {4000, 1000, 2500}, kMillivoltRange, {{3400, 4600}, {400, 1600}, {1900, 3100}}},
      {"One", {2500}, kMillivoltRange, {{1500, 3500}}},
      {"OneInACalculatedRange", {1100}, {100, 8000}, {{700, 3860}}},
      {"SignedThenClamped", {100, 1000}, kMillivoltRange, {{0, 460}, {640, 1360}}},
      {"HighBoundClamped", {4000, 4900}, kMillivoltRange, {{3640, 4360}, {4540, 5000}}},
      {"EqualLowest", {1000, 1000, 2000}, kMillivoltRange, {{1000, 1000}, {600, 1400}, {1600, 2400}}},
      {"AllEqual", {1500, 1500, 1500}, kMillivoltRange, {{1500, 1500}, {1500, 1500}, {1500, 1500}}},
      {"None", {}, kMillivoltRange, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ComputeGearWindows(c.averages, c.range), c.windows) << c.what;
}

}  // namespace
}  // namespace tqzgea
