// The homogeneity control of the potentiometer items: the shape and values of each calibration
// table, its error mark by its flags, the report's sections, the save, and the check again after a
// table changed.
#include <gtest/gtest.h>

#include "cal_fixture.h"
#include "fw/host_api.h"

namespace caltest {
namespace {

using Words = std::vector<uint16_t>;

// The middle one of three items; the other two are valid.
constexpr std::size_t kJudged = 1;

struct ItemCase {
  const char* what;
  Words table;
  int32_t flags;
  const char* finding;           // the report's row under the item's heading; none when null
  std::vector<int32_t> marks;    // the ACT_SET_DATA_ERROR values sent for the item's table
  bool saveRefused;
};

Words Map3x1() { return {32, 3, 1, 0, 0, 0, 0, 0, 0, 10, 20, 30, 100, 0, 500, 1000}; }
Words Map2x1() { return {28, 2, 1, 0, 0, 0, 0, 0, 0, 10, 20, 100, 0, 1000}; }
Words FallingPoints(uint16_t axisFlags) { return {28, 1, 2, axisFlags, 0, 0, 0, 0, 0, 500, 900, 100, 1000, 0}; }

const ItemCase kItemCases[] = {
    {"values 1000 then 0", PotMap(1000, 0), devhost::kFlagsMarked, nullptr, {0}, false},
    {"values 0 then 1000", PotMap(0, 1000), devhost::kFlagsMarked, nullptr, {0}, false},
    {"a valid table of a present datum", PotMap(1000, 0), devhost::kFlagsPresent, nullptr, {0}, false},
    {"a valid table of a strictly marked datum", PotMap(1000, 0), devhost::kFlagsMarkedStrict, nullptr, {0}, false},
    {"values 0 then 999", PotMap(0, 999), devhost::kFlagsMarked, kWrongValues, {1}, true},
    {"values 1000 then 1000", PotMap(1000, 1000), devhost::kFlagsMarked, kWrongValues, {1}, true},
    {"wrong values of a strictly marked datum", PotMap(0, 999), devhost::kFlagsMarkedStrict, kWrongValues, {1}, true},
    {"wrong values of a present datum", PotMap(0, 999), devhost::kFlagsPresent, kWrongValues, {}, true},
    {"a 3x1 map", Map3x1(), devhost::kFlagsMarked, kStructureNotKnown, {1}, true},
    {"a 2x1 map of 14 words", Map2x1(), devhost::kFlagsMarked, kStructureNotKnown, {1}, true},
    {"a table of 8 words", {16, 1, 2, 0, 0, 0, 0, 0}, devhost::kFlagsMarked, kStructureNotKnown, {1}, true},
    {"falling points", FallingPoints(0), devhost::kFlagsMarked, kStructureNotKnown, {1}, true},
    {"falling points the axis flags allow", FallingPoints(0x2), devhost::kFlagsMarked, nullptr, {0}, false},
    {"an unknown structure of a present datum", Map3x1(), devhost::kFlagsPresent, kStructureNotKnown, {}, true},
    {"wrong values of a datum not to judge", PotMap(0, 999), devhost::kFlagsPlain, nullptr, {}, false},
    {"an unknown structure of a datum not to judge", Map3x1(), devhost::kFlagsPlain, nullptr, {}, false},
};

void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.what; }

class CalItemCheckTest : public CalTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(CalItemCheckTest, JudgesTheItemMarksItsTableAndDecidesTheSave) {
  const ItemCase& c = GetParam();
  CalDocument draft(3);
  draft.itemTables[kJudged] = c.table;
  devhost::Document& doc = Write(draft);
  doc.At(ItemTable(kJudged)).flags = c.flags;
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(MarksSent(ItemTable(kJudged)), c.marks);
  for (std::size_t i : {std::size_t(0), std::size_t(2)})
    EXPECT_EQ(MarksSent(ItemTable(i)), std::vector<int32_t>{0}) << i;
  if (c.finding) {
    EXPECT_TRUE(ReportShown());
    EXPECT_EQ(ReportRows(), (std::vector<std::string>{ItemHeading(kJudged), c.finding, ""}));
  } else {
    EXPECT_FALSE(ReportShown());
  }
  EXPECT_EQ(Save(), c.saveRefused);
  EXPECT_EQ(doc.vetoes.size(), c.saveRefused ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalItemCheckTest, ::testing::ValuesIn(kItemCases), [](const auto& info) {
  std::string name;
  for (char ch : std::string(info.param.what)) name += std::isalnum(uint8_t(ch)) ? ch : '_';
  return name;
});

TEST_F(CalTest, EveryInvalidItemHasItsOwnSectionInItemOrder) {
  CalDocument draft(3);
  draft.itemTables[0] = PotMap(0, 999);
  draft.itemTables[2] = Map3x1();
  Write(draft);
  Run();
  EXPECT_EQ(ReportRows(),
            (std::vector<std::string>{ItemHeading(0), kWrongValues, "", ItemHeading(2), kStructureNotKnown, ""}));
}

class CalItemChangeTest : public CalTest {
 protected:
  // Three items, the middle one with wrong values, loaded.
  devhost::Document& LoadedWithWrongValues() {
    CalDocument draft(3);
    draft.itemTables[kJudged] = PotMap(0, 999);
    devhost::Document& doc = Write(draft);
    Loaded();
    return doc;
  }
};

TEST_F(CalItemChangeTest, TheCorrectedItemClearsItsMarkAndHidesTheReport) {
  devhost::Document& doc = LoadedWithWrongValues();
  ASSERT_TRUE(doc.At(ItemTable(kJudged)).errorMark);
  ASSERT_TRUE(ReportShown());
  doc.At(ItemTable(kJudged)).value = PotMap(1000, 0);
  doc.At(ItemTable(kJudged)).changeCount = 1;
  Verb("VAL", ItemTable(kJudged));
  EXPECT_EQ(MarksSent(ItemTable(kJudged)), std::vector<int32_t>{0});
  EXPECT_FALSE(doc.At(ItemTable(kJudged)).errorMark);
  EXPECT_FALSE(ReportShown());
  EXPECT_FALSE(Save());
}

TEST_F(CalItemChangeTest, AnItemThatBreaksGetsItsSection) {
  CalDocument draft(2);
  devhost::Document& doc = Write(draft);
  Loaded();
  doc.At(ItemTable(0)).value = Map3x1();
  Verb("VAL", ItemTable(0));
  EXPECT_TRUE(doc.At(ItemTable(0)).errorMark);
  EXPECT_EQ(ReportRows(), (std::vector<std::string>{ItemHeading(0), kStructureNotKnown, ""}));
  EXPECT_TRUE(Save());
}

TEST_F(CalItemChangeTest, NoChangeCountOrANameThatIsNoItemTableDoesNothing) {
  devhost::Document& doc = LoadedWithWrongValues();
  doc.At(ItemTable(kJudged)).value = PotMap(1000, 0);
  doc.At(ItemTable(kJudged)).changeCount = 0;
  Verb("VAL", ItemTable(kJudged));
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR), 0u);
  for (const std::string& name : {std::string(kSensorTable), ItemInput(kJudged), std::string("MAP_OTHER"), std::string()})
    Verb("VAL", name);
  EXPECT_EQ(CallCount(fw::ACT_CHANGE_COUNT), 1u);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
  EXPECT_TRUE(ReportShown());
  EXPECT_TRUE(Save());
}

