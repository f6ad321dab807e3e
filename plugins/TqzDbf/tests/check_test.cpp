// The RUN of the fuel flow plug-in: the descriptor and the user values, the check of the
// configuration table with its report, mark and the maps' horizontal inputs, the upgrade of the
// old layout during an importation, and the change notices of the table and the maps.
#include <gtest/gtest.h>

#include "dbf_fixture.h"

namespace dbftest {
namespace {

using strategytest::FailedRunCase;
using strategytest::NoDraft;
using strategytest::NoFault;
using Inputs = std::vector<std::pair<std::string, int32_t>>;

Inputs InputsOf(const std::array<int32_t, 5>& ids) {
  Inputs in;
  for (std::size_t m = 0; m < kMaps.size(); ++m) in.emplace_back(kMaps[m], ids[m]);
  return in;
}

struct CheckCase {
  const char* what;
  devhost::Words config;
  std::vector<std::string> rows;
  int32_t mark;
  Inputs inputs;
};

class DbfCheckTest : public DbfTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(DbfCheckTest, ReportsMarksAndLinksTheMaps) {
  const CheckCase& c = GetParam();
  Write(DbfDocument{.config = c.config});
  Run();
  EXPECT_EQ(ReportRows(), c.rows);
  EXPECT_EQ(ReportShown(), !c.rows.empty());
  EXPECT_EQ(MarksSent(kConfig), std::vector<int32_t>{c.mark});
  EXPECT_EQ(HorizontalInputs(), c.inputs);
  EXPECT_EQ(Save(), c.mark != 0);
}

const CheckCase kChecks[] = {
    {"known variables", ConfigOf(kDefaultIds), {}, 0, InputsOf({kInjectedId, kVId, kWId, kVId, -1})},
    {"no variable at all", ConfigOf({0, 0, 0, 0, 0}), {}, 0, InputsOf({-1, -1, -1, -1, -1})},
    {"an Integral id without a name", ConfigOf({kInjectedId, kVId, kUnnamedId, 0, 0}), {kUnknownRows[kIntegral]}, 1,
     {}},
    {"every id without a name", ConfigOf({kUnnamedId, kUnnamedId, kUnnamedId, kUnnamedId, kUnnamedId}),
     {kUnknownRows.begin(), kUnknownRows.end()}, 1, {}},
    {"a wrong signature", {34, 5, 6, 8, 10, 12, 15, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF},
     {kStructureUnknown}, 1, {}},
    {"the old layout outside an importation", OldConfigOf({kVId, kWId, 0, 0}), devhost::Lines(kSizeUnknown), 1, {}},
    {"a short table", {4, 5}, devhost::Lines(kSizeUnknown), 1, {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, DbfCheckTest, ::testing::ValuesIn(kChecks), CaseName);

TEST_F(DbfTest, AnOldTableMetDuringAnImportationIsUpgraded) {
  devhost::Document& doc = Load(DbfDocument{});
  host.settings.changeNotices = devhost::Delivery::Queued;
  Verb("IMA", kLive, "");
  doc.At(kConfig).value = devhost::Words{28, 4, 5, 7, 9, 11, Low(kVId), High(kVId), Low(kWId), High(kWId), 0, 0xFFFF,
                                         Low(kPId), High(kPId)};
  doc.At(kConfig).changeCount = 1;
  Verb("VAL", kLive, kConfig);
  const devhost::Words upgraded{34,        5,         6,         8,         10,        12,        14,      Low(kInjectedId),
                                High(kInjectedId), Low(kVId), High(kVId), Low(kWId), High(kWId), 0, 0xFFFF, Low(kPId),
                                High(kPId)};
  EXPECT_EQ(Written(kConfig), std::vector<devhost::Words>{upgraded});
  // The notice of that write came and was skipped: one read of the table, one check, which passed.
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kConfig), 1u);
  EXPECT_EQ(MarksSent(kConfig), std::vector<int32_t>{0});
  EXPECT_EQ(HorizontalInputs(), InputsOf({kInjectedId, kVId, kWId, -1, kPId}));
  EXPECT_FALSE(Save());
  // The echo was used up: the next change is checked.
  doc.At(kConfig).value = ConfigOf({kUnnamedId, 0, 0, 0, 0});
  doc.At(kConfig).changeCount = 1;
  Verb("VAL", kLive, kConfig);
  EXPECT_EQ(ReportRows(), std::vector<std::string>{kUnknownRows[kProportional]});
}

TEST_F(DbfTest, WithoutTheInjectedFlowVariableTheUpgradeNamesNoVariable) {
  devhost::Document& doc = Load(DbfDocument{});
  doc.data.erase(doc.data.begin() + 3 + long(kMaps.size()));  // CONSO_INJECT_0
  ASSERT_EQ(doc.Find(kInjected), nullptr);
  Verb("IMA", kLive, "");
  doc.At(kConfig).value = OldConfigOf({kVId, 0, 0, 0});
  ExpectBox(Boxed("Action canceled\nDll target error"));
  Verb("VAL", kLive, kConfig);
  const auto written = Written(kConfig);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0], ConfigOf({0, kVId, 0, 0, 0}));
}

