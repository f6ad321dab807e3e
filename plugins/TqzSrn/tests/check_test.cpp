// The check of each sensor: its report item, its error mark, the code datum the other plug-ins
// read and the save veto; which data are checked at all, and the change notices that check again.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "srn_fixture.h"

namespace srntest {
namespace {

using Rows = std::vector<std::string>;

const Rows kUnknownStructureRows{"MAPFOLIO MAJOR ERROR", "This Mapfolio cannot be used and cannot be saved:",
                                 "Unknown sensor configuration structure"};

struct KindCase {
  const char* what;
  devhost::Words config;
  int32_t allowed;
  Rows findings;  // the speed sensor's rows under its heading
  int32_t code;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.what; }

class SensorCheckTest : public SrnTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SensorCheckTest, ReportsMarksAndCodesTheSensor) {
  const KindCase& c = GetParam();
  SrnDocument draft;
  draft.sensors[0].config = c.config;
  draft.sensors[0].allowed = c.allowed;
  devhost::Document& doc = Write(draft);
  doc.At(kSpeedConfig).errorMark = c.findings.empty();  // the check must change it
  Run();
  const bool failed = !c.findings.empty();
  Rows rows;
  if (failed) {
    rows.push_back("ENGINE SPEED SENSOR CONFIGURATION");
    rows.insert(rows.end(), c.findings.begin(), c.findings.end());
    rows.push_back("");
  }
  EXPECT_EQ(ReportRows(), rows);
  EXPECT_EQ(ReportShown(), failed);
  EXPECT_EQ(WrittenInts(kSpeedCode), std::vector<int32_t>{c.code});
  EXPECT_EQ(doc.At(kSpeedCode).value, devhost::Value(c.code));
  EXPECT_EQ(MarksSent(kSpeedConfig), std::vector<int32_t>{failed ? 1 : 0});
  EXPECT_EQ(doc.At(kSpeedConfig).errorMark, failed);
  EXPECT_EQ(Save(), failed);
  // The phase sensor passed: its code says inductive.
  EXPECT_EQ(WrittenInts(kPhaseCode), std::vector<int32_t>{0});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SensorCheckTest,
    ::testing::Values(KindCase{"InductiveAllowed", {4, 1}, 1, {}, 0},
                      KindCase{"HallAmongBoth", {4, 2}, 3, {}, 1},
                      KindCase{"InductiveAmongBoth", {4, 1}, 3, {}, 0},
                      KindCase{"BothSelected", {4, 3}, 3, {kManyKinds}, kCodeFailed},
                      KindCase{"BothSelectedOneAllowed", {4, 3}, 1, {kKindNotKnown, kManyKinds}, kCodeFailed},
                      KindCase{"InductiveNotAllowed", {4, 1}, 2, {kKindNotKnown}, kCodeFailed},
                      KindCase{"AnotherBitOnly", {4, 4}, 3, {kKindNotKnown, kNoKind}, kCodeFailed},
                      KindCase{"AnotherBitBesideAKind", {4, 5}, 3, {kKindNotKnown}, kCodeFailed},
                      KindCase{"NoneSelected", {4, 0}, 3, {kNoKind}, kCodeFailed},
                      KindCase{"SixBytes", {6, 1, 0}, 3, kUnknownStructureRows, kCodeFailed},
                      KindCase{"OnlyTheSizeWord", {2}, 3, kUnknownStructureRows, kCodeFailed},
                      KindCase{"HighHalfOfTheAllowedKindsNotRead", {4, 2}, 0x00010001, {kKindNotKnown},
                               kCodeFailed}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.what); });

struct ClassCase {
  const char* what;
  int32_t flags;
  bool exists;   // ACT_DATA_ID answers for the configuration datum
  bool checked;  // reported and vetoing
  bool marked;
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.what; }

