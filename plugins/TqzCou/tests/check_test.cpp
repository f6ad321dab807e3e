// The RUN of the deceleration cut-off plug-in: the descriptor and the user values, the check of
// the scale table with its report, mark and scale links, the check of the map's values, and what
// SAV, CLS, VAL and MAP do with both verdicts.
#include <gtest/gtest.h>

#include "cou_fixture.h"

namespace coutest {
namespace {

using strategytest::FailedRunCase;
using strategytest::NoDraft;
using strategytest::NoFault;
namespace step = plat::ui::test;

struct ScaleCase {
  const char* what;
  devhost::Words table;
  std::vector<std::string> rows;
  int32_t mark;  // the value sent last with the table's error mark
  int32_t vertical, horizontal;
};

class ScaleCheckTest : public CouTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleCheckTest, ReportsMarksAndLinksTheMapsInputs) {
  const ScaleCase& c = GetParam();
  Write(CouDocument{.scaleTable = c.table});
  Run();
  EXPECT_EQ(ReportRows(), c.rows);
  EXPECT_EQ(ReportShown(), !c.rows.empty());
  ASSERT_FALSE(MarksSent(kScaleTable).empty());
  EXPECT_EQ(MarksSent(kScaleTable).back(), c.mark);
  EXPECT_EQ(InputsSent(), (std::pair{std::vector<int32_t>{c.vertical}, std::vector<int32_t>{c.horizontal}}));
}

const ScaleCase kScaleCases[] = {
    {"a table naming V and no horizontal variable", ScaleTableOf(kVId, 0), {}, 0, kVId, -1},
    {"both variables", ScaleTableOf(kVId, kWId), {}, 0, kVId, kWId},
    {"no variable at all", ScaleTableOf(0, 0), {}, 0, -1, -1},
    {"a low word of 0 whatever its high word", {16, 2, 3, 5, 0, 3, 0, 7}, {}, 0, -1, -1},
    {"a wrong signature", {16, 2, 3, 6, Low(kVId), High(kVId), 0, 0xFFFF}, {kStructureUnknown}, 1, -1, -1},
    {"a vertical id without a name", ScaleTableOf(kUnnamedId, kWId), {kVerticalUnknown}, 1, -1, -1},
    {"a horizontal id without a name", ScaleTableOf(kVId, kUnnamedId), {kHorizontalUnknown}, 1, -1, -1},
    {"both ids without a name", ScaleTableOf(kUnnamedId, kUnnamedId), {kVerticalUnknown, kHorizontalUnknown}, 1,
     -1, -1},
    {"a short table", {14, 2, 3, 5, Low(kVId), High(kVId), 0}, devhost::Lines(kSizeUnknown), 1, -1, -1},
    {"a long table", {18, 2, 3, 5, Low(kVId), High(kVId), 0, 0xFFFF, 0}, devhost::Lines(kSizeUnknown), 1, -1, -1},
};
INSTANTIATE_TEST_SUITE_P(Cases, ScaleCheckTest, ::testing::ValuesIn(kScaleCases), CaseName);

TEST_F(CouTest, AFaultyTableIsReportedAndRefusesTheSave) {
  Load(CouDocument{.scaleTable = {16, 2, 3, 6, Low(kVId), High(kVId), 0, 0xFFFF}});
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportTemplate(), 1010);
  EXPECT_EQ(host.Doc(kLive).vetoes.size(), 1u);
}

TEST_F(CouTest, AGoodTableAndMapAllowTheSave) {
  Write(CouDocument{});
  Run();
  EXPECT_EQ(MarksSent(kMap), std::vector<int32_t>{0});
  EXPECT_FALSE(Save());
  EXPECT_FALSE(ReportShown());
}

struct MapCase {
  const char* what;
  devhost::Words map;
  int32_t rangeMin, rangeMax;
  bool inError;
};

class MapCheckTest : public CouTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapCheckTest, MarksTheMapAndRefusesTheSaveWithoutAReportRow) {
  const MapCase& c = GetParam();
  Write(CouDocument{.map = c.map, .rangeMin = c.rangeMin, .rangeMax = c.rangeMax});
  Run();
  EXPECT_EQ(MarksSent(kMap), std::vector<int32_t>{c.inError ? 1 : 0});
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_EQ(Save(), c.inError);
  EXPECT_FALSE(ReportShown());
}

const MapCase kMapCases[] = {
    {"values within the range", MapOf(1000), 0, 1000, false},
    {"a last value one above the range", MapOf(1001), 0, 1000, true},
    {"a value below the range", MapOf(400), 150, 1000, true},
    {"values compared unsigned", MapOf(0xFFFF), 0, 0xFFFF, false},
    {"a map that is not valid", {34, 2, 2, 0, 0, 0, 0, 0, 0, 20, 10, 1, 2, 100, 200, 300, 400}, 0, 1000, true},
    {"a map shorter than its header", {16, 0, 0, 0, 0, 0, 0, 0}, 0, 1000, true},
    {"a map with fewer words than its sizes", {32, 2, 2, 0, 0, 0, 0, 0, 0, 10, 20, 1, 2, 100, 200, 300}, 0, 1000,
     true},
};
INSTANTIATE_TEST_SUITE_P(Cases, MapCheckTest, ::testing::ValuesIn(kMapCases), CaseName);