TEST_F(CalItemChangeTest, AnItemTableThatCannotBeReadAgainKeepsItsStateAfterItsBox) {
  devhost::Document& doc = LoadedWithWrongValues();
  doc.At(ItemTable(kJudged)).value = PotMap(1000, 0);
  host.Inject(Failing(fw::ACT_READ_DATA, ItemTable(kJudged)));
  ExpectBox(Boxed(kDataError));
  Verb("VAL", ItemTable(kJudged));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kDataError)});
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR), 0u);
  EXPECT_TRUE(ReportShown());
  EXPECT_TRUE(Save());
}

TEST_F(CalItemChangeTest, AFailedMarkShowsItsBoxAndTheNextItemIsStillChecked) {
  CalDocument draft(2);
  draft.itemTables[0] = PotMap(0, 999);
  draft.itemTables[1] = PotMap(0, 999);
  devhost::Document& doc = Write(draft);
  host.Inject(Failing(fw::ACT_SET_DATA_ERROR, ItemTable(0)));
  ExpectBox(Boxed(kDataError));
  Run();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kDataError)});
  EXPECT_TRUE(doc.At(ItemTable(1)).errorMark);
  EXPECT_EQ(ReportRows(),
            (std::vector<std::string>{ItemHeading(0), kWrongValues, "", ItemHeading(1), kWrongValues, ""}));
}

}  // namespace
}  // namespace caltest