class DataClassTest : public SrnTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(DataClassTest, DecidesWhetherAFaultySensorIsCheckedAndMarked) {
  const ClassCase& c = GetParam();
  SrnDocument draft;
  draft.sensors[0].config = {4, 0};
  draft.sensors[0].flags = c.flags;
  Write(draft);
  if (!c.exists) host.Inject(Failing(fw::ACT_DATA_ID, kSpeedConfig));
  Run();
  EXPECT_EQ(ReportRows(), c.checked ? (Rows{"ENGINE SPEED SENSOR CONFIGURATION", kNoKind, ""}) : Rows{});
  EXPECT_EQ(WrittenInts(kSpeedCode), std::vector<int32_t>{kCodeFailed});
  EXPECT_EQ(MarksSent(kSpeedConfig), c.marked ? std::vector<int32_t>{1} : std::vector<int32_t>{});
  EXPECT_EQ(Save(), c.checked);
  EXPECT_TRUE(BoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Classes, DataClassTest,
    ::testing::Values(ClassCase{"Marked", devhost::kFlagsMarked, true, true, true},
                      ClassCase{"MarkedWhenLenient", devhost::kFlagsMarkedStrict, true, true, true},
                      ClassCase{"PresentNeverMarked", devhost::kFlagsPresent, true, true, false},
                      ClassCase{"NotReceived", devhost::kFlagsPlain, true, false, false},
                      ClassCase{"Missing", devhost::kFlagsMarked, false, false, false}),
    [](const ::testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.what); });

TEST_F(SrnTest, APassingSensorOfAnyCheckedClassHasItsMarkCleared) {
  SrnDocument draft;
  draft.sensors[0].flags = devhost::kFlagsPresent;
  Write(draft);
  Run();
  EXPECT_EQ(MarksSent(kSpeedConfig), std::vector<int32_t>{0});
}

TEST_F(SrnTest, AFailedCodeWriteShowsItsBoxAndTheCheckGoesOn) {
  SrnDocument draft;
  draft.sensors[1].config = {4, 0};
  Write(draft);
  host.Inject(Failing(fw::ACT_WRITE_DATA, kSpeedCode, true, 1));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Run();
  EXPECT_EQ(ReportRows(), (Rows{"PHASE SENSOR CONFIGURATION", kNoKind, ""}));
  EXPECT_EQ(WrittenInts(kPhaseCode), std::vector<int32_t>{kCodeFailed});
}

TEST_F(SrnTest, AChangeOfASensorChecksThatSensorAlone) {
  devhost::Document& doc = Loaded();
  doc.At(kPhaseConfig).value = devhost::Words{4, 3};
  Changed(doc, kPhaseConfig);
  EXPECT_EQ(ReportRows(), (Rows{"PHASE SENSOR CONFIGURATION", kManyKinds, ""}));
  EXPECT_EQ(WrittenInts(kPhaseCode), std::vector<int32_t>{kCodeFailed});
  EXPECT_TRUE(WrittenInts(kSpeedCode).empty());
  EXPECT_TRUE(Save());
  doc.At(kPhaseConfig).value = devhost::Words{4, 2};
  Changed(doc, kPhaseConfig);
  EXPECT_EQ(ReportRows(), Rows{});
  EXPECT_FALSE(ReportShown());
  EXPECT_FALSE(Save());
}

TEST_F(SrnTest, ChangesThatAreNoSensorsOrNoNewValueAreNotRead) {
  devhost::Document& doc = Loaded();
  doc.At(kSpeedConfig).value = devhost::Words{4, 0};
  Changed(doc, kSpeedCode);           // the code datum is the plug-in's own
  Verb("VAL", kLive, "ENGINE_RPMMES_0");
  doc.At(kSpeedConfig).changeCount = 0;
  Verb("VAL", kLive, kSpeedConfig);   // nothing new
  EXPECT_TRUE(host.CallsOf(fw::ACT_READ_DATA).empty());
  EXPECT_TRUE(ReportRows().empty());
}

TEST_F(SrnTest, AChangedSensorThatCannotBeReadKeepsItsLastCheck) {
  devhost::Document& doc = Loaded();
  host.Inject(Failing(fw::ACT_READ_DATA, kSpeedConfig, true, 1));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  doc.At(kSpeedConfig).value = devhost::Words{4, 0};
  Changed(doc, kSpeedConfig);
  EXPECT_TRUE(WrittenInts(kSpeedCode).empty());
  EXPECT_FALSE(Save());
}

TEST_F(SrnTest, SaveShowsAReportThePersonClosedAgain) {
  SrnDocument draft;
  draft.sensors[0].config = {4, 0};
  Loaded(draft);
  plat::ui::Wnd* report = plat::ui::test::Desktop::FindByTitle(kReportTitle);
  ASSERT_NE(report, nullptr);
  report->Show(false);
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown());
}

}  // namespace
}  // namespace srntest
