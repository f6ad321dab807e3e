// The end of the knock calibration: what OK checks, writes and has transmitted, when the action
// ends, and what Cancel, an RST and the notices during the dialog leave.
#include <gtest/gtest.h>

#include "knk_dialog_fixture.h"

namespace knktest {
namespace {

using devhost::TransmitOutcome;
using devhost::Words;

TEST_F(KnkDialogTest, OkWithoutThresholdWritesTheDefaultWordsTransmitsAndEndsAtTheFem) {
  KnkDocument d;
  d.knockTable = {26, 0x8001, 1000, 0x7000, 0x9000, 0x7000, 0x9000, 0x8000, 0x8000, 0x8000, 0x8000, 30000, 5};
  Loaded(d);
  OnKnock({Down(kThresholdSpin), step::PressOK()});
  Deb();
  EXPECT_EQ(Written(),
            (std::vector<Words>{{26, 0, 910, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 2048, 0}}));
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kKnockTable});
  EXPECT_TRUE(host.EndActions().empty());
  host.AnswerLastTransmission(TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

TEST_F(KnkDialogTest, OkWithoutChangeWritesNothingAndEndsAtOnceLiveMachineOrNot) {
  for (uint32_t h : {kLive, kOffline}) {
    SCOPED_TRACE(h);
    Loaded(KnkDocument(), h);
    OnKnock({step::SelectTab(kTabs, 2), step::SelectTab(kTabs, 0), step::PressOK()});
    Deb(h);
    EXPECT_TRUE(Written().empty());
    EXPECT_TRUE(host.Transmissions().empty());
    EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
    host.ClearLog();
  }
}

TEST_F(KnkDialogTest, WithoutMachineAChangedTableIsWrittenAndTheActionEndsAtOnce) {
  Loaded(KnkDocument(), kOffline);
  OnKnock({Up(kThresholdSpin), step::PressOK()});
  Deb(kOffline);
  ASSERT_EQ(Written().size(), 1u);
  EXPECT_EQ(Written()[0][1], 21);
  EXPECT_TRUE(host.Transmissions().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

TEST_F(KnkDialogTest, CancelWritesNothing) {
  Loaded(KnkDocument());
  OnKnock({Up(kThresholdSpin), Up(kFrequencySpin1000), step::PressCancel()});
  Deb();
  EXPECT_TRUE(Written().empty());
  EXPECT_TRUE(host.Transmissions().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

TEST_F(KnkDialogTest, OkWithAFindingShowsItInTheReportAndKeepsTheDialogOpen) {
  KnkDocument d;
  d.knockTable[12] = 0xC;  // cylinders C and D on sensor 2
  Loaded(d);
  std::vector<std::string> rows;
  bool shown = false;
  OnKnock({step::Host([&] {
             // The engine now has two cylinders: C and D are no more.
             WordsOf(Doc(), kCylinderTable)[1] = 2;
             Verb("ENGSET", kCylinderTable);
           }),
           step::PressOK(), step::Inspect([&](plat::ui::Wnd&) {
             rows = ReportRows(kKnockReport);
             shown = ReportShown(kKnockReport);
           }),
           step::PressCancel()});
  Deb();
  EXPECT_EQ(rows, std::vector<std::string>{kSensor2Cylinders});
  EXPECT_TRUE(shown);
  EXPECT_TRUE(Written().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

TEST_F(KnkDialogTest, AFailedWriteAtOkEndsTheActionOnceAndClosesTheDialog) {
  Loaded(KnkDocument());
  host.Inject(Failing(fw::ACT_WRITE_DATA, kKnockTable));
  ExpectBox(Boxed(kDataError));
  OnKnock({Up(kThresholdSpin), step::PressOK()});
  Deb();
  EXPECT_TRUE(host.Transmissions().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
  EXPECT_EQ(plat::ui::test::Journal::Instance().Of("dialog-close").size(), 1u);
}

TEST_F(KnkDialogTest, AnErrOfTheTransmissionShowsTheMachinesTextAndEndsTheAction) {
  Loaded(KnkDocument());
  OnKnock({Up(kThresholdSpin), step::PressOK()});
  Deb();
  ExpectBox(Boxed("Final transmission error\nLink lost\nAction aborted"));
  host.AnswerLastTransmission(TransmitOutcome::Error(4, "Link lost"));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

TEST_F(KnkDialogTest, AnRstEndsTheDialogAndRunsTheCheckThatAChangeDeferred) {
  Loaded(KnkDocument());
  std::size_t checksWhileOpen = 99;
  OnKnock({Up(kThresholdSpin), step::Host([&] {
             WordsOf(Doc(), kKnockTable)[2] = 1366;
             Verb("VALSET", kKnockTable);
             checksWhileOpen = CallCount(fw::ACT_WRITE_DATA, kDetectionActive);
             Verb("RSTSET", kDebKey);
           })});
  Deb();
  EXPECT_EQ(checksWhileOpen, 0u);
  EXPECT_TRUE(Written().empty());
  // The deferred check ran at the RST, on the table the host holds now.
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, kDetectionActive), (std::vector<int32_t>{0}));
  EXPECT_EQ(ReportRows(kKnockReport), std::vector<std::string>{kWindowStart});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
  // The action is over: a new DEB opens the dialog again.
  OnKnock({step::PressCancel()});
  Deb();
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kDebKey, kDebKey}));
}

TEST_F(KnkDialogTest, TheNoticeOfTheWrittenTableChecksItOnceTheEditIsClosed) {
  host.settings.changeNotices = devhost::Delivery::Queued;
  Loaded(KnkDocument(), kOffline);
  OnKnock({Up(kAngleSpin100), step::PressOK()});
  Deb(kOffline);
  ASSERT_EQ(Written().size(), 1u);
  // The VAL of the write came after DEB: the table was read again and checked at once.
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, kDetectionActive), (std::vector<int32_t>{1}));
  EXPECT_TRUE(ReportRows(kKnockReport).empty());
}

}  // namespace
}  // namespace knktest
