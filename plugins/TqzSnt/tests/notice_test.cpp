// Change notices of the tracks: checked at once, or held back while a track's dialog is open and
// checked at the action's end; and a CLS or RUN during an edit.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "snt_fixture.h"

namespace snttest {
namespace {

namespace step = plat::ui::test;
using Rows = std::vector<std::string>;
using devhost::TransmitOutcome;

inline const Rows kTrack2TickRows{"SENT TRACK 2 CONFIGURATION", "Tick time out of allowed limits", ""};

class NoticeTest : public SntTest {
 protected:
  void SetUp() override {
    SntTest::SetUp();
    doc = &Loaded();
  }
  // Track 2 gets a tick the machine does not know.
  void BreakTrack2() {
    devhost::Words t = ConfiguredTrack();
    t[word::kTick] = 10;
    doc->At(kTracks[1]).value = t;
  }
  devhost::Document* doc = nullptr;
};

TEST_F(NoticeTest, AChangedTrackIsReadAgainAndCheckedAtOnce) {
  BreakTrack2();
  Changed(*doc, 1);
  EXPECT_EQ(ReportRows(), kTrack2TickRows);
  EXPECT_EQ(MarksSent(kTracks[1]), std::vector<int32_t>{1});
  EXPECT_TRUE(MarksSent(kTracks[0]).empty());
  doc->At(kTracks[1]).value = ConfiguredTrack();
  Changed(*doc, 1, "REC");
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(Save());
}

TEST_F(NoticeTest, ANoticeWithoutChangeOrForAnotherDatumReadsNothing) {
  BreakTrack2();
  doc->At(kTracks[1]).changeCount = 0;
  Verb("VAL", kLive, kTracks[1]);
  Verb("VAL", kLive, kMeasureList);
  Verb("REC", kLive, "TAB_OTHER");
  EXPECT_TRUE(CallCount(fw::ACT_READ_DATA) == 0);
  EXPECT_FALSE(Save());
}

TEST_F(NoticeTest, AnUnreadableTrackShowsItsBoxAndIsNotChecked) {
  BreakTrack2();
  host.Inject(Failing(fw::ACT_READ_DATA, kTracks[1]));
  ExpectBox("Action canceled\nDll data error");
  Changed(*doc, 1);
  EXPECT_TRUE(MarksSent(kTracks[1]).empty());
  EXPECT_FALSE(Save());
}

TEST_F(NoticeTest, WhileADialogIsOpenAChangeIsReadAndItsCheckWaitsForTheEndOfTheAction) {
  BreakTrack2();
  Person({step::Host([this] {
            Changed(*doc, 1);
            Changed(*doc, 1);
            EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kTracks[1]), 2u);
            EXPECT_TRUE(MarksSent(kTracks[1]).empty());
          }),
          step::PressCancel()});
  Begin(0);
  // The end of the action checks every track once.
  for (const std::string& track : kTracks)
    EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR, track), 1u) << track;
  EXPECT_EQ(MarksSent(kTracks[1]), std::vector<int32_t>{1});
  EXPECT_EQ(ReportRows(), kTrack2TickRows);
}

TEST_F(NoticeTest, AfterOkAChangeIsCheckedAtOnceWhileTheTransmissionIsAwaited) {
  Person({step::Spin(kTickSpin1, step::SpinDirection::Up), step::PressOK()});
  Begin(0);
  BreakTrack2();
  Changed(*doc, 1);
  EXPECT_EQ(ReportRows(), kTrack2TickRows);
  host.AnswerLastTransmission(TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), Rows{EditKey(0)});
}

TEST_F(NoticeTest, ACloseDuringTheDialogKeepsWhatTheDialogNeedsUntilTheEndOfTheAction) {
  Person({step::Spin(kTickSpin1, step::SpinDirection::Up), step::Host([this] { Close(); }), step::PressOK()});
  Begin(0);
  EXPECT_EQ(WrittenTables(kTracks[0]).size(), 1u);
  EXPECT_EQ(TransmittedNames(), Rows{kTracks[0]});
  host.AnswerLastTransmission(TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), Rows{EditKey(0)});
  // Closed: nothing more is edited.
  host.ClearLog();
  ExpectBox(kMajorError);
  Begin(0);
  EXPECT_EQ(EndKeys(), Rows{EditKey(0)});
}

TEST_F(NoticeTest, ARunAfterACloseDuringTheDialogLoadsAgainAndTheActionGoesOn) {
  BreakTrack2();
  Person({step::Spin(kTickSpin1, step::SpinDirection::Up), step::Host([this] {
            Close();
            Run();
          }),
          step::PressOK()});
  Begin(0);
  EXPECT_EQ(ReportRows(), kTrack2TickRows);
  EXPECT_EQ(WrittenTables(kTracks[0]).size(), 1u);
  host.AnswerLastTransmission(TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), Rows{EditKey(0)});
}

}  // namespace
}  // namespace snttest
