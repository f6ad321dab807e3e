// RUN, the check of the switch limits against the measurement's range, SAV and the sensor
// configuration notices.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "rsw_fixture.h"

namespace rswtest {
namespace {

using FailedRunCase = strategytest::FailedRunCase<RswDocument>;
using strategytest::NoDraft;
using strategytest::NoFault;

TEST_F(RswTest, TheHandshakeRegistersTheModule) { ExpectHandshakeRegisters(); }

struct CheckCase {
  const char* what;
  std::function<void(RswDocument&)> draft;
  std::vector<std::string> rows;
  std::vector<int32_t> marks;  // ACT_SET_DATA_ERROR sent for the switch table
  bool vetoed;
};

const CheckCase kChecks[] = {
    {"limits at the range ends", NoDraft, {}, {0}, false},
    {"limits swapped inside the range", [](RswDocument& d) { d.switchTable = {6, 100, 900}; }, {}, {0}, false},
    {"an ON limit one above the range", [](RswDocument& d) { d.switchTable = {6, 901, 100}; }, {kOutside}, {1}, true},
    {"an OFF limit one below the range", [](RswDocument& d) { d.switchTable = {6, 900, 99}; }, {kOutside}, {1}, true},
    {"a table of four words", [](RswDocument& d) { d.switchTable = {8, 900, 100, 0}; }, {kNotKnown}, {1}, true},
    {"a table of two words", [](RswDocument& d) { d.switchTable = {4, 900}; }, {kNotKnown}, {1}, true},
    {"no record for the input",
     [](RswDocument& d) {
       d.switchTable = {6, 901, 100};
       d.sensorTable = SensorTableOf(kOtherInputId, kCalculated);
     },
     {}, {0}, false},
    {"an input that is not calculated",
     [](RswDocument& d) {
       d.switchTable = {6, 901, 100};
       d.sensorTable = SensorTableOf(kSwitchInputId, 0x200);
     },
     {}, {0}, false},
    {"a sensor table of flags 0x88000000",
     [](RswDocument& d) {
       d.switchTable = {6, 901, 100};
       d.sensorFlags = int32_t(0x88000000u);
     },
     {}, {0}, false},
    {"a sensor table of 16 words",
     [](RswDocument& d) {
       d.switchTable = {6, 901, 100};
       d.sensorTable.pop_back();
       d.sensorTable[0] = uint16_t(2 * d.sensorTable.size());
     },
     {}, {0}, false},
    {"a switch table present but not markable",
     [](RswDocument& d) {
       d.switchTable = {6, 901, 100};
       d.switchFlags = devhost::kFlagsPresent;
     },
     {kOutside}, {}, true},
};

class RswCheckTest : public RswTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(RswCheckTest, ReportsMarksAndJudgesTheSave) {
  const CheckCase& c = GetParam();
  RswDocument d;
  c.draft(d);
  Write(d);
  Run();
  ExpectCheckReport(c.rows, 1009);
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kSwitchTable), c.marks);
  EXPECT_EQ(Save(), c.vetoed);
}

INSTANTIATE_TEST_SUITE_P(Documents, RswCheckTest, ::testing::ValuesIn(kChecks), CaseName);

TEST_F(RswTest, AnUnreadableRangeChecksAgainstAWholeWord) {
  Write(RswDocument{.switchTable = {6, 65535, 0}});
  host.Inject(Failing(fw::ACT_DATA_RANGE, kMeasurement, false, 1));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Run();
  EXPECT_EQ(ReportRows(), std::vector<std::string>{});
  EXPECT_FALSE(Save());
}

const FailedRunCase kFailedRuns[] = {
    {"a descriptor of three words", [](RswDocument& d) { d.descriptor = {12, kSwitchTableId, kSensorTableId}; },
     NoFault, {}},
    {"a switch table id that names nothing", [](RswDocument& d) { d.descriptor[1] = 0x00019999; }, NoFault, {}},
    {"an input id that names nothing", [](RswDocument& d) { d.descriptor[3] = 0x00019999; }, NoFault, {}},
    {"a sensor table id that names nothing", [](RswDocument& d) { d.descriptor[2] = 0x00019999; }, NoFault, {}},
    {"an unreadable sensor table", NoDraft,
     [](devhost::Host& h) { h.Inject(Failing(fw::ACT_READ_DATA, kSensorTable, false, 1)); },
     {"Action canceled\nDll data error"}},
};

class RswFailedRunTest : public RswTest, public ::testing::WithParamInterface<FailedRunCase> {};

TEST_P(RswFailedRunTest, ShowsTheMajorErrorAndRefusesSaveAndEdit) {
  RunFailing(GetParam(), kMajorError);
  ExpectFailedRunRefusals(kMajorError, kActionKey);
}

INSTANTIATE_TEST_SUITE_P(Documents, RswFailedRunTest, ::testing::ValuesIn(kFailedRuns), CaseName);

struct SensorNoticeCase {
  const char* what;
  int32_t changeCount;
  bool duringEdit;
  std::vector<std::string> rows;
};

const SensorNoticeCase kSensorNotices[] = {
    {"a change", 1, false, {kOutside}},
    {"a notice without change", 0, false, {}},
};

class RswSensorNoticeTest : public RswTest, public ::testing::WithParamInterface<SensorNoticeCase> {};

TEST_P(RswSensorNoticeTest, FollowsTheInputsNewType) {
  const SensorNoticeCase& c = GetParam();
  devhost::Document& doc =
      Load(RswDocument{.switchTable = {6, 901, 100}, .sensorTable = SensorTableOf(kSwitchInputId, 0x200)});
  EXPECT_FALSE(Save());
  doc.At(kSensorTable).value = SensorTableOf(kSwitchInputId, kCalculated);
  doc.At(kSensorTable).changeCount = c.changeCount;
  Verb("SEN", kLive, kSensorTable);
  EXPECT_EQ(ReportRows(), c.rows);
  EXPECT_EQ(Save(), !c.rows.empty());
}

INSTANTIATE_TEST_SUITE_P(Notices, RswSensorNoticeTest, ::testing::ValuesIn(kSensorNotices), CaseName);

TEST_F(RswTest, ASensorChangeDuringTheDialogIsCheckedAtTheActionsEnd) {
  devhost::Document& doc =
      Load(RswDocument{.switchTable = {6, 901, 100}, .sensorTable = SensorTableOf(kSwitchInputId, 0x200)});
  std::vector<std::string> rowsInDialog{"unset"};
  InDialog({plat::ui::test::Host([&] {
              doc.At(kSensorTable).value = SensorTableOf(kSwitchInputId, kCalculated);
              Verb("SEN", kLive, kSensorTable);
              rowsInDialog = ReportRows();
            }),
            plat::ui::test::PressCancel()});
  // Without a measurement the dialog has neither its range nor its label.
  ExpectBox(Boxed("Action canceled\nDll target error"));
  ExpectBox(Boxed("Action canceled\nDll target error"));
  Begin();
  EXPECT_EQ(rowsInDialog, std::vector<std::string>{});
  Verb("RST", kLive, kActionKey);
  EXPECT_EQ(ReportRows(), std::vector<std::string>{kOutside});
  EXPECT_TRUE(Save());
}

TEST_F(RswTest, AnotherNameThanTheSensorTablesIsNoSensorNotice) {
  Load(RswDocument{.switchTable = {6, 901, 100}, .sensorTable = SensorTableOf(kSwitchInputId, 0x200)});
  Verb("SEN", kLive, kSwitchTable);
  EXPECT_TRUE(host.Calls().empty());
}

}  // namespace
}  // namespace rswtest
