// The test dialog on a live machine: the whole cycle of a channel test as the host reports it,
// the ways of leaving, the machine's echoes, the host's abort and a failed transmission.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "plat/text.h"
#include "tmo_fixture.h"

namespace tmotest {
namespace {

namespace step = plat::ui::test;
namespace ui = plat::ui;
using devhost::Delivery;
using devhost::TransmitOutcome;

inline constexpr const char* kLeaveQuestion =
    "IT IS NOT RECOMMENDED to leave this function while waiting for reconfiguration of ECU in test mode.\n"
    "Unless you have a real problem, switch the ECU back on if you have switched it off, wait for the ECU "
    "reconfiguration is complete before exiting this test function.\n\nIf you exit now, the ECU will not receive "
    "the order of reconfiguration in normal mode and the engine will not start.\nIf you still want to leave the "
    "test function, YOU WILL HAVE TO SWITCH THE ECU ON TWICE.\n\nDO YOU STILL WANT TO LEAVE THE TEST FUNCTION ?";

// What the person sees of the channel controls at one moment.
struct Seen {
  bool waitingShown = false;
  std::string waitingText;
  std::vector<bool> radiosShown;
  std::vector<bool> radiosEnabled;
  bool runStopShown = false;
  bool runStopEnabled = false;
  std::string runStopText;
};

Seen Look(ui::Wnd& d) {
  Seen s;
  s.waitingShown = devhost::ControlShown(d, kWaiting);
  s.waitingText = devhost::ControlText(d, kWaiting);
  for (int32_t n = 0; n < 8; ++n) {
    s.radiosShown.push_back(devhost::ControlShown(d, kFirstRadio + n));
    s.radiosEnabled.push_back(devhost::ControlEnabled(d, kFirstRadio + n));
  }
  s.runStopShown = devhost::ControlShown(d, kRunStop);
  s.runStopEnabled = devhost::ControlEnabled(d, kRunStop);
  s.runStopText = devhost::ControlText(d, kRunStop);
  return s;
}

const std::vector<bool> kNone(8, false);
const std::vector<bool> kAll(8, true);
const std::vector<bool> kThreeOffered{true, true, true, false, false, false, false, false};
const std::vector<bool> kAllButB{true, false, true, true, true, true, true, true};

class DialogTest : public TmoTest {
 protected:
  // A live setting whose host sends the change notices of every write, as the real one does.
  devhost::Document& Live(TmoDocument d = {}) {
    host.settings.changeNotices = Delivery::AtOnce;
    return Loaded(d);
  }
  step::Step Snapshot(Seen& seen) {
    return step::Inspect([&seen](ui::Wnd& d) { seen = Look(d); });
  }
  step::Step Machine(const char* verb) {
    return step::Host([this, verb] { Verb(verb, kLive, ""); });
  }
  step::Step Answer(TransmitOutcome outcome = TransmitOutcome::Done()) {
    return step::Host([this, outcome] { host.AnswerLastTransmission(outcome); });
  }
  // The restart of the machine into test mode.
  std::vector<step::Step> Restart() { return {Machine("DEC"), Machine("CON")}; }
  std::vector<std::string> DialogResults() {
    std::vector<std::string> results;
    for (const auto& e : ui::test::Journal::Instance().Of("dialog-close"))
      if (e.id == kTestDialog) results.push_back(e.answer == ui::IDOK ? "OK" : "Cancel");
    return results;
  }
  std::vector<std::string> Transmitted(int32_t mode) { return TransmittedNames(mode); }
};

TEST_F(DialogTest, AWholeTestCycleOnChannelB) {
  Live();
  Seen opened, ready, selected, runningSeen, stopped;
  std::vector<devhost::Words> writtenAtOpening;
  std::vector<std::string> sentAtOpening, releasedAfterFem, endsAfterFem, sentInDialog, endsInDialog;
  std::vector<devhost::Words> writtenByRun, writtenByStop;
  std::string title;
  std::vector<step::Step> steps{
      step::Inspect([&](ui::Wnd& d) {
        opened = Look(d);
        title = plat::text::ToUtf8(d.GetText());
      }),
      step::Host([&] {
        writtenAtOpening = Written();
        sentAtOpening = Transmitted(-1);
        host.AnswerLastTransmission(TransmitOutcome::Done());
        releasedAfterFem = Transmitted(1);
        endsAfterFem = EndKeys();
      })};
  for (auto& s : Restart()) steps.push_back(s);
  steps.insert(steps.end(),
               {Snapshot(ready), step::Click(kFirstRadio + 1), Snapshot(selected), step::Click(kRunStop),
                Snapshot(runningSeen), step::Host([&] { writtenByRun = Written(); }), step::Click(kRunStop),
                Snapshot(stopped), step::Host([&] {
                  writtenByStop = Written();
                  sentInDialog = Transmitted(-1);
                  endsInDialog = EndKeys();
                }),
                step::PressOK()});
  Person(steps);
  Begin();

  EXPECT_EQ(title, kTestTitle);
  EXPECT_TRUE(opened.waitingShown);
  EXPECT_EQ(opened.waitingText, "WAITING FOR THE RECONFIGURATION OF THE ECU");
  EXPECT_EQ(opened.radiosShown, kNone);
  EXPECT_FALSE(opened.runStopShown);
  EXPECT_EQ(writtenAtOpening, std::vector<devhost::Words>{TestMode()});
  EXPECT_EQ(sentAtOpening, std::vector<std::string>{kDatum});
  EXPECT_EQ(releasedAfterFem, std::vector<std::string>{kDatum});
  EXPECT_TRUE(endsAfterFem.empty());

  EXPECT_FALSE(ready.waitingShown);
  EXPECT_EQ(ready.radiosShown, kAll);
  EXPECT_EQ(ready.radiosEnabled, kThreeOffered);
  EXPECT_TRUE(ready.runStopShown);
  EXPECT_FALSE(ready.runStopEnabled);
  EXPECT_EQ(ready.runStopText, "Select a command type before running a test");

  EXPECT_TRUE(selected.runStopEnabled);
  EXPECT_EQ(selected.runStopText, "RUN test injection B");

  EXPECT_EQ(runningSeen.runStopText, "STOP test injection B");
  EXPECT_EQ(runningSeen.radiosEnabled, kNone);
  EXPECT_EQ(writtenByRun, (std::vector<devhost::Words>{TestMode(), Running(1)}));

  EXPECT_EQ(stopped.runStopText, "RUN test injection B");
  EXPECT_EQ(stopped.radiosEnabled, kThreeOffered);
  EXPECT_EQ(writtenByStop, (std::vector<devhost::Words>{TestMode(), Running(1), TestMode()}));
  EXPECT_EQ(sentInDialog, std::vector<std::string>(3, kDatum));
  EXPECT_TRUE(endsInDialog.empty());

  // "Exit tests": normal operation written, the dialog ended, then the datum transmitted.
  EXPECT_EQ(Written(), (std::vector<devhost::Words>{TestMode(), Running(1), TestMode(), Normal()}));
  EXPECT_EQ(DialogResults(), std::vector<std::string>{"OK"});
  EXPECT_EQ(Transmitted(-1), std::vector<std::string>(4, kDatum));
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(TransmitOutcome::Done()));
  EXPECT_EQ(Transmitted(1), std::vector<std::string>(2, kDatum));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(DialogTest, TheNotesAndThePictureAreShown) {
  Live();
  std::string warning, help;
  Person({step::Inspect([&](ui::Wnd& d) {
            warning = devhost::ControlText(d, kWarningNote);
            help = devhost::ControlText(d, kHelpNote);
          }),
          Machine("CON"), step::PressOK()});
  Begin();
  EXPECT_EQ(warning.substr(0, 65), "WARNING:\nThe engine should never turn during the test of injectio");
  EXPECT_NE(help.find("- The button \"Run test\" allow to begin the test\n"), std::string::npos);
  const auto pictures = ui::test::Journal::Instance().Of("picture");
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures[0].id, kPicture);
  EXPECT_EQ(pictures[0].x, 265);
  EXPECT_EQ(pictures[0].y, 265);
}

// ---- Leaving ----

TEST_F(DialogTest, LeavingWhileWaitingAsksFirstAndNoKeepsTheDialog) {
  Live();
  std::vector<devhost::Words> writtenAfterNo;
  ExpectBox(std::string(kMachine) + "\n\n" + kLeaveQuestion, ui::IDNO);
  ExpectBox(std::string(kMachine) + "\n\n" + kLeaveQuestion, ui::IDYES);
  Person({step::PressOK(), step::Host([&] { writtenAfterNo = Written(); }), step::PressOK()});
  Begin();
  EXPECT_EQ(writtenAfterNo, std::vector<devhost::Words>{TestMode()});
  EXPECT_EQ(Written(), (std::vector<devhost::Words>{TestMode(), Normal()}));
  EXPECT_EQ(DialogResults(), std::vector<std::string>{"OK"});
  const auto boxes = ui::test::Journal::Instance().Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& b : boxes) {
    EXPECT_EQ(b.icon, ui::Icon::Warning);
    EXPECT_EQ(b.buttons, ui::Buttons::YesNo);
  }
}