TEST_F(CouTest, AMapWithoutTheRangeIsJudgedOnAWholeWord) {
  CouDocument d{.map = MapOf(0xFFFF)};
  Write(d);
  host.Inject(Failing(fw::ACT_DATA_RANGE, kMap));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Run();
  EXPECT_EQ(MarksSent(kMap), std::vector<int32_t>{0});
}

TEST_F(CouTest, AMapThatCannotBeUsedIsNotChecked) {
  Write(CouDocument{.map = MapOf(1001), .mapFlags = 0});
  Run();
  EXPECT_TRUE(MarksSent(kMap).empty());
  EXPECT_FALSE(Save());
}

TEST_F(CouTest, AMapChangeIsCheckedAtOnce) {
  devhost::Document& doc = Load(CouDocument{.map = MapOf(1001)});
  EXPECT_TRUE(Save());
  doc.At(kMap).value = MapOf(1000);
  doc.At(kMap).changeCount = 1;
  host.ClearLog();
  Verb("MAP", kLive, kMap);
  EXPECT_EQ(MarksSent(kMap), std::vector<int32_t>{0});
  EXPECT_FALSE(Save());
}

TEST_F(CouTest, AMapNoticeWithoutAChangeOrOfAnotherDatumIsIgnored) {
  devhost::Document& doc = Load(CouDocument{.map = MapOf(1001)});
  doc.At(kMap).value = MapOf(1000);
  doc.At(kMap).changeCount = 0;
  Verb("MAP", kLive, kMap);
  Verb("MAP", kLive, kScaleTable);
  EXPECT_TRUE(MarksSent(kMap).empty());
  EXPECT_TRUE(Save());
}

TEST_F(CouTest, AMapChangeIsCheckedWhileTheDialogIsOpen) {
  devhost::Document& doc = Load(CouDocument{.map = MapOf(1001)});
  InDialog({step::Host([&] {
              doc.At(kMap).value = MapOf(1000);
              doc.At(kMap).changeCount = 1;
              Verb("MAP", kLive, kMap);
              EXPECT_FALSE(Save());
            }),
            step::PressCancel()});
  Begin();
  EXPECT_EQ(MarksSent(kMap), std::vector<int32_t>{0});
}

TEST_F(CouTest, AChangedScaleTableIsCheckedAndLinkedAgain) {
  devhost::Document& doc = Load(CouDocument{});
  doc.At(kScaleTable).value = ScaleTableOf(kUnnamedId, 0);
  doc.At(kScaleTable).changeCount = 1;
  Verb("VAL", kLive, kScaleTable);
  EXPECT_EQ(ReportRows(), std::vector<std::string>{kVerticalUnknown});
  EXPECT_EQ(InputsSent(), (std::pair{std::vector<int32_t>{-1}, std::vector<int32_t>{-1}}));
}

TEST_F(CouTest, CloseMarksAFailedSettingWhenEitherCheckFailed) {
  for (bool mapFaulty : {false, true}) {
    Load(CouDocument{.scaleTable = mapFaulty ? ScaleTableOf(kVId, 0) : ScaleTableOf(kUnnamedId, 0),
                     .map = mapFaulty ? MapOf(1001) : MapOf(1)});
    Verb("CLS", kLive, kRunKey);
    // A closed failed setting answers SAV with the major error in its report.
    EXPECT_TRUE(Save()) << mapFaulty;
    EXPECT_EQ(ReportRows(), devhost::Lines(kMajorError)) << mapFaulty;
  }
}

TEST_F(CouTest, AMissingUserValueFailsTheRun) {
  ExpectBox(Boxed(kMajorError));
  Write(CouDocument{.withSzcMask = false});
  Run();
  ExpectFailedRunRefusals(kMajorError, kActionKey);
}

const FailedRunCase<CouDocument> kFailedRuns[] = {
    {"a descriptor of another size", [](CouDocument& d) { d.descriptor = {16, kScaleTableId, kMapId, 0}; }, NoFault,
     {}},
    {"a descriptor of two words", [](CouDocument& d) { d.descriptor = {8, kScaleTableId}; }, NoFault, {}},
    {"a scale table id without a name", [](CouDocument& d) { d.descriptor = {12, kUnnamedId, kMapId}; }, NoFault, {}},
    {"a map id without a name", [](CouDocument& d) { d.descriptor = {12, kScaleTableId, kUnnamedId}; }, NoFault, {}},
    {"an unreadable scale table", NoDraft,
     [](devhost::Host& h) { h.Inject(Failing(fw::ACT_READ_DATA, kScaleTable)); },
     {"Action canceled\nDll data error"}},
};

class FailedRunTest : public CouTest, public ::testing::WithParamInterface<FailedRunCase<CouDocument>> {};

TEST_P(FailedRunTest, ShowsTheMajorErrorAndRefusesTheSave) {
  RunFailing(GetParam(), kMajorError);
  ExpectFailedRunRefusals(kMajorError, kActionKey);
}
INSTANTIATE_TEST_SUITE_P(Cases, FailedRunTest, ::testing::ValuesIn(kFailedRuns), CaseName);

}  // namespace
}  // namespace coutest
