// RUN, the check of the limiter table, SAV, VAL and CLS: what loads, what the report shows, the
// error mark, and what the save then meets.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "lim_fixture.h"

namespace limtest {
namespace {

const std::vector<std::string> kFormatRows{"MAPFOLIO MAJOR ERROR", "This Mapfolio cannot be used and cannot be saved:",
                                           "RPM limiter configuration not known by the ECU"};
const std::vector<std::string> kTypeRows{"Unknown limiter configuration type"};

TEST_F(LimTest, TheHandshakeRegistersTheModule) {
  host.ClearLog();
  plugin->Handshake("TQZLIM100");
  ASSERT_FALSE(host.Registrations().empty());
  EXPECT_EQ(host.Registrations().back().first, "TQZLIM");
}

TEST_F(LimTest, AValidTableLoadsWithItsReportHiddenAndItsMarkCleared) {
  Write(LimDocument{});
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_TRUE(ReportExists());
  EXPECT_FALSE(ReportShown());
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kTable), std::vector<int32_t>{0});
  host.ClearLog();
  EXPECT_FALSE(Save());
  EXPECT_TRUE(host.Calls().empty());
}

struct CheckCase {
  const char* what;
  std::function<void(LimDocument&)> draft;
  std::vector<std::string> rows;     // none: the report stays hidden
  std::vector<int32_t> marks;        // the ACT_SET_DATA_ERROR values sent on the table
  bool vetoed;
};

void Word1(LimDocument& d, uint16_t v) { d.table[1] = v; }

const CheckCase kChecks[] = {
    {"launch permission 0", [](LimDocument& d) { Word1(d, 0); }, {}, {0}, false},
    {"an unknown limiter type 2", [](LimDocument& d) { Word1(d, 2); }, kTypeRows, {1}, true},
    {"an unknown limiter type 0xFFFF", [](LimDocument& d) { Word1(d, 0xFFFF); }, kTypeRows, {1}, true},
    {"eight words", [](LimDocument& d) { d.table = {16, 1, 150, 6500, 4200, 350, 250, 1200}; }, kFormatRows, {1}, true},
    {"ten words", [](LimDocument& d) { d.table = {20, 1, 150, 6500, 4200, 350, 250, 1200, 1500, 7}; }, kFormatRows,
     {1}, true},
    // A wrong size ends the tests: the unknown type of the same table is not reported.
    {"ten words of an unknown type", [](LimDocument& d) { d.table = {20, 2, 0, 0, 0, 0, 0, 0, 0, 0}; }, kFormatRows,
     {1}, true},
    // A table that is not usable is not checked: nothing is marked, the save is allowed.
    {"flags 0", [](LimDocument& d) { d.tableFlags = 0; Word1(d, 2); }, {}, {}, false},
    // Present but not markable: the findings are shown, the mark left alone.
    {"flags 0x40000000 and type 2", [](LimDocument& d) { d.tableFlags = devhost::kFlagsPresent; Word1(d, 2); },
     kTypeRows, {}, true},
    {"flags 0x88000000 and type 2", [](LimDocument& d) { d.tableFlags = devhost::kFlagsMarkedStrict; Word1(d, 2); },
     kTypeRows, {1}, true},
    {"flags 0x40000000 and valid", [](LimDocument& d) { d.tableFlags = devhost::kFlagsPresent; }, {}, {0}, false},
};

class LimCheckTest : public LimTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(LimCheckTest, ReportsMarksAndJudgesTheSave) {
  const CheckCase& c = GetParam();
  LimDocument d;
  c.draft(d);
  Write(d);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(ReportShown(), !c.rows.empty());
  EXPECT_EQ(ReportRows(), c.rows);
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kTable), c.marks);
  host.ClearLog();
  EXPECT_EQ(Save(), c.vetoed);
  EXPECT_EQ(SentInts(fw::ACT_VETO_SAVE, ""), c.vetoed ? std::vector<int32_t>{-3} : std::vector<int32_t>{});
  // SAV shows the report by its content.
  EXPECT_EQ(ReportShown(), !c.rows.empty());
}

INSTANTIATE_TEST_SUITE_P(Tables, LimCheckTest, ::testing::ValuesIn(kChecks), CaseName);

TEST_F(LimTest, TheReportIsTitledWithTheMachine) {
  LimDocument d;
  d.table[1] = 2;
  Write(d);
  Run();
  ASSERT_TRUE(ReportShown());
  EXPECT_EQ(ReportTemplate(), 1009);
}

