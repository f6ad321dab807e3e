// Name lists, item masks, item states, the command list, the sensor kind bit and the map table test.
#include <gtest/gtest.h>

#include "fw/command_list.h"
#include "fw/cycle_angle.h"
#include "fw/item_mask.h"
#include "fw/item_status.h"
#include "fw/map_table.h"
#include "fw/name_list.h"
#include "fw/sensor_kind.h"
#include "fw/table_shape.h"
#include "fw/variable_id.h"

namespace {

using Words = std::vector<uint16_t>;

TEST(TableShapeTest, CountsWordsAndMatchesSignatures) {
  struct Count {
    Words table;
    std::size_t words;
    bool fits;
  };
  for (const Count& c : {Count{{6, 1, 2}, 3, true}, Count{{7, 1, 2}, 3, true}, Count{{8, 1, 2}, 3, false},
                         Count{{6, 1}, 3, false}, Count{{6, 1, 2, 3}, 3, false}, Count{{}, 0, false}})
    EXPECT_EQ(fw::TableOfWords(c.table, c.words), c.fits) << c.table.size() << " " << c.words;

  const uint16_t signature[] = {2, 3, 5};
  struct Sig {
    Words table;
    std::size_t first;
    bool matches;
  };
  for (const Sig& c : {Sig{{16, 2, 3, 5}, 1, true}, Sig{{16, 2, 3, 6}, 1, false}, Sig{{16, 2, 3}, 1, false},
                       Sig{{2, 3, 5}, 0, true}, Sig{{16}, 2, false}})
    EXPECT_EQ(fw::SignatureAt(c.table, c.first, signature), c.matches) << c.table.size() << " " << c.first;
}

TEST(VariableIdTest, AnInputIdWithALowWordOfZeroIsNoInput) {
  EXPECT_EQ(fw::InputIdOfWords(0x4204, 0x0003), 0x00034204);
  EXPECT_EQ(fw::InputIdOfWords(0, 0xFFFF), -1);
  EXPECT_EQ(fw::InputIdOfWords(0, 0x0003), -1);
  EXPECT_EQ(fw::InputIdOfWords(0xFFFF, 0xFFFF), -1);  // the id -1 itself
}

TEST(NameListTest, LooksUpEntriesByPositionAndName) {
  const fw::SessionNameList names{"CFG_0", "CFG_1", "CFG_0", ""};
  struct At {
    int64_t i;
    const char* name;
  };
  for (const At& c : {At{0, "CFG_0"}, At{1, "CFG_1"}, At{3, ""}, At{4, ""}, At{-1, ""}, At{INT64_MIN, ""}})
    EXPECT_EQ(fw::GetNameAt(names, c.i), c.name) << c.i;

  struct Find {
    const char* name;
    int32_t index;
    uint32_t bit;
  };
  for (const Find& c : {Find{"CFG_0", 0, 0x1}, Find{"CFG_1", 1, 0x2}, Find{"cfg_1", -1, 0}, Find{"", 3, 0x8},
                        Find{"CFG_9", -1, 0}}) {
    EXPECT_EQ(fw::FindNameIndex(names, c.name), c.index) << c.name;
    EXPECT_EQ(fw::NameBit(names, c.name), c.bit) << c.name;
  }
}

// A list longer than a 32-bit mask: the word has no bit for position 32 and beyond, the item
// mask has one for every position.
TEST(NameListTest, LongListsUseAnItemMask) {
  fw::SessionNameList names;
  for (int i = 0; i < 40; ++i) names.push_back("PACK_" + std::to_string(i));
  EXPECT_EQ(fw::NameBit(names, "PACK_31"), 0x80000000u);
  EXPECT_EQ(fw::NameBit(names, "PACK_32"), 0u);
  EXPECT_EQ(fw::NameBit(names, "PACK_39"), 0u);

  fw::ItemMask sent(names.size());
  for (const auto& n : names) {
    EXPECT_FALSE(sent.All());
    sent |= fw::NameBits(names, n);
  }
  EXPECT_TRUE(sent.All());
  EXPECT_EQ(sent.CountSet(), 40u);
  fw::ItemMask one = fw::NameBits(names, "PACK_35");
  EXPECT_EQ(one.Size(), 40u);
  EXPECT_TRUE(one.Test(35));
  EXPECT_EQ(one.CountSet(), 1u);
  EXPECT_TRUE(fw::NameBits(names, "OTHER").None());
}

TEST(ItemMaskTest, IgnoresPositionsBeyondItsItems) {
  fw::ItemMask m(3);
  m.Set(3);
  m.Set(100);
  EXPECT_TRUE(m.None());
  EXPECT_FALSE(m.Test(3));
  m.Set(0);
  m.Set(2);
  m.Set(1);
  m.Set(1, false);
  EXPECT_EQ(m.CountSet(), 2u);
  EXPECT_FALSE(m.All());
  m.Clear();
  EXPECT_TRUE(m.None());
  EXPECT_TRUE(fw::ItemMask().All());
}

TEST(AllItemsValidTest, OnlyAnUnknownStructureOrWrongValuesRefuse) {
  struct Case {
    std::vector<int32_t> states;
    bool valid;
  };
  const Case cases[] = {
      {{}, true},
      {{1, 1, 1}, true},
      {{-2, -2}, true},             // never received: nothing to refuse
      {{1, 2, 7, -3}, true},        // states the check never gives refuse nothing either
      {{1, 0, 1}, false},
      {{-1}, false},
      {{1, 1, -2, -1}, false},      // found after an item that was not received
  };
  for (const Case& c : cases) EXPECT_EQ(fw::AllItemsValid(c.states), c.valid) << ::testing::PrintToString(c.states);
  // No bound on the list: an item past the 32nd counts as every other.
  std::vector<int32_t> many(40, 1);
  EXPECT_TRUE(fw::AllItemsValid(many));
  many.back() = 0;
  EXPECT_FALSE(fw::AllItemsValid(many));
}

TEST(CommandListTest, WholeRecordsAfterTheSizeWordGiveTheirFirstWords) {
  struct Case {
    Words table;
    std::set<int32_t> numbers;
  };
  const Case cases[] = {
      {{8, 0x2001, 7, 7}, {0x2001}},
      {{14, 0x2001, 0, 0, 0xFFFF, 1, 2}, {0x2001, 0xFFFF}},
      {{14, 5, 0, 0, 5, 0, 0}, {5}},
      {{2}, {}},                     // no record
      {{}, {}},
      {{10, 0x2001, 0, 0, 0x2002}, {}},  // a record cut short
      {{6, 0x2001, 0}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fw::CommandListShaped(c.table), !c.numbers.empty()) << ::testing::PrintToString(c.table);
    EXPECT_EQ(fw::CommandNumbers(c.table), c.numbers) << ::testing::PrintToString(c.table);
  }
}

TEST(ItemMaskTest, AResizedMaskKeepsTheBitsOfTheItemsItKeeps) {
  fw::ItemMask m(2);
  m.Set(1);
  m.Resize(4);
  EXPECT_EQ(m.Size(), 4u);
  EXPECT_TRUE(m.Test(1));
  EXPECT_FALSE(m.Test(2));
  EXPECT_FALSE(m.Test(3));
  m.Resize(1);
  EXPECT_FALSE(m.Test(1));
  m.Resize(2);
  EXPECT_FALSE(m.Test(1));  // a bit dropped with its item does not come back
}

TEST(CycleAngleTest, WordsToHundredthsOfADegreeRoundedToTens) {
  struct Case {
    int32_t raw;
    int32_t hundredths;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{4, 0}, Case{7, 10}, Case{910, 1000}, Case{1365, 1500},
                        Case{1366, 1500}, Case{16384, 18000}, Case{65535, 72000}, Case{65536, 72000},
                        Case{-7, -10}, Case{0x7FFFFFFF, 0x7FFFFFFF}})
    EXPECT_EQ(fw::RawToCycleAngle(c.raw), c.hundredths) << c.raw;
}

