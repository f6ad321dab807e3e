// RUN, the check of the permission, SAV, VAL and CLS.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "rgn_fixture.h"

namespace rgntest {
namespace {

const std::vector<std::string> kPermissionRows{
    "MAPFOLIO MAJOR ERROR", "This Mapfolio cannot be used and cannot be saved:",
    "DPF regeneration configuration not known by the ECU", "Configure again the DPF regeneration calculation activity"};

TEST_F(RgnTest, TheHandshakeRegistersTheModule) {
  plugin->Handshake("TQZRGN100");
  ASSERT_FALSE(host.Registrations().empty());
  EXPECT_EQ(host.Registrations().back().first, "TQZRGN");
}

TEST_F(RgnTest, AnUnknownPermissionIsReportedMarkedAndRefusesTheSaveUntilMended) {
  devhost::Document& doc = Write(RgnDocument{.permission = 2});
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(ReportTemplate(), 1010);
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), kPermissionRows);
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kPermission), std::vector<int32_t>{1});
  EXPECT_TRUE(Save());

  host.ClearLog();
  doc.At(kPermission).value = 1;
  Verb("VAL", kLive, kPermission);
  EXPECT_FALSE(ReportShown());
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kPermission), std::vector<int32_t>{0});
  EXPECT_EQ(Switches(), FourSwitches(1, 1, 0, 1));
  EXPECT_FALSE(Save());
}

struct CheckCase {
  const char* what;
  std::function<void(RgnDocument&)> draft;
  std::vector<int32_t> marks;
  bool shown;
  bool vetoed;
};

const CheckCase kChecks[] = {
    {"permission 0", [](RgnDocument& d) { d.permission = 0; }, {0}, false, false},
    {"permission 1", [](RgnDocument&) {}, {0}, false, false},
    {"permission -1", [](RgnDocument& d) { d.permission = -1; }, {1}, true, true},
    {"permission 2 present but not markable",
     [](RgnDocument& d) {
       d.permission = 2;
       d.permissionFlags = devhost::kFlagsPresent;
     },
     {}, true, true},
    {"permission 2 of flags 0x88000000",
     [](RgnDocument& d) {
       d.permission = 2;
       d.permissionFlags = devhost::kFlagsMarkedStrict;
     },
     {1}, true, true},
    // Not usable: nothing is checked or marked, and the save is allowed.
    {"permission 2 of flags 0",
     [](RgnDocument& d) {
       d.permission = 2;
       d.permissionFlags = 0;
     },
     {}, false, false},
};

class RgnCheckTest : public RgnTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(RgnCheckTest, MarksReportsAndJudgesTheSave) {
  const CheckCase& c = GetParam();
  RgnDocument d;
  c.draft(d);
  Write(d);
  Run();
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kPermission), c.marks);
  EXPECT_EQ(ReportShown(), c.shown);
  EXPECT_EQ(ReportRows(), c.shown ? kPermissionRows : std::vector<std::string>{});
  EXPECT_EQ(Save(), c.vetoed);
}

INSTANTIATE_TEST_SUITE_P(Permissions, RgnCheckTest, ::testing::ValuesIn(kChecks), CaseName);

// The items follow the permission also when it cannot be checked.
TEST_F(RgnTest, APermissionThatIsNotUsableStillSwitchesTheItems) {
  Write(RgnDocument{.permissionFlags = 0});
  Run();
  EXPECT_EQ(Switches(), FourSwitches(1, 1, 0, 1));
}

using FailedRunCase = strategytest::FailedRunCase<RgnDocument>;
using strategytest::NoDraft;
using strategytest::NoFault;

const FailedRunCase kFailedRuns[] = {
    {"a descriptor of three words", [](RgnDocument& d) { d.descriptor = {12, kDescriptionId, kSensorTableId}; },
     NoFault, {}},
    {"a descriptor of five words",
     [](RgnDocument& d) { d.descriptor = {20, kDescriptionId, kSensorTableId, kPermissionId, 0}; }, NoFault, {}},
    {"a description that does not parse", [](RgnDocument& d) { d.description = "FNC=A\nCN0=1"; }, NoFault, {}},
    {"a description with an unknown keyword", [](RgnDocument& d) { d.description = "CN0=1\nCN3=2\nFNC=F_A"; },
     NoFault, {}},
    {"a description with a bad value", [](RgnDocument& d) { d.description = "CN0=1\nCN1=NO_SUCH\nFNC=F_A"; },
     NoFault, {}},
    {"an unreadable description", NoDraft,
     [](devhost::Host& h) { h.Inject(Failing(fw::ACT_READ_DATA, kDescription, false, 2)); },
     {"Action canceled\nDll target error"}},
    {"a sensor table id that names nothing", [](RgnDocument& d) { d.descriptor[2] = 0x00019999; }, NoFault, {}},
    {"an unreadable sensor table", NoDraft,
     [](devhost::Host& h) { h.Inject(Failing(fw::ACT_READ_DATA, kSensorTable, false, 1)); },
     {"Action canceled\nDll data error"}},
    {"a permission id that names nothing", [](RgnDocument& d) { d.descriptor[3] = 0x00019999; }, NoFault, {}},
    {"an unreadable permission", NoDraft,
     [](devhost::Host& h) { h.Inject(Failing(fw::ACT_READ_DATA, kPermission, false, 1)); },
     {"Action canceled\nDll data error"}},
};

class RgnFailedRunTest : public RgnTest, public ::testing::WithParamInterface<FailedRunCase> {};

TEST_P(RgnFailedRunTest, ShowsTheMajorErrorAndRefusesSaveAndEdit) {
  RunFailing(GetParam(), kMajorError);
  EXPECT_TRUE(Switches().empty());
  ExpectFailedRunRefusals(kMajorError, kActionKey);
}

INSTANTIATE_TEST_SUITE_P(Documents, RgnFailedRunTest, ::testing::ValuesIn(kFailedRuns), CaseName);

TEST_F(RgnTest, ARunAfterCloseReadsTheDescriptionAgain) {
  devhost::Document& doc = Load(RgnDocument{});
  Run();
  EXPECT_TRUE(host.Calls().empty());
  Verb("CLS", kLive, kRunKey);
  doc.At(kDescription).value = std::string("CN0=1\nDAT=D_C");
  Run();
  EXPECT_EQ(Switches(), (std::vector<Switch>{{fw::ACT_ENABLE_DATA, "D_C", 1}}));
}

struct ChangeCase {
  const char* what;
  const char* datum;
  int32_t changeCount;
  std::size_t checks;  // marks sent
};

const ChangeCase kChanges[] = {
    {"the permission", kPermission, 1, 1},
    {"the permission without a change counted", kPermission, 0, 0},
    {"the sensor table", kSensorTable, 1, 0},
    {"the description", kDescription, 1, 0},
};

class RgnChangeTest : public RgnTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(RgnChangeTest, OnlyAChangedPermissionIsCheckedAgain) {
  const ChangeCase& c = GetParam();
  devhost::Document& doc = Load(RgnDocument{});
  doc.At(c.datum).changeCount = c.changeCount;
  Verb("VAL", kLive, c.datum);
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR), c.checks);
  EXPECT_EQ(Switches().size(), c.checks * 4);
}

INSTANTIATE_TEST_SUITE_P(Notices, RgnChangeTest, ::testing::ValuesIn(kChanges), CaseName);

}  // namespace
}  // namespace rgntest
