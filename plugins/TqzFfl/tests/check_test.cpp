// RUN, the check of the consumption table with the repair of its activation word and the
// switching of the two consumption data, SAV, and the change notices of the table.
#include <gtest/gtest.h>

#include <functional>

#include "ffl_fixture.h"

namespace ffltest {
namespace {

using FailedRunCase = strategytest::FailedRunCase<FflDocument>;
using strategytest::NoDraft;
using strategytest::NoFault;

TEST_F(FflTest, TheHandshakeRegistersTheModule) { ExpectHandshakeRegisters(); }

struct CheckCase {
  const char* what;
  std::function<void(FflDocument&)> draft;
  std::vector<std::string> rows;
  std::vector<int32_t> marks;       // ACT_SET_DATA_ERROR sent for the table
  int32_t active;                   // ACT_ENABLE_DATA sent for each consumption datum
  bool vetoed;
  std::vector<devhost::Words> written;
};

const CheckCase kChecks[] = {
    {"an active calculation reset by V", NoDraft, {}, {0}, 1, false, {}},
    {"an inactive calculation", [](FflDocument& d) { d.table[7] = 0; }, {}, {0}, 0, false, {}},
    {"an activation word of 3 is rewritten as 1", [](FflDocument& d) { d.table[7] = 3; }, {}, {0}, 1, false,
     {{16, 1, 2, Low(kVariableId), High(kVariableId), 10, 20, 1}}},
    {"limits at the range ends", [](FflDocument& d) { d.table = {16, 1, 2, Low(kVariableId), High(kVariableId), 0, 100, 1}; },
     {}, {0}, 1, false, {}},
    {"a minimum equal to the maximum", [](FflDocument& d) { d.table[5] = d.table[6] = 40; }, {}, {0}, 1, false, {}},
    {"a minimum above the maximum",
     [](FflDocument& d) {
       d.table[5] = 30;
       d.table[6] = 20;
     },
     {kLimitsWrong}, {1}, 0, true, {}},
    {"a maximum above the range", [](FflDocument& d) { d.table[6] = 101; }, {kLimitsWrong}, {1}, 0, true, {}},
    {"a minimum below the range", [](FflDocument& d) { d.rangeMin = 11; }, {kLimitsWrong}, {1}, 0, true, {}},
    {"a wrong signature",
     [](FflDocument& d) {
       d.table[1] = 1;
       d.table[2] = 3;
     },
     {kStructureUnknown}, {1}, 0, true, {}},
    {"a reset variable without a name",
     [](FflDocument& d) {
       d.table[3] = Low(kUnnamedId);
       d.table[4] = High(kUnnamedId);
     },
     {kVariableUnknown}, {1}, 0, true, {}},
    {"no reset variable and an activation word of 2",
     [](FflDocument& d) { d.table = {16, 1, 2, 0, 0xFFFF, 0, 0, 2}; }, {}, {0}, 0, false, {}},
    {"no reset variable and limits outside any range",
     [](FflDocument& d) { d.table = {16, 1, 2, 0, 0xFFFF, 500, 3, 1}; }, {}, {0}, 1, false, {}},
    {"a table of seven words", [](FflDocument& d) { d.table = {14, 1, 2, 0, 0xFFFF, 0, 0}; },
     devhost::Lines(kFormatNotKnown), {1}, 0, true, {}},
    {"a table of nine words", [](FflDocument& d) { d.table = {18, 1, 2, 0, 0xFFFF, 0, 0, 1, 0}; },
     devhost::Lines(kFormatNotKnown),
     {1}, 0, true, {}},
    {"a table not received", [](FflDocument& d) { d.tableFlags = 0; }, {}, {}, 0, false, {}},
    {"a table present but not markable",
     [](FflDocument& d) {
       d.tableFlags = devhost::kFlagsPresent;
       d.table[6] = 101;
     },
     {kLimitsWrong}, {}, 0, true, {}},
};

class FflCheckTest : public FflTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(FflCheckTest, ReportsMarksSwitchesAndJudgesTheSave) {
  const CheckCase& c = GetParam();
  FflDocument d;
  c.draft(d);
  Write(d);
  Run();
  ExpectCheckReport(c.rows, 1009);
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kTable), c.marks);
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kActive1), std::vector<int32_t>{c.active});
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kActive2), std::vector<int32_t>{c.active});
  EXPECT_EQ(WrittenTables(), c.written);
  EXPECT_EQ(Save(), c.vetoed);
}

INSTANTIATE_TEST_SUITE_P(Documents, FflCheckTest, ::testing::ValuesIn(kChecks), CaseName);