TEST(CycleAngleTest, HundredthsOfADegreeToWordsTruncated) {
  struct Case {
    int32_t hundredths;
    int32_t raw;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{1000, 910}, Case{1450, 1319}, Case{1500, 1365},
                        Case{72000, 65536}, Case{-1500, -1365}})
    EXPECT_EQ(fw::CycleAngleToRaw(c.hundredths), c.raw) << c.hundredths;
}

TEST(CountSetBits16Test, CountsOnlyTheLowSixteenBits) {
  struct Case {
    uint32_t value;
    int32_t bits;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{0x8001, 2}, Case{0xFFFF, 16}, Case{0x1FFFF, 16},
                        Case{0xFFFF0000, 0}, Case{0x12345678, 8}})
    EXPECT_EQ(fw::CountSetBits16(c.value), c.bits) << std::hex << c.value;
}

struct KindCase {
  int32_t code;
  uint32_t bit;
};

class SensorKindBitTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(SensorKindBitTest, ClassifiesTheCode) {
  EXPECT_EQ(fw::SensorKindBit(GetParam().code), GetParam().bit) << std::hex << GetParam().code;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SensorKindBitTest,
    ::testing::Values(KindCase{-1, 0x4}, KindCase{0, 0x4}, KindCase{0x100, 0x4}, KindCase{0x1FF, 0x4},
                      KindCase{0x200, 0x8}, KindCase{0x2FF, 0x8}, KindCase{0x300, 0x10}, KindCase{0x400, 0x28},
                      KindCase{0x4FF, 0x28}, KindCase{0x500, 0x18}, KindCase{0x600, 0x80}, KindCase{0x700, 0x40},
                      KindCase{0x800, 0xC0}, KindCase{0x8FF, 0xC0}, KindCase{0x900, 0x100}, KindCase{0xA00, 0x200},
                      KindCase{0xB00, 0x400}, KindCase{0xBFF, 0x400}, KindCase{0xC00, 0}, KindCase{0x7FFF, 0},
                      KindCase{0xFFFB, 0}, KindCase{0xFFFC, 0x1000}, KindCase{0xFFFD, 0x2000},
                      KindCase{0xFFFE, 0x4000}, KindCase{0xFFFF, 0x8000}, KindCase{0x10000, 0},
                      KindCase{INT32_MAX, 0}, KindCase{INT32_MIN, 0x4}));

