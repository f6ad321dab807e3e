// What follows a loaded document: a changed configuration (VAL), a changed engine configuration
// (MOT), an output that stops being received, the error marks by access class, and documents of
// many outputs.
#include <gtest/gtest.h>

#include "cmd_fixture.h"
#include "fw/host_api.h"

namespace cmdtest {
namespace {

using NoticeTest = CmdTest;

TEST_F(NoticeTest, AChangedConfigurationIsReadAgainAndChecked) {
  CommandDocument d = ThreeOutputs();
  Install(d);
  Loaded();
  auto& cfg = Doc().At("CFG_AUX_1");
  cfg.value = Config(8193, 0, 250);  // not allowed on this output
  cfg.changeCount = 1;
  Verb("VAL", "CFG_AUX_1");
  EXPECT_EQ(ListTable(), ExpectedList(d, {4097, 1, 16384}));
  EXPECT_EQ(ReportRows(), ItemRows(d, 1, {kNotAllowed}));
  EXPECT_EQ(MarksSent("CFG_AUX_1"), (std::vector<int32_t>{1}));
}

TEST_F(NoticeTest, AConfigurationWithoutChangeIsLeftAlone) {
  CommandDocument d = ThreeOutputs();
  Install(d);
  Loaded();
  auto& cfg = Doc().At("CFG_AUX_1");
  cfg.value = Config(8193, 0, 250);
  cfg.changeCount = 0;
  Verb("VAL", "CFG_AUX_1");
  EXPECT_TRUE(host.CallsOf(fw::ACT_READ_DATA).empty());
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_EQ(ListTable(), ExpectedList(d, {4097, 8192, 16384}));
}

TEST_F(NoticeTest, OtherDataAreNotWatched) {
  Install(ThreeOutputs());
  Loaded();
  for (const char* name : {"TXT_AUX_1", kSensorTable, kListTable, "UNKNOWN"}) Verb("VAL", name);
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(NoticeTest, AConfigurationThatCannotBeReadAgainKeepsTheLastCheck) {
  CommandDocument d = ThreeOutputs();
  Install(d);
  Loaded();
  Doc().At("CFG_AUX_1").value = devhost::Words{12, 4, 7};  // word 0 lies
  ExpectBox(Boxed("Action canceled\nTolmira internal error"));
  Verb("VAL", "CFG_AUX_1");
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_FALSE(Save());
}

// The flywheel lowers the synchronous pulse count: 2 x 4 / (0x10000 >> 16 + 1) = 4.
TEST_F(NoticeTest, ANewFlywheelLowersTheSynchronousLimit) {
  CommandDocument d = ThreeOutputs();
  d.outputs[2].config[16] = 5;
  Install(d);
  Run();
  EXPECT_FALSE(Save());

  Doc().Add({.name = kEngineTable, .id = 0x00050001, .kind = 1, .value = EngineTable(4, 0x2000)});
  Verb("MOT", "ignored");
  EXPECT_EQ(ReportRows(), ItemRows(d, 2, {kParameter}));
  EXPECT_EQ(ListTable(), ExpectedList(d, {4097, 8192, 1}));
  EXPECT_TRUE(Save());
}

// Whenever the flywheel table changes, both synchronous limits start again from the user values
// (MIN_CMDSREL 6, MAX_CMDSREL 8), so a limit lowered by an earlier table does not stay.
struct FlywheelCase {
  const char* what;
  devhost::Value newTable;  // monostate: the table cannot be read
  bool parameterFive;       // 5 pulses pass afterwards
};

class FlywheelTest : public CmdTest, public ::testing::WithParamInterface<FlywheelCase> {};

TEST_P(FlywheelTest, LimitsComeBackFromTheUserValues) {
  CommandDocument d = ThreeOutputs();
  d.outputs[2].config[16] = 4;
  Install(d);
  host.settings.userValues["MIN_CMDSREL"] = 6;
  host.settings.userValues["MAX_CMDSREL"] = 8;
  // Lowered to 4 .. 4 by the flywheel at RUN: 4 pulses pass.
  Doc().Add({.name = kEngineTable, .id = 0x00050001, .kind = 1, .value = EngineTable(4, 0x2000)});
  Run();
  EXPECT_FALSE(Save());

  Doc().At(kEngineTable).value = GetParam().newTable;
  host.ClearLog();
  plat::ui::test::Script::Instance().AllowBoxes(true);  // an unreadable table shows its host error
  Verb("MOT", "");
  // 4 is below the user's lowest value again.
  EXPECT_EQ(ReportRows(), ItemRows(d, 2, {kParameter}));
  Doc().At("CFG_AUX_2").value = Config(16384, 0, 5);
  Verb("VAL", "CFG_AUX_2");
  EXPECT_EQ(ReportRows().empty(), GetParam().parameterFive);
}

INSTANTIATE_TEST_SUITE_P(Tables, FlywheelTest,
                         ::testing::Values(FlywheelCase{"unreadable", std::monostate{}, false},
                                           FlywheelCase{"of_another_size", devhost::Words{4, 1}, false},
                                           FlywheelCase{"no_longer_lowering", EngineTable(4, 0x1000), false},
                                           FlywheelCase{"lowering_to_five", EngineTable(5, 0x2000), true}),
                         [](const auto& info) { return std::string(info.param.what); });

// The default user values: the unusable table lifts the lowered limit to 8 again.
TEST_F(NoticeTest, AFlywheelTableThatGoesAwayGivesTheLimitBack) {
  CommandDocument d = ThreeOutputs();
  d.outputs[2].config[16] = 8;
  Install(d);
  Doc().Add({.name = kEngineTable, .id = 0x00050001, .kind = 1, .value = EngineTable(4, 0x2000)});
  Run();
  EXPECT_EQ(ReportRows(), ItemRows(d, 2, {kParameter}));
  Doc().At(kEngineTable).available = 0;
  Verb("MOT", "");
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(Save());
}

TEST_F(NoticeTest, AnOutputNoLongerReceivedIsNotKeptAsChecked) {
  const CommandDocument d = TwoMainPumps();
  Install(d);
  Run();
  EXPECT_TRUE(Save());

  // Were output 1 still counted as checked, its pump would be reported with output 0's.
  Doc().At("CFG_AUX_1").flags = devhost::kFlagsPlain;
  EXPECT_FALSE(Save());
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_EQ(ListTable(), ExpectedList(d, {8198, 1, 16384}));

  Doc().At("CFG_AUX_1").flags = devhost::kFlagsMarked;
  EXPECT_TRUE(Save());
}

// The marks go only to configurations whose mark the host sets and clears (lenient class 1),
// the clearing one as the setting one.
struct MarkCase {
  const char* what;
  int32_t flags;
  bool marked;
};

class MarkTest : public CmdTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkTest, FollowsTheAccessClass) {
  for (bool faulty : {false, true}) {
    SCOPED_TRACE(faulty ? "faulty" : "valid");
    host.ClearLog();
    CommandDocument d = ThreeOutputs();
    if (faulty) d.outputs[1].config[16] = 1;
    Install(d, 2 + faulty);
    Doc(2 + faulty).At("CFG_AUX_1").flags = GetParam().flags;
    Run(2 + faulty);
    std::vector<int32_t> expected;
    if (GetParam().marked) expected.push_back(faulty ? 1 : 0);
    EXPECT_EQ(MarksSent("CFG_AUX_1"), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, MarkTest,
                         ::testing::Values(MarkCase{"marked", devhost::kFlagsMarked, true},
                                           MarkCase{"marked_when_lenient", devhost::kFlagsMarkedStrict, true},
                                           MarkCase{"present_only", devhost::kFlagsPresent, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// More outputs than a 32-bit word has bits.
TEST_F(NoticeTest, FortyOutputsAreCheckedAndListed) {
  CommandDocument d;
  std::vector<uint16_t> numbers;
  for (std::size_t i = 0; i < 40; ++i) {
    d.outputs.push_back(Output(i, Config(8192, 0, 250)));
    d.outputs.back().familyMasks[2] = 0x1;
    numbers.push_back(8192);
  }
  d.outputs[35].config[16] = 5;
  numbers[35] = 1;
  Install(d);
  Run();
  EXPECT_EQ(ListTable(), ExpectedList(d, numbers));
  EXPECT_EQ(ReportRows(), ItemRows(d, 35, {kParameter}));
  EXPECT_TRUE(Save());

  Doc().At("CFG_AUX_35").value = Config(8192, 0, 250);
  Verb("VAL", "CFG_AUX_35");
  EXPECT_FALSE(Save());
}

}  // namespace
}  // namespace cmdtest
