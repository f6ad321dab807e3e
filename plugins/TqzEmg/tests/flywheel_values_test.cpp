// The flywheel description tables and header words that the check writes over the stale tables of
// a document without a live machine, for the kinds of reference mark.
#include <gtest/gtest.h>

#include <ostream>

#include "emg_fixture.h"
#include "fw/host_api.h"

namespace emgtest {
namespace {

// Words of a written table from `first` on.
struct WordsAt {
  const char* table;
  std::size_t first;
  std::vector<uint16_t> values;
};

// A 32-bit header word of TAB_CNFVLM, low half first.
struct LongAt {
  std::size_t word;
  uint32_t value;
};

struct Length {
  const char* table;
  std::size_t words;
};

struct FlywheelCase {
  const char* what;
  uint16_t word1;
  uint16_t markTooth;  // the phase on marks position marks tooth N
  Words cylinders;
  std::vector<WordsAt> words;
  std::vector<LongAt> longs;
  std::vector<Length> lengths;
};

void PrintTo(const FlywheelCase& c, std::ostream* os) { *os << c.what; }

const FlywheelCase kCases[] = {
    {"wheel_60_minus_2_on_4_cylinders",
     kWheel60Minus2,
     58,
     {6, 4, 0},
     {{kFlywheel, 2, {14648}},
      {kFlywheel, 5, {32768, 2185}},
      // Entries 0 and 1: the windows of teeth 88 to 115 and 89 to 0.
      {kSegments, 1, {44774, 45056}},
      // Teeth 56 to 58: 57 spans the gap of two missing teeth.
      {kAngles, 57, {30583, 31130, 32768}},
      // Positions 58 to 60: the two missing teeth and the tooth after the gap.
      {kPositions, 59, {8249, 16441, 24633}},
      {kPreviousTeeth, 58, {112, 112, 116}}},
     {{7, 3000000}, {9, 30000000}},
     {{kSegments, 118}, {kAngles, 117}, {kPositions, 121}, {kPreviousTeeth, 117}}},
    {"wheel_60_minus_2_on_6_cylinders",
     kWheel60Minus2,
     58,
     {6, 6, 0},
     {{kSegments, 1, {49894}}},
     {{9, 20000000}},
     {}},
    // A specific angle pairs the cylinders: four behave as two, a segment is a whole revolution.
    {"wheel_60_minus_2_on_4_cylinders_with_a_specific_angle",
     kWheel60Minus2,
     58,
     {6, 4, 8000},
     {},
     {{9, 60000000}},
     {}},
    {"wheel_36_all_the_same_teeth",
     kWheel36Same,
     36,
     {6, 4, 0},
     {{kFlywheel, 5, {0, 1820}},
      {kSegments, 1, {27278}},
      {kPositions, 1, {8263, 8192}},
      {kPreviousTeeth, 1, {142, 0}}},
     {{7, 1666666}},
     {{kSegments, 74}}},
    {"wheel_35_with_one_extra_tooth",
     kWheel35Extra,
     36,
     {6, 4, 0},
     {{kFlywheel, 5, {49152, 1872}}},
     {{7, 1714285}, {9, 30857169}},
     {{kPositions, 71}}},
    // 60 - 2 - 2: two gaps of two missing teeth, entered as 56 teeth, two references, 60 positions.
    // Teeth 27 and 55 span the gaps: tooth 28 comes 30 pitches after tooth 0.
    {"wheel_60_minus_2_minus_2",
     0x3C78,
     56,
     {6, 4, 0},
     {{kAngles, 28, {14746, 16384}}, {kPreviousTeeth, 29, {52, 56}}, {kPreviousTeeth, 57, {108, 112}}},
     {},
     {{kPositions, 121}, {kAngles, 113}}},
};

class FlywheelValuesTest : public EmgTest, public ::testing::WithParamInterface<FlywheelCase> {};

TEST_P(FlywheelValuesTest, TheCheckWritesTheDescriptionOfTheFlywheelOverStaleTables) {
  const FlywheelCase& c = GetParam();
  EmgDocument d = StaleWheel60Minus2();
  d.flywheel[1] = c.word1;
  d.flywheel[12] = c.markTooth;
  d.cylinders = c.cylinders;
  devhost::Document& doc = Write(d);
  Run();
  EXPECT_EQ(WrittenNames(),
            (std::vector<std::string>{kFlywheel, kSegments, kAngles, kPositions, kPreviousTeeth}));
  for (const WordsAt& w : c.words) {
    const Words table = TableOf(doc, w.table);
    ASSERT_GE(table.size(), w.first + w.values.size()) << w.table;
    EXPECT_EQ(Words(table.begin() + std::ptrdiff_t(w.first),
                    table.begin() + std::ptrdiff_t(w.first + w.values.size())),
              w.values)
        << w.table << " from word " << w.first;
  }
  const Words vlm = TableOf(doc, kFlywheel);
  ASSERT_EQ(vlm.size(), 17u);
  EXPECT_EQ(vlm[1], c.word1);
  for (const LongAt& l : c.longs) EXPECT_EQ(vlm[l.word] | uint32_t(vlm[l.word + 1]) << 16, l.value) << l.word;
  for (const Length& l : c.lengths) {
    const Words table = TableOf(doc, l.table);
    ASSERT_EQ(table.size(), l.words) << l.table;
    EXPECT_EQ(table[0], table.size() * 2) << l.table;
  }
  // Rewritten, the configuration is valid: nothing to report, the mark cleared, the save allowed.
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(ReportShown());
  EXPECT_EQ(MarksSent(kCylinders), std::vector<int32_t>{0});
  EXPECT_FALSE(Save());
}

INSTANTIATE_TEST_SUITE_P(Wheels, FlywheelValuesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace emgtest