// A map table with byte size, nx, ny, flags, five header words, then the axes and zero values.
Words MapOf(uint16_t nx, uint16_t ny, uint16_t flags, const Words& x, const Words& y) {
  Words w{0, nx, ny, flags, 0, 0, 0, 0, 0};
  w.insert(w.end(), x.begin(), x.end());
  w.insert(w.end(), y.begin(), y.end());
  w.resize(w.size() + std::size_t(nx) * ny, 0);
  w[0] = uint16_t(w.size() * 2);
  return w;
}

struct MapCase {
  const char* label;
  Words words;
  bool valid;
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.label; }

Words WithWord(Words w, std::size_t i, uint16_t v) {
  w.at(i) = v;
  return w;
}

const Words k2x2 = MapOf(2, 2, 0, {10, 20}, {3, 5});

class MapTableTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapTableTest, ChecksTheTable) {
  // The test must read nothing beyond the table: a span over exactly its words lets the
  // sanitizers catch any such read.
  std::vector<uint16_t> exact(GetParam().words);
  EXPECT_EQ(fw::IsValidMapTable(std::span<const uint16_t>(exact.data(), exact.size())), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, MapTableTest,
    ::testing::Values(
        MapCase{"map_2x2", k2x2, true},
        MapCase{"odd_byte_size", WithWord(k2x2, 0, 35), true},
        MapCase{"byte_size_too_small", WithWord(k2x2, 0, 33), false},
        MapCase{"byte_size_too_large", WithWord(k2x2, 0, 36), false},
        MapCase{"x_axis_equal", MapOf(2, 2, 0, {10, 10}, {3, 5}), false},
        MapCase{"x_axis_equal_flag_1", MapOf(2, 2, 0x1, {10, 10}, {3, 5}), true},
        MapCase{"x_axis_equal_flag_4", MapOf(2, 2, 0x4, {10, 10}, {3, 5}), true},
        MapCase{"x_axis_equal_flag_2", MapOf(2, 2, 0x2, {10, 10}, {3, 5}), false},
        MapCase{"y_axis_falls", MapOf(2, 2, 0, {10, 20}, {5, 3}), false},
        MapCase{"y_axis_falls_flag_2", MapOf(2, 2, 0x2, {10, 20}, {5, 3}), true},
        MapCase{"y_axis_falls_flag_8", MapOf(2, 2, 0x8, {10, 20}, {5, 3}), true},
        MapCase{"y_axis_falls_flag_1", MapOf(2, 2, 0x1, {10, 20}, {5, 3}), false},
        MapCase{"axes_compare_unsigned", MapOf(2, 1, 0, {0x7FFF, 0x8000}, {1}), true},
        MapCase{"map_1x1", MapOf(1, 1, 0, {0}, {0}), true},
        MapCase{"nx_zero", WithWord(MapOf(1, 3, 0, {1}, {1, 2, 3}), 1, 0), false},
        MapCase{"ny_zero", WithWord(MapOf(3, 1, 0, {1, 2, 3}, {1}), 2, 0), false},
        // nx 0, ny 3: 9 + 0 + 3 words; it must fail on nx although the count would fit.
        MapCase{"nx_zero_count_fits", Words{24, 0, 3, 0, 0, 0, 0, 0, 0, 1, 2, 3}, false},
        MapCase{"ny_zero_count_fits", Words{24, 3, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}, false},
        // 65535 x 65535 counts 2^32 + 8 words: a 32-bit count would take these 8 words for it.
        MapCase{"count_that_wraps_in_32_bits", Words{16, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0}, false},
        MapCase{"huge_header_short_table",
                [] {
                  Words w(20, 0);
                  w[0] = 40;
                  w[1] = w[2] = 0xFFFF;
                  return w;
                }(),
                false},
        MapCase{"nx_too_large_for_count", WithWord(k2x2, 1, 3), false},
        MapCase{"empty", Words{}, false},
        MapCase{"only_size", Words{2}, false},
        MapCase{"header_only", Words{18, 1, 1, 0, 0, 0, 0, 0, 0}, false}),
    [](const ::testing::TestParamInfo<MapCase>& info) { return std::string(info.param.label); });

// Whether every axis value and cell a table announces can be read: its sizes alone.
struct SizeCase {
  const char* label;
  Words words;
  bool fits;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.label; }

class MapSizesTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MapSizesTest, TellsWhetherTheTableHoldsWhatItAnnounces) {
  std::vector<uint16_t> exact(GetParam().words);
  EXPECT_EQ(fw::MapSizesFit(std::span<const uint16_t>(exact.data(), exact.size())), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, MapSizesTest,
    ::testing::Values(
        SizeCase{"map_2x2", k2x2, true},
        // Neither the axes nor word 0 are examined.
        SizeCase{"y_axis_equal", MapOf(2, 2, 0, {10, 20}, {100, 100}), true},
        SizeCase{"byte_size_too_large", WithWord(k2x2, 0, 36), true},
        SizeCase{"no_lines", Words{24, 0, 3, 0, 0, 0, 0, 0, 0, 1, 2, 3}, true},
        SizeCase{"one_word_short", Words(k2x2.begin(), k2x2.end() - 1), false},
        SizeCase{"one_word_long", [] {
                   Words w = k2x2;
                   w.push_back(0);
                   return w;
                 }(), false},
        SizeCase{"header_only_announcing_a_cell", Words{18, 1, 1, 0, 0, 0, 0, 0, 0}, false},
        SizeCase{"count_that_wraps_in_32_bits", Words{16, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0}, false},
        SizeCase{"shorter_than_the_header", Words{16, 0, 0, 0, 0, 0, 0, 0}, false},
        SizeCase{"empty", Words{}, false}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.label); });

