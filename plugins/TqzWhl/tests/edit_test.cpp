// The edit action from the dialog's OK to its end: what OK writes, the transmission on a live
// handle and its FEM or ERR, the ends of action of every path, busy requests and the RST.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "whl_fixture.h"

namespace whltest {
namespace {

using plat::ui::test::Script;

class EditTest : public WhlTest {
 protected:
  // A setting of mask 0x041 on handle h, edited to the driving front wheels and the non-driving
  // rear wheels (0x022) with OK.
  devhost::Document& EditToFrontDriven(uint32_t h = kLive) {
    WhlDocument draft;
    draft.mask = 0x041;
    devhost::Document& doc = Load(draft, h);
    OnWheels({step::Click(kDrivingFront), step::Click(kNonDrivingRear), step::PressOK()});
    Deb(h);
    return doc;
  }
};

TEST_F(EditTest, OkOnALiveHandleWritesTransmitsAndEndsAtTheFem) {
  host.settings.changeNotices = devhost::Delivery::Queued;
  devhost::Document& doc = EditToFrontDriven();
  EXPECT_EQ(Written(kMask), std::vector<int32_t>{0x022});
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kMask});
  EXPECT_TRUE(EndKeys().empty());
  // The change notice of the write has had the mask checked again.
  EXPECT_EQ(Written(kCommandWord), std::vector<int32_t>{0x8003});
  EXPECT_EQ(std::get<int32_t>(doc.At(kMask).value), 0x022);
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
  // The action is over: a new one opens.
  OnWheels({step::PressCancel()});
  Deb(kLive, "ACT_AGAIN");
  EXPECT_EQ(EndKeys(), (Keys{kSetKey, "ACT_AGAIN"}));
}

TEST_F(EditTest, TheMaskIsCheckedAgainAtItsChangeNotice) {
  host.settings.changeNotices = devhost::Delivery::Queued;
  WhlDocument draft;
  draft.mask = 0x041;
  draft.inputs = {{kFrontLeftId}, {kRearLeftId}};
  Load(draft, kOffline);
  // The change notice of the write has the new mask checked: its map enabled, its word written.
  OnWheels({step::Click(kDrivingEngine), step::Click(kNonDrivingCalculated), step::PressOK()});
  Deb(kOffline);
  EXPECT_EQ(Written(kMask), std::vector<int32_t>{0x110});
  EXPECT_EQ(Written(kCommandWord), std::vector<int32_t>{0x8003});
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kCalculatedMap), std::vector<int32_t>{1});
  EXPECT_FALSE(Save(kOffline));
}