using FailedRunCase = strategytest::FailedRunCase<LimDocument>;
using strategytest::NoDraft;
using strategytest::NoFault;

const FailedRunCase kFailedRuns[] = {
    {"a descriptor of three words", [](LimDocument& d) { d.descriptor = {12, kTableId, 0}; }, NoFault, {}},
    {"a descriptor of one word", [](LimDocument& d) { d.descriptor = {4}; }, NoFault, {}},
    {"a descriptor whose table id names nothing", [](LimDocument& d) { d.descriptor = {8, 0x00019999}; }, NoFault, {}},
    {"an unreadable descriptor", NoDraft,
     [](devhost::Host& h) { h.Inject(Failing(fw::ACT_READ_DATA, kRunKey, false, 2)); }, {"Action canceled\nDll target error"}},
    {"an unreadable table", NoDraft,
     [](devhost::Host& h) { h.Inject(Failing(fw::ACT_READ_DATA, kTable, false, 1)); }, {"Action canceled\nDll data error"}},
};

class LimFailedRunTest : public LimTest, public ::testing::WithParamInterface<FailedRunCase> {};

TEST_P(LimFailedRunTest, ShowsTheMajorErrorAndRefusesSaveAndEdit) {
  RunFailing(GetParam(), kMajorError);
  EXPECT_FALSE(ReportExists());
  ExpectFailedRunRefusals(kMajorError, kActionKey);
}

INSTANTIATE_TEST_SUITE_P(Descriptors, LimFailedRunTest, ::testing::ValuesIn(kFailedRuns), CaseName);

TEST_F(LimTest, ASecondRunOfALoadedSettingDoesNothingAndARunAfterCloseReadsAgain) {
  devhost::Document& doc = Load(LimDocument{});
  Run();
  EXPECT_TRUE(host.Calls().empty());

  Verb("CLS", kLive, "ANOTHER_KEY");  // another key closes nothing
  Run();
  EXPECT_TRUE(host.Calls().empty());

  TableOf(doc)[1] = 2;
  Verb("CLS", kLive, kRunKey);
  EXPECT_FALSE(ReportExists());
  Run();
  EXPECT_EQ(ReportRows(), kTypeRows);
  EXPECT_TRUE(Save());
}

TEST_F(LimTest, CloseOfATableInErrorKeepsTheSaveRefused) {
  LimDocument d;
  d.table[1] = 2;
  Load(d);
  Verb("CLS", kLive, kRunKey);
  EXPECT_TRUE(Save());
  EXPECT_EQ(ReportRows(), devhost::Lines(kMajorError));
}

TEST_F(LimTest, SaveWithAnotherKeyDoesNothing) {
  LimDocument d;
  d.table[1] = 2;
  Load(d);
  EXPECT_FALSE(plugin->Save("SAVSETLIM", kLive, "ANOTHER_KEY"));
  EXPECT_TRUE(host.Calls().empty());
}

struct ChangeCase {
  const char* what;
  const char* datum;
  int32_t changeCount;
  uint16_t newType;
  std::vector<int32_t> marks;  // sent by the notice
  bool vetoed;                 // then, at SAV
};

const ChangeCase kChanges[] = {
    {"the table mended", kTable, 1, 1, {0}, false},
    {"the table spoiled", kTable, 1, 2, {1}, true},
    {"no change counted", kTable, 0, 2, {}, false},
    {"another datum", kRunKey, 1, 2, {}, false},
};

class LimChangeTest : public LimTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(LimChangeTest, ReadsTheTableAgainAndChecksIt) {
  const ChangeCase& c = GetParam();
  devhost::Document& doc = Load(LimDocument{});
  TableOf(doc)[1] = c.newType;
  doc.At(c.datum).changeCount = c.changeCount;
  Verb("VAL", kLive, c.datum);
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kTable), c.marks);
  EXPECT_EQ(Save(), c.vetoed);
}

INSTANTIATE_TEST_SUITE_P(Notices, LimChangeTest, ::testing::ValuesIn(kChanges), CaseName);

TEST_F(LimTest, VerbsOfAHandleWithoutSessionDoNothing) {
  Write(LimDocument{});
  for (const char* verb : {"CLS", "VAL", "DEB", "RST", "FEM", "ERR", "CON", "DEC", "TIM"}) Verb(verb, kLive, kRunKey);
  EXPECT_FALSE(Save());
  Verb("DEB", 1024, kActionKey);
  EXPECT_TRUE(host.Calls().empty());
}

}  // namespace
}  // namespace limtest