TEST_F(DialogTest, EscapeAndTheCloseBoxDoNotStopARunningTest) {
  Live();
  Seen afterEscape;
  std::vector<step::Step> steps = Restart();
  steps.insert(steps.end(), {step::Click(kFirstRadio), step::Click(kRunStop), step::Escape(), step::CloseBox(),
                             Snapshot(afterEscape), step::Click(kRunStop), step::PressOK()});
  Person(steps);
  Begin();
  EXPECT_EQ(afterEscape.runStopText, "STOP test injection A");
  EXPECT_EQ(Written(), (std::vector<devhost::Words>{TestMode(), Running(0), TestMode(), Normal()}));
}

TEST_F(DialogTest, ASecondDisconnectionLeavesTheTests) {
  Live();
  std::vector<step::Step> steps = Restart();
  steps.insert(steps.end(), {step::Click(kFirstRadio + 2), step::Click(kRunStop), Machine("DEC")});
  Person(steps);
  Begin();
  EXPECT_EQ(Written(), (std::vector<devhost::Words>{TestMode(), Running(2), Normal()}));
  EXPECT_EQ(DialogResults(), std::vector<std::string>{"OK"});
  EXPECT_EQ(Transmitted(-1), (std::vector<std::string>{kDatum, kDatum, kDatum}));
  ASSERT_TRUE(host.AnswerLastTransmission(TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
}

TEST_F(DialogTest, AMachineAlreadyInTestModeShowsTheChannelsAtOnceAndItsFirstDisconnectionLeaves) {
  Live(TmoDocument{.datum = TestMode(), .channelCount = 8});
  Seen opened;
  Person({Snapshot(opened), Machine("DEC")});
  Begin();
  EXPECT_FALSE(opened.waitingShown);
  EXPECT_EQ(opened.radiosEnabled, kAll);
  EXPECT_TRUE(opened.runStopShown);
  EXPECT_FALSE(opened.runStopEnabled);
  // The request for the test mode is sent even so; then normal operation.
  EXPECT_EQ(Written(), (std::vector<devhost::Words>{TestMode(), Normal()}));
  EXPECT_EQ(DialogResults(), std::vector<std::string>{"OK"});
}

TEST_F(DialogTest, LeavingSendsTheMachineBackToNormalWithoutTheHostsNotices) {
  // A host that sends no change notice must not leave the machine in test mode at the exit.
  Loaded();
  Person({Machine("CON"), step::PressOK()});
  Begin();
  EXPECT_EQ(Written(), (std::vector<devhost::Words>{TestMode(), Normal()}));
  EXPECT_EQ(Transmitted(-1), (std::vector<std::string>{kDatum, kDatum}));
  EXPECT_TRUE(EndKeys().empty());
  host.AnswerLastTransmission(TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
}

TEST_F(DialogTest, AConnectionDuringATestOffersTheChannelsAgainAndTheTestGoesOn) {
  Live();
  Seen afterConnection;
  std::vector<step::Step> steps = Restart();
  steps.insert(steps.end(), {step::Click(kFirstRadio + 1), step::Click(kRunStop), Machine("CON"),
                             Snapshot(afterConnection), step::Click(kRunStop), step::PressOK()});
  Person(steps);
  Begin();
  EXPECT_EQ(afterConnection.radiosEnabled, kThreeOffered);
  EXPECT_EQ(afterConnection.runStopText, "STOP test injection B");
  EXPECT_EQ(Written(), (std::vector<devhost::Words>{TestMode(), Running(1), TestMode(), Normal()}));
}

class OfferedChannelsTest : public DialogTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(OfferedChannelsTest, TheRadiosOfTheOfferedChannelsAreEnabled) {
  const int32_t count = GetParam();
  Live(TmoDocument{.channelCount = count});
  Seen ready;
  Person({Machine("CON"), Snapshot(ready), step::PressOK()});
  Begin();
  std::vector<bool> expected(8, false);
  for (uint32_t n = 0; n < 8; ++n) expected[n] = uint32_t(count) > n;
  EXPECT_EQ(ready.radiosEnabled, expected);
  EXPECT_EQ(ready.radiosShown, kAll);
}

// A count past the eight channels offers them all; a negative one is a huge unsigned count.
INSTANTIATE_TEST_SUITE_P(Counts, OfferedChannelsTest, ::testing::Values(1, 7, 8, 12, -1));

TEST_F(DialogTest, AChangeDuringTheTestIsCheckedAtTheEndOfTheAction) {
  Loaded().At(kDatum).notices = devhost::Names{"VALSETTMO"};
  std::vector<std::string> rowsDuringTest;
  Person({Machine("CON"), step::Host([&] {
            host.Change(int32_t(kLive), kDatum, Running(2));
            rowsDuringTest = ReportRows();
          }),
          step::PressOK()});
  Begin();
  EXPECT_TRUE(rowsDuringTest.empty());
  EXPECT_TRUE(MarksSent(kDatum).empty());
  ASSERT_TRUE(host.AnswerLastTransmission(TransmitOutcome::Done()));
  // The end of action is answered by the host's RST, which runs the check that waited.
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
  EXPECT_EQ(ReportRows(), std::vector<std::string>{kConfigError});
  EXPECT_EQ(MarksSent(kDatum), std::vector<int32_t>{1});
}

// ---- Echoes while the dialog is open ----

TEST_F(DialogTest, AnEchoThatDiffersIsSentAgainAndAnEqualOneIsNot) {
  devhost::Document& doc = Live();
  std::vector<devhost::Words> afterEqual, afterDiffering;
  std::vector<step::Step> steps = Restart();
  steps.insert(steps.end(), {step::Click(kFirstRadio + 1), step::Click(kRunStop), step::Host([&] {
                               host.ClearLog();
                               Received(doc, Running(1));
                               afterEqual = Written();
                               Received(doc, TestMode());
                               afterDiffering = Written();
                             }),
                             step::Click(kRunStop), step::PressOK()});
  Person(steps);
  Begin();
  EXPECT_TRUE(afterEqual.empty());
  EXPECT_EQ(afterDiffering, std::vector<devhost::Words>{Running(1)});
}

TEST_F(DialogTest, NoEchoIsSentOnceTheFinalFormIsWritten) {
  devhost::Document& doc = Live();
  Person({Machine("CON"), step::PressOK()});
  Begin();
  host.ClearLog();
  // The echo of the test mode request comes after the exit, before the final FEM: the setting
  // is closed for tests, and its own copy (normal operation) goes back.
  Received(doc, TestMode());
  EXPECT_EQ(Written(), std::vector<devhost::Words>{Normal()});
}

// ---- The host's abort ----

TEST_F(DialogTest, AnAbortDuringATestStopsItFirst) {
  Live();
  std::vector<step::Step> steps = Restart();
  steps.insert(steps.end(), {step::Click(kFirstRadio + 1), step::Click(kRunStop),
                             step::Host([this] { Verb("RST", kLive, kAction); })});
  Person(steps);
  Begin();
  EXPECT_EQ(Written(), (std::vector<devhost::Words>{TestMode(), Running(1), TestMode()}));
  EXPECT_EQ(Transmitted(-1), (std::vector<std::string>{kDatum, kDatum, kDatum}));
  EXPECT_EQ(DialogResults(), std::vector<std::string>{"Cancel"});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
  // The action's bits are gone: a new test can begin.
  host.ClearLog();
  Person({Machine("CON"), step::PressOK()});
  Begin(kLive, "ACT_SETTMO_2");
  EXPECT_EQ(DialogResults(), (std::vector<std::string>{"Cancel", "OK"}));
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(DialogTest, AnAbortWhileWaitingWritesNothing) {
  Live();
  Person({step::Host([this] { Verb("RST", kLive, kAction); })});
  Begin();
  EXPECT_EQ(Written(), std::vector<devhost::Words>{TestMode()});
  EXPECT_EQ(DialogResults(), std::vector<std::string>{"Cancel"});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
}

TEST_F(DialogTest, AnAbortWhileTheLeaveQuestionIsUpWritesNothingMore) {
  Live();
  ui::test::Script::Instance().Box(kLeaveQuestion, ui::IDYES, [this] { Verb("RST", kLive, kAction); });
  Person({step::PressOK()});
  Begin();
  EXPECT_EQ(Written(), std::vector<devhost::Words>{TestMode()});
  EXPECT_EQ(DialogResults(), std::vector<std::string>{"Cancel"});
}

// ---- A failed transmission ----

TEST_F(DialogTest, AnErrorOfATestTransmissionAbortsTheActionAndTheDialogWaitsForTheAbort) {
  Live();
  host.settings.endActions = Delivery::Held;
  std::vector<std::string> endsAfterErr, resultsBeforeAbort;
  ExpectBox(Boxed("Final transmission error\nNo answer from the ECU\nAction aborted"));
  std::vector<step::Step> steps = Restart();
  steps.insert(steps.end(), {step::Click(kFirstRadio + 1), step::Click(kRunStop),
                             Answer(TransmitOutcome::Error(4, "No answer from the ECU")), step::Host([&] {
                               endsAfterErr = EndKeys();
                               resultsBeforeAbort = DialogResults();
                               host.ReleaseHeld();
                             })});
  Person(steps);
  Begin();
  EXPECT_EQ(endsAfterErr, std::vector<std::string>{kAction});
  EXPECT_TRUE(resultsBeforeAbort.empty());
  // The host's abort stopped the test and ended the dialog; no second end.
  EXPECT_EQ(DialogResults(), std::vector<std::string>{"Cancel"});
  EXPECT_EQ(Written(), (std::vector<devhost::Words>{TestMode(), Running(1), TestMode()}));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
}

TEST_F(DialogTest, AnErrorWithoutCodeIsNoError) {
  Live();
  std::vector<step::Step> steps{Answer(TransmitOutcome::Error(0, "")), Machine("CON"), step::PressOK()};
  Person(steps);
  Begin();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
}

TEST_F(DialogTest, AnErrorOfTheFinalTransmissionAbortsTheAction) {
  Live();
  Person({Machine("CON"), step::PressOK()});
  Begin();
  ExpectBox(Boxed("Final transmission error\nTimeout\nAction aborted"));
  ASSERT_TRUE(host.AnswerLastTransmission(TransmitOutcome::Error(5, "Timeout")));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
}

TEST_F(DialogTest, AFailedFinalWriteEndsTheActionAndTransmitsNothing) {
  Live();
  std::vector<step::Step> steps{Machine("CON"), step::Host([this] {
                                  host.Inject(Failing(fw::ACT_WRITE_DATA, kDatum));
                                  ExpectBox(Boxed("Action canceled\nDll data error"));
                                }),
                                step::PressOK()};
  Person(steps);
  Begin();
  EXPECT_EQ(Transmitted(-1), std::vector<std::string>{kDatum});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
}

}  // namespace
}  // namespace tmotest
