// The knock table's check on a four-cylinder engine: the report's rows, the error mark, the save,
// and what the check leaves alone (a table the host does not check, an unknown cylinder count).
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "knk_fixture.h"

namespace knktest {
namespace {

// Words of the knock table set to new values, in order.
using Edits = std::vector<std::pair<std::size_t, uint16_t>>;

struct KnockCase {
  const char* what;
  Edits edits;
  std::vector<std::string> rows;
  int32_t state;  // 1 valid, 0 findings, -1 unknown format
};

void PrintTo(const KnockCase& c, std::ostream* os) { *os << c.what; }

constexpr uint16_t kBad = 0;  // out of range for every word but the sensor-2 mask

const KnockCase kKnockCases[] = {
    {"a valid table", {}, {}, 1},
    {"a window start of 1365", {{2, 1365}}, {}, 1},
    {"a window start of 1366", {{2, 1366}}, {kWindowStart}, 0},
    {"a frequency of 2048", {{11, 2048}}, {}, 1},
    {"a frequency of 40960", {{11, 40960}}, {}, 1},
    {"a frequency of 2047", {{11, 2047}}, {kFrequency}, 0},
    {"a frequency of 40961", {{11, 40961}}, {kFrequency}, 0},
    {"coefficients at both limits", {{3, 0x6000}, {6, 0xC000}}, {}, 1},
    {"two present coefficients out of range", {{3, 0x5FFF}, {5, 0xC001}}, {kCoefficient}, 0},
    {"the absent cylinders' coefficients out of range", {{7, kBad}, {8, kBad}, {9, 0xFFFF}, {10, kBad}}, {}, 1},
    {"sensor 2 on every present cylinder", {{12, 15}}, {}, 1},
    {"sensor 2 on an absent cylinder", {{12, 16}}, {kSensor2Cylinders}, 0},
    {"a fault reaction without threshold", {{1, 0x8000}, {2, 2000}, {11, kBad}, {3, kBad}, {12, 0xFF}},
     {kFaultWithoutDetection}, 0},
    {"a fault reaction with a threshold", {{1, 0x8014}}, {}, 1},
    {"no detection with every other word out of range",
     {{1, 0}, {2, 2000}, {3, kBad}, {4, kBad}, {5, kBad}, {6, kBad}, {11, kBad}, {12, 0xFF}}, {}, 1},
    {"every finding at once, each once and in order", {{2, 1366}, {11, kBad}, {3, kBad}, {4, kBad}, {12, 0xFF}},
     {kWindowStart, kFrequency, kCoefficient, kSensor2Cylinders}, 0},
};

class KnockCheckTest : public KnkTest, public ::testing::WithParamInterface<KnockCase> {};

TEST_P(KnockCheckTest, ReportsMarksAndVetoesAsTheTableIs) {
  KnkDocument d;
  for (const auto& [word, value] : GetParam().edits) d.knockTable.at(word) = value;
  Write(d);
  Run();
  const bool valid = GetParam().state == 1;
  EXPECT_EQ(ReportRows(kKnockReport), GetParam().rows);
  EXPECT_EQ(ReportShown(kKnockReport), !valid);
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kKnockTable), (std::vector<int32_t>{valid ? 0 : 1}));
  EXPECT_EQ(Doc().At(kKnockTable).errorMark, !valid);
  const bool active = valid && d.knockTable[1] != 0;
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, kDetectionActive), (std::vector<int32_t>{active ? 1 : 0}));
  EXPECT_EQ(Save(), !valid);
}

INSTANTIATE_TEST_SUITE_P(FourCylinders, KnockCheckTest, ::testing::ValuesIn(kKnockCases));

struct SizeCase {
  const char* what;
  devhost::Words table;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.what; }

class KnockSizeTest : public KnkTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(KnockSizeTest, ATableOfAnotherSizeIsNotKnownByTheMachine) {
  KnkDocument d;
  d.knockTable = GetParam().table;
  Write(d);
  Run();
  EXPECT_EQ(ReportRows(kKnockReport), Lines(kNotKnown));
  EXPECT_TRUE(ReportShown(kKnockReport));
  EXPECT_TRUE(Doc().At(kKnockTable).errorMark);
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, kDetectionActive), (std::vector<int32_t>{0}));
  EXPECT_TRUE(Save());
}

devhost::Words Resized(std::size_t words) {
  devhost::Words t = ValidKnockTable();
  t.resize(words, 0x8000);
  t[0] = uint16_t(words * 2);
  return t;
}

INSTANTIATE_TEST_SUITE_P(Sizes, KnockSizeTest,
                         ::testing::Values(SizeCase{"12 words", Resized(12)}, SizeCase{"14 words", Resized(14)},
                                           SizeCase{"one word", devhost::Words{2}}));

TEST_F(KnkTest, AFaultyTableThatIsPresentButNotMarkedIsReportedAndVetoedWithoutAMark) {
  KnkDocument d;
  d.knockTable[2] = 1366;
  Write(d).At(kKnockTable).flags = devhost::kFlagsPresent;
  Run();
  EXPECT_EQ(ReportRows(kKnockReport), (std::vector<std::string>{kWindowStart}));
  EXPECT_TRUE(SentInts(fw::ACT_SET_DATA_ERROR, kKnockTable).empty());
  EXPECT_TRUE(Save());
}

