// The change notices: VAL of the mask and SEN of the sensor configuration table, at once and
// while the dialog is open.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "whl_fixture.h"

namespace whltest {
namespace {

class NoticeTest : public WhlTest {};

TEST_F(NoticeTest, AChangedMaskIsReadAndCheckedAgain) {
  Load(WhlDocument());
  ChangeMask(0x011);
  EXPECT_EQ(ReportRows(), (Rows{kHeading1, kHeading2, kSeveralDriving, kAgainDriving}));
  EXPECT_EQ(MarksSent(kMask), std::vector<int32_t>{1});
  EXPECT_TRUE(Save());
  ChangeMask(0x041);
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(ReportShown());
  EXPECT_FALSE(Save());
  EXPECT_EQ(Written(kCommandWord), (std::vector<int32_t>{0, 0x8003}));
}

TEST_F(NoticeTest, ANoticeWithoutChangeOrOfAnotherDatumDoesNothing) {
  Load(WhlDocument());
  ChangeMask(0x011, kLive, 0);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
  host.Doc(kLive).At(kMask).changeCount = 1;
  for (const char* name : {kCommandWord, kSensors, kDrivingA, ""}) Call("VALSETWHL", name);
  // SEN of the mask is no notice of the sensor table either.
  Call("SENSETWHL", kMask);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_FALSE(Save());
}

TEST_F(NoticeTest, AMaskThatCannotBeReadAgainKeepsTheLastCheck) {
  WhlDocument draft;
  draft.mask = 0x041;
  Load(draft);
  host.Inject(devhost::Failing(fw::ACT_READ_DATA, kMask));
  ExpectBox(Boxed(kDataError));
  ChangeMask(0x011);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_FALSE(Save());
}

TEST_F(NoticeTest, NoticesOfAClosedSettingDoNothing) {
  Load(WhlDocument());
  Call("CLSSETWHL", kRunKey);
  ChangeMask(0x011);
  ChangeSensors(devhost::Words{2});
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(NoticeTest, NewSensorsAreDecodedAndTheMaskCheckedAgainstThem) {
  WhlDocument draft;
  draft.mask = 0x041;
  Load(draft);
  ChangeSensors(WithoutRearWheels().SensorWords());
  EXPECT_EQ(ReportRows(), (Rows{kHeading1, kHeading2, kNotMeasured, kAgainNonDriving}));
  EXPECT_TRUE(Save());
  EXPECT_EQ(Written(kCommandWord), std::vector<int32_t>{0});
  ChangeSensors(WhlDocument().SensorWords());
  EXPECT_FALSE(Save());
  // A notice without change reads nothing.
  host.ClearLog();
  ChangeSensors(WithoutRearWheels().SensorWords(), kLive, 0);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
  EXPECT_FALSE(Save());
}

// While the dialog is open a changed mask waits for the RST; changed sensors are decoded at once
// but the mask is not checked against them then, nor at the RST.
TEST_F(NoticeTest, DuringTheDialogTheMaskIsCheckedOnlyAtTheRst) {
  WhlDocument draft;
  draft.mask = 0x041;
  Load(draft);
  std::size_t writesWhileOpen = 99;
  OnWheels({step::Host([&] {
              ChangeMask(0x011);
              writesWhileOpen = CallCount(fw::ACT_WRITE_DATA);
            }),
            step::PressCancel()});
  Deb();
  EXPECT_EQ(writesWhileOpen, 0u);
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
  // The host's RST of the end of action runs the deferred check.
  EXPECT_EQ(ReportRows(), (Rows{kHeading1, kHeading2, kSeveralDriving, kAgainDriving}));
  EXPECT_TRUE(Save());
}

TEST_F(NoticeTest, SensorsChangedDuringTheDialogCountFromTheNextCheck) {
  WhlDocument draft;
  draft.mask = 0x041;
  Load(draft);
  std::size_t writesWhileOpen = 99;
  OnWheels({step::Host([&] {
              ChangeSensors(WithoutRearWheels().SensorWords());
              writesWhileOpen = CallCount(fw::ACT_WRITE_DATA);
            }),
            step::PressCancel()});
  Deb();
  EXPECT_EQ(writesWhileOpen, 0u);
  // No check at the RST: nothing was deferred.
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_FALSE(Save());
  // The next check uses them.
  ChangeMask(0x041);
  EXPECT_EQ(ReportRows(), (Rows{kHeading1, kHeading2, kNotMeasured, kAgainNonDriving}));
}

TEST_F(NoticeTest, SensorsChangedAfterADeferredMaskChangeCountAtTheRst) {
  Load(WhlDocument());
  OnWheels({step::Host([&] {
              ChangeMask(0x041);
              ChangeSensors(WithoutRearWheels().SensorWords());
            }),
            step::PressCancel()});
  Deb();
  EXPECT_EQ(ReportRows(), (Rows{kHeading1, kHeading2, kNotMeasured, kAgainNonDriving}));
}

}  // namespace
}  // namespace whltest
