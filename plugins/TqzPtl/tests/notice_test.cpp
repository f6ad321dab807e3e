// The notices of the configuration table (VAL), the sensor configuration table (SEN) and the
// wheel command word (WHL): each re-read and checked at once, or at the end of an open edit.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "speed_fixture.h"

namespace speedtest {
namespace {

Rows Major(const char* line) { return {kHeading1, kHeading2, line, kSpeedAgain}; }

class PtlNoticeTest : public SpeedTest {
 protected:
  PtlNoticeTest() : SpeedTest(Ptl()) {}

  devhost::Words WithSource(uint16_t source) const {
    devhost::Words w = ValidTable(v);
    w[20] = source;
    return w;
  }
  devhost::Words SensorsWithoutPitLane() const {
    SpeedDocument d = Draft();
    d.inputs[0].type = kNotUsed;
    return d.SensorWords();
  }
};

TEST_F(PtlNoticeTest, EachNoticeChecksAgain) {
  Load(Draft());
  ChangeTable(WithSource(3));
  EXPECT_EQ(ReportRows(), Major(kSeveralSources));
  EXPECT_TRUE(Save());
  ChangeTable(WithSource(1));
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(Save());

  host.ClearLog();
  ChangeWheels(0x8002);
  EXPECT_EQ(ReportRows(), Major(kNotMeasured));
  EXPECT_EQ(ScriptSwitches(), std::vector<int32_t>(5, 0));
  ChangeWheels(0x8001);
  EXPECT_TRUE(ReportRows().empty());

  host.ClearLog();
  ChangeSensors(SensorsWithoutPitLane());
  EXPECT_EQ(InputsSent(), std::vector<int32_t>(6, -1));
  EXPECT_EQ(ScriptSwitches(), std::vector<int32_t>(5, 0));
  EXPECT_EQ(ActionSwitches(), std::vector<int32_t>{0});
}

TEST_F(PtlNoticeTest, AWheelWordWithAnUnknownBitCountsAsNone) {
  Load(Draft());
  ChangeWheels(0x8005);
  // No check ran: the state of the earlier table stays, nothing is marked again.
  EXPECT_TRUE(MarksSent(ConfigName(v)).empty());
  EXPECT_EQ(ScriptSwitches(), std::vector<int32_t>(5, 0));
  EXPECT_FALSE(Save());
}

TEST_F(PtlNoticeTest, NoticesOfOtherDataOrWithoutChangeDoNothing) {
  devhost::Document& doc = Load(Draft());
  doc.At(ConfigName(v)).value = WithSource(3);
  Call("VAL", kSensors);
  Call("WHL", ConfigName(v));
  Call("SEN", kWheels);
  doc.At(ConfigName(v)).changeCount = 0;
  Call("VAL", ConfigName(v));
  EXPECT_FALSE(Save());
  EXPECT_TRUE(MarksSent(ConfigName(v)).empty());
}

TEST_F(PtlNoticeTest, DuringADialogTheChecksWaitForTheEndOfTheAction) {
  Load(Draft());
  Rows rowsWhileOpen;
  std::vector<int32_t> inputsWhileOpen;
  OnSpeedDialog({step::Host([&] {
                   ChangeTable(WithSource(3));
                   ChangeWheels(0x8002);
                   ChangeSensors(SensorsWithoutPitLane());
                   rowsWhileOpen = ReportRows();
                   inputsWhileOpen = InputsSent();
                 }),
                 step::PressCancel()});
  Call("SPD", kSpeedKey);
  EXPECT_TRUE(rowsWhileOpen.empty());
  EXPECT_TRUE(inputsWhileOpen.empty());
  // The host's RST after the end of action has run the check once, on what changed.
  EXPECT_EQ(EndKeys(), Keys{kSpeedKey});
  EXPECT_EQ(ReportRows(), Major(kSeveralSources));
  EXPECT_EQ(InputsSent(), std::vector<int32_t>(6, -1));
  EXPECT_EQ(ActionSwitches(), std::vector<int32_t>{0});
  EXPECT_TRUE(Save());
}

TEST_F(PtlNoticeTest, DuringADialogTheSensorsAreReadAtOnceForTheCheckAtItsEnd) {
  Load(Draft());
  OnMapDialog({step::Host([&] { ChangeSensors(SensorsWithoutPitLane()); }), step::PressCancel()});
  Call("DEB", MapKey(v, 0));
  // The check at the RST does not read the sensors itself: it found the pit lane gone.
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_EQ(InputsSent(), std::vector<int32_t>(6, -1));
  EXPECT_EQ(ScriptSwitches(), std::vector<int32_t>(5, 0));
  EXPECT_EQ(ActionSwitches(), std::vector<int32_t>{0});
  EXPECT_FALSE(Save());
}

}  // namespace
}  // namespace speedtest