TEST_F(KnkTest, ATableMarkedOnlyWhenLenientIsMarked) {
  KnkDocument d;
  d.knockTable[2] = 1366;
  Write(d).At(kKnockTable).flags = devhost::kFlagsMarkedStrict;
  Run();
  EXPECT_TRUE(Doc().At(kKnockTable).errorMark);
}

TEST_F(KnkTest, ATableTheHostDoesNotCheckIsNotExaminedAndTheSaveIsAllowed) {
  KnkDocument d;
  d.knockTable = Resized(12);
  Write(d).At(kKnockTable).flags = devhost::kFlagsPlain;
  Run();
  EXPECT_TRUE(ReportRows(kKnockReport).empty());
  EXPECT_TRUE(SentInts(fw::ACT_SET_DATA_ERROR, kKnockTable).empty());
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, kDetectionActive), (std::vector<int32_t>{0}));
  // Nor is the map, before the knock table ever was.
  EXPECT_TRUE(SentInts(fw::ACT_SET_DATA_ERROR, kCorrectionMap).empty());
  EXPECT_FALSE(Save());
}

struct UnknownCountCase {
  const char* what;
  devhost::Words cylinderTable;
};

void PrintTo(const UnknownCountCase& c, std::ostream* os) { *os << c.what; }

class UnknownCountTest : public KnkTest, public ::testing::WithParamInterface<UnknownCountCase> {};

TEST_P(UnknownCountTest, NeitherPassesNorFailsTheTableAndKeepsTheDetectionOff) {
  KnkDocument d;
  d.cylinderTable = GetParam().cylinderTable;
  d.knockTable[2] = 2000;
  d.correctionMap = MapDraft{1, 131}.Words();
  Write(d);
  Run();
  EXPECT_TRUE(ReportRows(kKnockReport).empty());
  EXPECT_TRUE(SentInts(fw::ACT_SET_DATA_ERROR, kKnockTable).empty());
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, kDetectionActive), (std::vector<int32_t>{0}));
  for (const auto& [name, on] : Sent(fw::ACT_ENABLE_DATA)) EXPECT_EQ(on, 0) << name;
  // The map waits for a knock table that has been examined.
  EXPECT_TRUE(ReportRows(kMapReport).empty());
  EXPECT_EQ(CallCount(fw::ACT_MAP_RESHAPE), 0u);
  EXPECT_FALSE(Save());
}

INSTANTIATE_TEST_SUITE_P(Tables, UnknownCountTest,
                         ::testing::Values(UnknownCountCase{"seven cylinders", {6, 7, 0}},
                                           UnknownCountCase{"no cylinder", {6, 0, 0}},
                                           UnknownCountCase{"ten cylinders", {6, 10, 0}},
                                           UnknownCountCase{"a table of four words", {8, 4, 0, 0}}));

TEST_F(KnkTest, ACylinderTableThatCannotBeReadLeavesTheCountUnknown) {
  KnkDocument d;
  d.knockTable[2] = 2000;
  Write(d);
  host.Inject(Failing(fw::ACT_READ_DATA, kCylinderTable));
  ExpectBox(Boxed(kDataError));
  Run();
  EXPECT_TRUE(ReportRows(kKnockReport).empty());
  EXPECT_FALSE(Save());
}

// Per cylinder count: its bit in the script's CN0, the last present cylinder's coefficient and the
// first absent cylinder on sensor 2.
struct CountCase {
  uint16_t count;
  int32_t bit;
};

class CylinderCountTest : public KnkTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CylinderCountTest, TheCountGivesTheScriptsBitAndThePresentCylinders) {
  const CountCase c = GetParam();
  KnkDocument d;
  d.cylinderTable[1] = c.count;
  d.script = "CN0=" + std::to_string(c.bit) + " DAT=" + kFourCylVariable + " CN0=" + std::to_string(0x7F & ~c.bit) +
             " DAT=" + kOneCylVariable + " ";
  d.knockTable[12] = uint16_t((1u << c.count) - 1);
  Write(d);
  Run();
  EXPECT_TRUE(ReportRows(kKnockReport).empty());
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kFourCylVariable), (std::vector<int32_t>{1}));
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kOneCylVariable), (std::vector<int32_t>{0}));
  // Every cylinder on sensor 2: sensor 1 has nothing to measure.
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kSensor1), (std::vector<int32_t>{0}));

  WordsOf(Doc(), kKnockTable)[12] = uint16_t(1u << c.count);
  WordsOf(Doc(), kKnockTable)[2 + c.count] = 0x5FFF;
  Verb("VALSET", kKnockTable);
  EXPECT_EQ(ReportRows(kKnockReport), (std::vector<std::string>{kCoefficient, kSensor2Cylinders}));
}

INSTANTIATE_TEST_SUITE_P(Counts, CylinderCountTest,
                         ::testing::Values(CountCase{1, 1}, CountCase{2, 2}, CountCase{3, 4}, CountCase{4, 8},
                                           CountCase{5, 16}, CountCase{6, 32}, CountCase{8, 64}));

}  // namespace
}  // namespace knktest