TEST_F(DbfTest, AFailedUpgradeWriteLetsTheNextNoticeBeChecked) {
  devhost::Document& doc = Load(DbfDocument{});
  Verb("IMA", kLive, "");
  doc.At(kConfig).value = OldConfigOf({kVId, 0, 0, 0});
  host.Inject(Failing(fw::ACT_WRITE_DATA, kConfig, true));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Verb("VAL", kLive, kConfig);
  host.ClearLog();
  doc.At(kConfig).value = ConfigOf(kDefaultIds);
  doc.At(kConfig).changeCount = 1;
  Verb("VAL", kLive, kConfig);
  EXPECT_EQ(MarksSent(kConfig), std::vector<int32_t>{0});
}

TEST_F(DbfTest, AMapChangeOutsideAnImportationRefreshesItsCopy) {
  // The guard writes back what the copy holds: a change before the importation is kept.
  devhost::Document& doc = Load(DbfDocument{.commands = CommandListOf({0x1001})});
  doc.At(kMaps[kIntegral]).value = MapOf(7);
  Verb("MAP", kLive, kMaps[kIntegral]);
  Verb("IMA", kLive, "");
  doc.At(kMaps[kIntegral]).value = MapOf(9);
  Verb("MAP", kLive, kMaps[kIntegral]);
  ExpectBox(std::string(kMachine) + "\n\n" +
            "DANGEROUS OPERATION:\nThe data importation has tried to modify the\n- Integral map\nof the fuel flow "
            "PID.\nThe modification of this map has been refused because the fuel flow management is not validated.");
  Verb("EMA", kLive, "");
  EXPECT_EQ(Written(kMaps[kIntegral]), std::vector<devhost::Words>{MapOf(7)});
}

TEST_F(DbfTest, AMissingUserValueFailsTheRun) {
  ExpectBox(Boxed(kMajorError));
  Write(DbfDocument{.withPidMask = false});
  Run();
  ExpectFailedRunRefusals(kMajorError, kActionKey);
}

const FailedRunCase<DbfDocument> kFailedRuns[] = {
    {"a descriptor of seven words",
     [](DbfDocument& d) { d.descriptor = {28, kCommandListId, kConfigId, MapId(0), MapId(1), MapId(2), MapId(3)}; },
     NoFault, {}},
    {"a command list id without a name", [](DbfDocument& d) { d.descriptor[1] = kUnnamedId; }, NoFault, {}},
    {"a map id without a name", [](DbfDocument& d) { d.descriptor[7] = kUnnamedId; }, NoFault, {}},
    {"an unreadable map", NoDraft,
     [](devhost::Host& h) { h.Inject(Failing(fw::ACT_READ_DATA, kMaps[kMinimum])); },
     {"Action canceled\nDll data error"}},
};

class FailedRunTest : public DbfTest, public ::testing::WithParamInterface<FailedRunCase<DbfDocument>> {};

TEST_P(FailedRunTest, ShowsTheMajorErrorAndRefusesTheSave) {
  RunFailing(GetParam(), kMajorError);
  ExpectFailedRunRefusals(kMajorError, kActionKey);
}
INSTANTIATE_TEST_SUITE_P(Cases, FailedRunTest, ::testing::ValuesIn(kFailedRuns), CaseName);

}  // namespace
}  // namespace dbftest