TEST(MapTableSizeTest, CountsInSixtyFourBits) {
  EXPECT_EQ(fw::MapTableWordCount(2, 2), 17u);
  EXPECT_EQ(fw::MapTableWordCount(65535, 65535), 9u + 65535u + 65535ull * 65536ull);
}

TEST(CmdMapTest, ViewsTheWordsOfAMap) {
  Words w = MapOf(2, 3, 0x4, {10, 20}, {1, 2, 3});
  for (std::size_t i = 0; i < 6; ++i) w[14 + i] = uint16_t(100 + i);
  w[8] = 0xFFFF;
  std::optional<fw::CmdMap> map = fw::CmdMap::FromWords(w);
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(map->byteSize, 40);
  EXPECT_EQ(map->nx, 2);
  EXPECT_EQ(map->ny, 3);
  EXPECT_EQ(map->axisFlags, 0x4);
  EXPECT_EQ(map->header[4], 0xFFFF);
  EXPECT_EQ(map->xAxis, (Words{10, 20}));
  EXPECT_EQ(map->yAxis, (Words{1, 2, 3}));
  EXPECT_EQ(map->values, (Words{100, 101, 102, 103, 104, 105}));
  EXPECT_EQ(map->ToWords(), w);

  // Words that do not hold the map they announce give no view.
  Words shorter(w.begin(), w.end() - 1);
  EXPECT_FALSE(fw::CmdMap::FromWords(shorter).has_value());
  EXPECT_FALSE(fw::CmdMap::FromWords(Words{18, 0, 0, 0, 0, 0, 0, 0, 0}).has_value());
}

}  // namespace
