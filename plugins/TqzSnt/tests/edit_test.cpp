// The edit action of one track: the key that names it, the refusals, the dialog's OK writing and
// transmitting the track, ERR, busy requests and the host's RST.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "plat/text.h"
#include "snt_fixture.h"

namespace snttest {
namespace {

namespace step = plat::ui::test;
using Rows = std::vector<std::string>;
using devhost::TransmitOutcome;

inline constexpr const char* kTitle1 = "SENT TRACK 1 CONFIGURATION";

class EditTest : public SntTest {
 protected:
  // The titles of the dialogs opened so far.
  Rows DialogTitles() {
    Rows titles;
    for (const auto& e : step::Journal::Instance().Of("dialog-open"))
      if (e.id == kTrackDialog) titles.push_back(plat::text::ToUtf8(e.text));
    return titles;
  }
  // The person raises the tick by 1 us and presses OK.
  void RaiseTickAndOk() { Person({step::Spin(kTickSpin1, step::SpinDirection::Up), step::PressOK()}); }
  devhost::Words RaisedTrack() {
    devhost::Words t = ConfiguredTrack();
    t[word::kTick] = 40;
    // A new frame: the sensor's configuration has to be made again.
    for (std::size_t w = 14; w <= 24; ++w) t[w] = 0;
    for (std::size_t w = 25; w < 40; ++w) t[w] = 0xFFFF;
    t[word::kFast1Variable] = 0;
    t[word::kFast1Variable + 1] = 0xFFFF;
    return t;
  }
};

TEST_F(EditTest, TheDialogIsTitledWithTheTrackAndTheMachine) {
  Loaded();
  Person({step::PressCancel()});
  Begin(0);
  EXPECT_EQ(DialogTitles(), Rows{std::string(kTitle1) + " - " + kMachine});
  EXPECT_EQ(EndKeys(), Rows{EditKey(0)});
  EXPECT_TRUE(WrittenTables(kTracks[0]).empty());
}

TEST_F(EditTest, OkOnAnUnchangedTrackWritesNothingAndEndsAtOnce) {
  Loaded();
  Person({step::PressOK()});
  Begin(0);
  EXPECT_TRUE(WrittenTables(kTracks[0]).empty());
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), Rows{EditKey(0)});
}

TEST_F(EditTest, AChangedTrackOnALiveHandleIsWrittenTransmittedAndEndedAtItsFem) {
  Loaded();
  RaiseTickAndOk();
  Begin(0);
  const auto written = WrittenTables(kTracks[0]);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0], RaisedTrack());
  EXPECT_EQ(TransmittedNames(), Rows{kTracks[0]});
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), Rows{EditKey(0)});
  EXPECT_EQ(CallCount(fw::ACT_TRANSMIT, "VSYS_RSTMAC"), 0u);
}

TEST_F(EditTest, AChangedTrackWithoutMachineIsWrittenAndEndedAtOnce) {
  for (const auto& [handle, link] : {std::pair{kOffline, 0}, std::pair{kLive, -1}}) {
    SntDocument draft;
    draft.link = link;
    Loaded(draft, handle);
    RaiseTickAndOk();
    Begin(0, handle);
    EXPECT_EQ(WrittenTables(kTracks[0]).size(), 1u) << handle;
    EXPECT_TRUE(TransmittedNames().empty()) << handle;
    EXPECT_EQ(EndKeys(), Rows{EditKey(0)}) << handle;
  }
}

TEST_F(EditTest, AFailedWriteAtOkShowsItsBoxAndEndsTheActionOnce) {
  Loaded();
  host.Inject(Failing(fw::ACT_WRITE_DATA, kTracks[0]));
  ExpectBox("Action canceled\nDll data error");
  RaiseTickAndOk();
  Begin(0);
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), Rows{EditKey(0)});
}

TEST_F(EditTest, AnErrOfTheTransmissionShowsTheTrackAndTheErrorTextThenEndsTheAction) {
  Loaded();
  RaiseTickAndOk();
  Begin(0);
  const std::string box = std::string(kTitle1) + "\nFinal transmission error\nNo answer\nAction aborted";
  ExpectBox(box);
  ASSERT_TRUE(host.AnswerLastTransmission(TransmitOutcome::Error(5, "No answer")));
  EXPECT_EQ(BoxTexts(), Rows{Boxed(box)});
  EXPECT_EQ(EndKeys(), Rows{EditKey(0)});
}

TEST_F(EditTest, AnErrWithCodeZeroIsNoErrorAndTheFemStillEnds) {
  Loaded();
  RaiseTickAndOk();
  Begin(0);
  host.AnswerLastTransmission(TransmitOutcome::Error(0));
  EXPECT_TRUE(EndKeys().empty());
  Verb("FEM", kLive, kTracks[0]);
  EXPECT_EQ(EndKeys(), Rows{EditKey(0)});
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(EditTest, AFemOfAnotherTrackDoesNothing) {
  Loaded();
  RaiseTickAndOk();
  Begin(0);
  Verb("FEM", kLive, kTracks[1]);
  Verb("ERR", kLive, kTracks[1]);
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(EditTest, AKeyThatNamesNoTrackEndsWithoutABox) {
  Loaded();
  for (const std::string& key : {std::string(""), std::string("x"), std::string("TAB_CNFSNT_1"), "x" + kTracks[0] + "X"}) {
    host.ClearLog();
    Verb("DEB", kLive, key);
    EXPECT_EQ(EndKeys(), Rows{key}) << key;
  }
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(EditTest, AfterCloseTheEditIsRefusedWithTheMajorError) {
  Loaded();
  Close();
  ExpectBox(kMajorError);
  Begin(0);
  EXPECT_EQ(BoxTexts(), Rows{Boxed(kMajorError)});
  EXPECT_EQ(EndKeys(), Rows{EditKey(0)});
}

TEST_F(EditTest, ARequestWhileTheDialogIsOpenIsRefusedAndEndedWithItsOwnKey) {
  Loaded();
  ExpectBox(kAnotherAction);
  ExpectBox(kAnotherAction);
  Person({step::Host([this] { Begin(1); }), step::Host([this] { Begin(0); }), step::PressCancel()});
  Begin(0);
  EXPECT_EQ(DialogTitles().size(), 1u);
  // The repeated key is not ended twice.
  EXPECT_EQ(EndKeys(), (Rows{EditKey(1), EditKey(0)}));
}

TEST_F(EditTest, ARequestWhileATransmissionIsAwaitedTakesTheActionOver) {
  Loaded();
  RaiseTickAndOk();
  Begin(0);
  ExpectBox(kAnotherAction);
  Person({step::PressCancel()});
  Begin(1);
  EXPECT_EQ(DialogTitles().size(), 2u);
  EXPECT_EQ(EndKeys(), Rows{EditKey(1)});
}

TEST_F(EditTest, TheHostsRstClosesTheDialogAsCancel) {
  Loaded();
  Person({step::Spin(kTickSpin1, step::SpinDirection::Up), step::Host([this] { Verb("RST", kLive, EditKey(0)); })});
  Begin(0);
  EXPECT_TRUE(WrittenTables(kTracks[0]).empty());
  EXPECT_TRUE(TransmittedNames().empty());
}

}  // namespace
}  // namespace snttest