TEST_F(FflTest, TheFirstConsumptionDatumIsSwitchedBeforeTheSecond) {
  Write(FflDocument{});
  Run();
  std::vector<std::string> order;
  for (const auto& c : host.CallsOf(fw::ACT_ENABLE_DATA)) order.push_back(c.name);
  EXPECT_EQ(order, (std::vector<std::string>{kActive1, kActive2}));
}

TEST_F(FflTest, TheNoticeOfTheRewriteIsSkippedOnce) {
  devhost::Document& doc = Load(FflDocument{.table = {16, 1, 2, Low(kVariableId), High(kVariableId), 10, 20, 3}});
  ASSERT_EQ(WrittenTables().size(), 0u);  // the log was emptied after the RUN
  // The echo of the rewrite: neither read again nor checked.
  doc.At(kTable).value = devhost::Words{16, 1, 2, Low(kVariableId), High(kVariableId), 30, 20, 1};
  Verb("VAL", kLive, kTable);
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_FALSE(Save());
  // The next notice is the person's change.
  Verb("VAL", kLive, kTable);
  EXPECT_EQ(ReportRows(), std::vector<std::string>{kLimitsWrong});
  EXPECT_TRUE(Save());
}

TEST_F(FflTest, AFailedRewriteLeavesTheNextNoticeToBeChecked) {
  Write(FflDocument{.table = {16, 1, 2, Low(kVariableId), High(kVariableId), 10, 20, 3}});
  host.Inject(Failing(fw::ACT_WRITE_DATA, kTable, false, 1));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Run();
  host.Doc(kLive).At(kTable).value = devhost::Words{16, 1, 2, Low(kVariableId), High(kVariableId), 30, 20, 1};
  Verb("VAL", kLive, kTable);
  EXPECT_EQ(ReportRows(), std::vector<std::string>{kLimitsWrong});
}

TEST_F(FflTest, AChangedTableIsCheckedAgainAndSwitchesTheDataOff) {
  devhost::Document& doc = Load(FflDocument{});
  doc.At(kTable).value = devhost::Words{16, 1, 2, Low(kVariableId), High(kVariableId), 10, 20, 0};
  Verb("VAL", kLive, kTable);
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kActive1), std::vector<int32_t>{0});
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kActive2), std::vector<int32_t>{0});
}

TEST_F(FflTest, AnUnreadableRangeSkipsTheLimitTests) {
  Write(FflDocument{.table = {16, 1, 2, Low(kVariableId), High(kVariableId), 300, 200, 1}});
  host.Inject(Failing(fw::ACT_DATA_RANGE, kVariable, false, 1));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Run();
  EXPECT_EQ(ReportRows(), std::vector<std::string>{});
  EXPECT_FALSE(Save());
}

const FailedRunCase kFailedRuns[] = {
    {"a missing PID list mask", [](FflDocument& d) { d.withPidMask = false; }, NoFault, {}},
    {"a descriptor of four words",
     [](FflDocument& d) { d.descriptor = {16, kTableId, kResetNowId, kActive1Id}; }, NoFault, {}},
    {"a descriptor of six words",
     [](FflDocument& d) { d.descriptor = {24, kTableId, kResetNowId, kActive1Id, kActive2Id, 0}; }, NoFault, {}},
    {"a table id that names nothing", [](FflDocument& d) { d.descriptor[1] = kUnnamedId; }, NoFault, {}},
    {"a reset-now id that names nothing", [](FflDocument& d) { d.descriptor[2] = kUnnamedId; }, NoFault, {}},
    {"a second datum id that names nothing", [](FflDocument& d) { d.descriptor[4] = kUnnamedId; }, NoFault, {}},
    {"an unreadable table", NoDraft,
     [](devhost::Host& h) { h.Inject(Failing(fw::ACT_READ_DATA, kTable, false, 1)); },
     {"Action canceled\nDll data error"}},
};

class FflFailedRunTest : public FflTest, public ::testing::WithParamInterface<FailedRunCase> {};

TEST_P(FflFailedRunTest, ShowsTheMajorErrorAndRefusesSaveAndEdit) {
  RunFailing(GetParam(), kMajorError);
  ExpectFailedRunRefusals(kMajorError, kActionKey);
}

INSTANTIATE_TEST_SUITE_P(Documents, FflFailedRunTest, ::testing::ValuesIn(kFailedRuns), CaseName);

TEST_F(FflTest, CloseEmptiesTheTableAndJudgesTheSettingInError) {
  Load(FflDocument{.table = {16, 1, 2, Low(kVariableId), High(kVariableId), 30, 20, 1}});
  Verb("CLS", kLive, kRunKey);
  EXPECT_FALSE(ReportExists());
  EXPECT_TRUE(Save());  // a closed setting found in error still refuses the save
}

}  // namespace
}  // namespace ffltest