TEST_F(EditTest, OkOnAnOfflineHandleEndsAtOnce) {
  EditToFrontDriven(kOffline);
  EXPECT_EQ(Written(kMask), std::vector<int32_t>{0x022});
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditTest, OkOnALiveHandleWithoutLinkEndsAtOnce) {
  WhlDocument draft;
  draft.mask = 0x041;
  devhost::Document& doc = Load(draft);
  doc.link = -1;
  OnWheels({step::Click(kDrivingFront), step::PressOK()});
  Deb();
  EXPECT_EQ(Written(kMask), std::vector<int32_t>{0x002});
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditTest, OkWithoutChangeWritesNothingAndEnds) {
  WhlDocument draft;
  draft.mask = 0x041;
  Load(draft);
  OnWheels({step::Click(kDrivingFront), step::Click(kDrivingRear), step::Click(kNonDrivingFront), step::PressOK()});
  Deb();
  EXPECT_TRUE(Written(kMask).empty());
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditTest, CancelWritesNothingAndEnds) {
  WhlDocument draft;
  draft.mask = 0x041;
  Load(draft);
  OnWheels({step::Click(kDrivingFront), step::PressCancel()});
  Deb();
  EXPECT_TRUE(Written(kMask).empty());
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

// The dialog of a faulty setting starts from no source: OK writes that.
TEST_F(EditTest, OkOfAFaultySettingWritesTheChosenMask) {
  WhlDocument draft;
  draft.mask = 0x011;
  Load(draft, kOffline);
  OnWheels({step::PressOK()});
  Deb(kOffline);
  EXPECT_EQ(Written(kMask), std::vector<int32_t>{0});
}

TEST_F(EditTest, AFailedWriteEndsTheActionOnce) {
  WhlDocument draft;
  draft.mask = 0x041;
  Load(draft);
  host.Inject(devhost::Failing(fw::ACT_WRITE_DATA, kMask));
  ExpectBox(Boxed(kDataError));
  OnWheels({step::Click(kDrivingFront), step::PressOK()});
  Deb();
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditTest, AFailedTransmissionRequestEndsTheAction) {
  WhlDocument draft;
  draft.mask = 0x041;
  Load(draft);
  host.Inject(devhost::Failing(fw::ACT_TRANSMIT, kMask));
  ExpectBox(Boxed(kDataError));
  OnWheels({step::Click(kDrivingFront), step::PressOK()});
  Deb();
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

struct ErrCase {
  const char* what;
  int32_t code;
  const char* text;
  bool labelReadable;
  const char* box;  // null: no box
  bool ends;
};

void PrintTo(const ErrCase& c, std::ostream* os) { *os << c.what; }

class ErrTest : public EditTest, public ::testing::WithParamInterface<ErrCase> {};

TEST_P(ErrTest, AFailedTransmissionIsShownUnderTheMasksLabel) {
  const ErrCase& c = GetParam();
  EditToFrontDriven();
  if (!c.labelReadable) {
    host.Inject(devhost::Failing(fw::ACT_LABEL_TEXT, kMask));
    ExpectBox(Boxed(kDataError));
  }
  if (c.box) ExpectBox(Boxed(c.box));
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Error(c.code, c.text)));
  EXPECT_EQ(BoxTexts().size(), (c.box ? 1u : 0u) + (c.labelReadable ? 0u : 1u));
  if (c.box) {
    EXPECT_EQ(BoxTexts().back(), Boxed(c.box));
  }
  EXPECT_EQ(EndKeys(), c.ends ? Keys{kSetKey} : Keys{});
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ErrTest,
    ::testing::Values(
        ErrCase{"WithText", 3, "Machine not answering", true,
                "Driving wheels mask\nFinal transmission error\nMachine not answering\nAction aborted", true},
        ErrCase{"LabelUnreadable", 3, "Machine not answering", false,
                "Final transmission error\nMachine not answering\nAction aborted", true},
        ErrCase{"NotAnError", 0, "", true, nullptr, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(EditTest, AnErrWhoseCodeCannotBeReadEndsTheAction) {
  EditToFrontDriven();
  host.Inject(devhost::Failing(fw::ACT_ERROR_CODE, kMask));
  ExpectBox(Boxed(kDataError));
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Error(3, "x")));
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditTest, AnErrWithoutTextLeavesTheTextOut) {
  EditToFrontDriven();
  host.Inject(devhost::Failing(fw::ACT_ERROR_TEXT, kMask));
  ExpectBox(Boxed(kDataError));
  ExpectBox(Boxed("Driving wheels mask\nFinal transmission error\nAction aborted"));
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Error(3, "x")));
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditTest, FemAndErrOfAnotherDatumOrWithoutActionDoNothing) {
  EditToFrontDriven();
  Call("FEMSETWHL", kCommandWord);
  Call("ERRSETWHL", kCommandWord);
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  host.ClearLog();
  Call("FEMSETWHL", kMask);
  Call("ERRSETWHL", kMask);
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

// ---- Busy requests ----

TEST_F(EditTest, ABeginWhileTheDialogIsOpenIsRefused) {
  WhlDocument draft;
  draft.mask = 0x041;
  Load(draft, kOffline);
  Keys endsWhileOpen;
  OnWheels({step::Click(kDrivingFront), step::Host([&] {
              ExpectBox(Boxed(kAnotherAction));
              Deb(kOffline, "ACT_OTHER");
              // The running action's own key: the box only, no end.
              ExpectBox(Boxed(kAnotherAction));
              Deb(kOffline);
              endsWhileOpen = EndKeys();
            }),
            step::PressOK()});
  Deb(kOffline);
  EXPECT_EQ(endsWhileOpen, Keys{"ACT_OTHER"});
  // The dialog went on as it was: its OK wrote its choice and ended its action.
  EXPECT_EQ(Written(kMask), std::vector<int32_t>{0x002});
  EXPECT_EQ(EndKeys(), (Keys{"ACT_OTHER", kSetKey}));
}

TEST_F(EditTest, ABeginWhileTheTransmissionRunsIsRefused) {
  EditToFrontDriven();
  ExpectBox(Boxed(kAnotherAction));
  Deb(kLive, "ACT_OTHER");
  EXPECT_EQ(EndKeys(), Keys{"ACT_OTHER"});
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), (Keys{"ACT_OTHER", kSetKey}));
}

TEST_F(EditTest, AnRstDuringTheDialogCancelsItAndRunsTheDeferredCheck) {
  WhlDocument draft;
  draft.mask = 0x041;
  Load(draft, kOffline);
  OnWheels({step::Host([&] {
    ChangeMask(0x011, kOffline);
    Call("RSTSETWHL", kSetKey, kOffline);
  })});
  Deb(kOffline);
  EXPECT_TRUE(Written(kMask).empty());
  EXPECT_EQ(ReportRows(), (Rows{kHeading1, kHeading2, kSeveralDriving, kAgainDriving}));
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditTest, AnRstOfAnotherKeyIsIgnored) {
  WhlDocument draft;
  draft.mask = 0x041;
  Load(draft, kOffline);
  OnWheels({step::Host([&] { Call("RSTSETWHL", "ACT_OTHER", kOffline); }), step::Click(kDrivingFront),
            step::PressOK()});
  Deb(kOffline);
  EXPECT_EQ(Written(kMask), std::vector<int32_t>{0x002});
}

// A RUN after a CLS during the dialog keeps the running action: a begin is still busy.
TEST_F(EditTest, ARunDuringTheDialogKeepsTheAction) {
  WhlDocument draft;
  draft.mask = 0x041;
  Load(draft, kOffline);
  OnWheels({step::Host([&] {
              Call("CLSSETWHL", kRunKey, kOffline);
              Run(kOffline);
              ExpectBox(Boxed(kAnotherAction));
              Deb(kOffline, "ACT_OTHER");
            }),
            step::Click(kDrivingFront), step::PressOK()});
  Deb(kOffline);
  EXPECT_EQ(Written(kMask), std::vector<int32_t>{0x002});
  EXPECT_EQ(EndKeys(), (Keys{"ACT_OTHER", kSetKey}));
}

}  // namespace
}  // namespace whltest
