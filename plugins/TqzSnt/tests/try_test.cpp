// The communication try of the track dialog: its refusals, the write and transmission of the
// track once the engine stands still, the machine reset at that transmission's FEM, and the
// machine's answer handed back through RECSETSNT.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/wnd.h"
#include "snt_fixture.h"

namespace snttest {
namespace {

namespace step = plat::ui::test;
namespace ui = plat::ui;
using Rows = std::vector<std::string>;
using devhost::TransmitOutcome;

inline constexpr const char* kTryStarted = "During all the communication try, the ECU must be switched on";
inline constexpr const char* kTryAnswered = "Yes !!!\nYour communication configuration is right";
inline constexpr const char* kTryIncorrect =
    "The ECU was able to communicate with the SENT sensor, but the communication is not entirely correct.";
inline constexpr const char* kDataError = "Action canceled\nDll data error";

// The track as a try sends it: its frame, and no sensor part.
devhost::Words TriedTrack() {
  devhost::Words t = ConfiguredTrack();
  for (std::size_t w = 14; w <= 24; ++w) t[w] = 0;
  for (std::size_t w = 25; w < 40; ++w) t[w] = 0xFFFF;
  t[word::kFast1Variable] = 0;
  t[word::kFast1Variable + 1] = 0xFFFF;
  return t;
}

// The track as the machine sends it back after a try.
devhost::Words AnsweredTrack(uint16_t serialType) {
  devhost::Words t = TriedTrack();
  t[word::kSerialType] = serialType;
  t[word::kSensorType] = 3;
  return t;
}

struct Seen {
  std::string tryText;
  bool configureEnabled = false;
  std::string serialType;
  std::string tick;
};

class TryTest : public SntTest {
 protected:
  void SetUp() override {
    SntTest::SetUp();
    doc = &Loaded();
  }
  step::Step Look() {
    return step::Inspect([this](ui::Wnd& d) {
      seen.push_back({devhost::ControlText(d, kTry), devhost::ControlEnabled(d, kConfigure),
                      devhost::ControlText(d, kSerialType), devhost::ControlText(d, kTick)});
    });
  }
  step::Step Answer() {
    return step::Host([this] { EXPECT_TRUE(host.AnswerLastTransmission(TransmitOutcome::Done())); });
  }
  step::Step Received(devhost::Words table) {
    return step::Host([this, table] {
      doc->At(kTracks[0]).value = table;
      Changed(*doc, 0, "REC");
    });
  }
  step::Step Host(std::function<void()> fn) { return step::Host(std::move(fn)); }
  // The note of a started try, with host code run while it is up.
  void ExpectTryStarted(std::function<void()> meanwhile = {}) {
    step::Script::Instance().Box(kTryStarted, ui::IDOK, std::move(meanwhile));
  }
  // Opens track 1, plays the steps and cancels.
  void Play(std::vector<step::Step> steps) {
    steps.push_back(step::PressCancel());
    Person(std::move(steps));
    Begin(0);
  }
  ui::Icon IconOfBox(std::size_t i) { return step::Journal::Instance().Boxes().at(i).icon; }

  devhost::Document* doc = nullptr;
  std::vector<Seen> seen;
};

struct RefusedCase {
  const char* what;
  std::function<void(devhost::Document&, devhost::Host&)> set;
  Rows boxes;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

class RefusedTryTest : public TryTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTryTest, SaysTheMachineDoesNotCommunicateAndSendsNothing) {
  const RefusedCase& c = GetParam();
  c.set(*doc, host);
  for (const std::string& b : c.boxes) ExpectBox(b);
  Play({step::Click(kTry), Look()});
  EXPECT_EQ(BoxTexts().back(), Boxed(kNoCommunication));
  EXPECT_EQ(IconOfBox(BoxTexts().size() - 1), ui::Icon::Error);
  EXPECT_EQ(seen.at(0).tryText, kStartTry);
  EXPECT_TRUE(WrittenTables(kTracks[0]).empty());
  EXPECT_TRUE(TransmittedNames().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTryTest,
    ::testing::Values(
        RefusedCase{"NoMachineLink", [](devhost::Document& d, devhost::Host&) { d.link = -1; }, {kNoCommunication}},
        RefusedCase{"EngineTurning",
                    [](devhost::Document& d, devhost::Host&) { d.At(kEngineSpeed).value = int32_t(1200); },
                    {kNoCommunication}},
        RefusedCase{"EngineSpeedUnreadable",
                    [](devhost::Document&, devhost::Host& h) { h.Inject(Failing(fw::ACT_READ_DATA, kEngineSpeed)); },
                    {kDataError, kNoCommunication}},
        RefusedCase{"MachineLinkUnreadable",
                    [](devhost::Document&, devhost::Host& h) { h.Inject(Failing(fw::ACT_MACHINE_LINK)); },
                    {kDataError, kNoCommunication}}));

TEST_F(TryTest, AStartedTryWritesAndTransmitsTheTrackAndItsFemResetsTheMachineWithTheDialogOpen) {
  ExpectTryStarted();
  Play({step::Click(kTry), Look(), Answer(), Look(), Host([this] { EXPECT_TRUE(EndKeys().empty()); })});
  EXPECT_EQ(IconOfBox(0), ui::Icon::Information);
  EXPECT_EQ(seen.at(0).tryText, kStopTry);
  EXPECT_FALSE(seen.at(0).configureEnabled);
  EXPECT_EQ(WrittenTables(kTracks[0]), std::vector<devhost::Words>{TriedTrack()});
  EXPECT_EQ(TransmittedNames(), (Rows{kTracks[0], "VSYS_RSTMAC"}));
  EXPECT_EQ(SentInts(fw::ACT_TRANSMIT, "VSYS_RSTMAC"), std::vector<int32_t>{-1});
  EXPECT_EQ(seen.at(1).tryText, kStopTry);
  EXPECT_EQ(EndKeys(), Rows{EditKey(0)});  // at Cancel, once the try's FEM has come
}

TEST_F(TryTest, AGoodAnswerIsTakenIntoTheDialogAndTheSensorCanBeConfigured) {
  ExpectTryStarted();
  ExpectBox(kTryAnswered);
  // The answered sensor's dialog opens at once; the person leaves it for later.
  std::string sensorTitle;
  step::Script::Instance().OnDialog(step::DialogMatch::Template(1013),
                                    {step::Inspect([&sensorTitle](ui::Wnd& d) {
                                       sensorTitle = plat::text::ToUtf8(d.GetText());
                                     }),
                                     step::PressCancel()});
  Play({step::Click(kTry), Answer(), Received(AnsweredTrack(0xFF02)), Look()});
  EXPECT_EQ(sensorTitle, "CONFIGURATION OF SENSOR WITH ENHANCED C0 SERIAL CHANNEL");
  const std::size_t last = BoxTexts().size() - 1;
  EXPECT_NE(BoxTexts()[last].find(kTryAnswered), std::string::npos);
  EXPECT_EQ(IconOfBox(last), ui::Icon::Information);
  EXPECT_EQ(seen.at(0).tryText, kStartTry);
  EXPECT_TRUE(seen.at(0).configureEnabled);
}

TEST_F(TryTest, OkAfterTheAnswerWritesTheReceivedTrackAndEndsAtItsFem) {
  ExpectTryStarted();
  ExpectBox(kTryAnswered);
  step::Script::Instance().OnDialog(step::DialogMatch::Template(1013), {step::PressCancel()});
  devhost::Words answered = AnsweredTrack(0xFF02);
  Person({step::Click(kTry), Answer(), Received(answered), step::Spin(kNibblesSpin, step::SpinDirection::Down),
          step::Spin(kNibblesSpin, step::SpinDirection::Up), step::Spin(kTickSpin1, step::SpinDirection::Up),
          step::Spin(kTickSpin1, step::SpinDirection::Down), step::PressOK()});
  Begin(0);
  // The dialog's confirmed frame is the opening one, so the received sensor part is dropped with
  // the frame change; the machine's table is in the document already, and OK rewrites the track.
  const auto written = WrittenTables(kTracks[0]);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(TransmittedNames(), (Rows{kTracks[0], "VSYS_RSTMAC", kTracks[0]}));
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), Rows{EditKey(0)});
  // Only the try's transmission asked for a reset.
  EXPECT_EQ(CallCount(fw::ACT_TRANSMIT, "VSYS_RSTMAC"), 1u);
}

struct AnswerCase {
  const char* what;
  devhost::Words table;
};

TEST_F(TryTest, AnAnswerWithoutUsableSensorDataSaysTheCommunicationIsNotCorrect) {
  const AnswerCase cases[] = {{"no sensor data", AnsweredTrack(0xFFFF)},
                              {"unknown serial type", AnsweredTrack(0xFF04)},
                              {"misfit", AnsweredTrack(0x8002)},
                              {"thirty-nine words", [] {
                                 devhost::Words t = AnsweredTrack(0xFF02);
                                 t.resize(39);
                                 t[0] = 78;
                                 return t;
                               }()}};
  for (const AnswerCase& c : cases) {
    seen.clear();
    host.ClearLog();
    step::Journal::Instance().Clear();
    ExpectTryStarted();
    ExpectBox(kTryIncorrect);
    Play({step::Click(kTry), Answer(), Received(c.table), Look()});
    EXPECT_EQ(IconOfBox(1), ui::Icon::Error) << c.what;
    EXPECT_EQ(seen.at(0).tryText, kStartTry) << c.what;
    EXPECT_FALSE(seen.at(0).configureEnabled) << c.what;
    EXPECT_EQ(seen.at(0).serialType, "") << c.what;
    EXPECT_EQ(seen.at(0).tick, "3") << c.what;
    // The answer was read again into the session: the end of the action checks it.
    host.ClearLog();
    Verb("RST", kLive, EditKey(0));
    doc->At(kTracks[0]).value = ConfiguredTrack();
    Changed(*doc, 0);
  }
}

TEST_F(TryTest, AnAnswerWhenNoTryRunsChangesNothingInTheDialog) {
  Play({Received(AnsweredTrack(0xFF02)), Look()});
  EXPECT_EQ(seen.at(0).tryText, kStartTry);
  EXPECT_EQ(seen.at(0).serialType, "No serial channel");
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(TryTest, AnAnswerWhoseChangeCountIsZeroIsNotRead) {
  ExpectTryStarted();
  Play({step::Click(kTry), Host([this] {
          doc->At(kTracks[0]).value = AnsweredTrack(0xFF02);
          doc->At(kTracks[0]).changeCount = 0;
          Verb("REC", kLive, kTracks[0]);
        }),
        Look()});
  EXPECT_EQ(seen.at(0).tryText, kStopTry);
  EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_F(TryTest, StopEndsATryWhoseTableWasUnchangedAndNothingWasSent) {
  doc->At(kTracks[0]).value = TriedTrack();
  Changed(*doc, 0);
  host.ClearLog();
  ExpectTryStarted();
  Play({step::Click(kTry), Look(), step::Click(kTry), Look()});
  EXPECT_EQ(seen.at(0).tryText, kStopTry);
  EXPECT_EQ(seen.at(1).tryText, kStartTry);
  EXPECT_TRUE(WrittenTables(kTracks[0]).empty());
  EXPECT_TRUE(TransmittedNames().empty());
}

TEST_F(TryTest, ATurningEngineHoldsTheTransmissionUntilItStops) {
  ExpectTryStarted([this] { doc->At(kEngineSpeed).value = int32_t(800); });
  step::Script::Instance().Box(kEngineMustStop, ui::IDOK, [this] { EXPECT_TRUE(TransmittedNames().empty()); });
  step::Script::Instance().Box(kEngineMustStop, ui::IDOK, [this] { doc->At(kEngineSpeed).value = int32_t(0); });
  Play({step::Click(kTry), Look()});
  EXPECT_EQ(IconOfBox(1), ui::Icon::Information);
  EXPECT_EQ(TransmittedNames(), Rows{kTracks[0]});
}

TEST_F(TryTest, ASpeedThatCannotBeReadDuringTheWaitSendsNothing) {
  ExpectTryStarted([this] { doc->At(kEngineSpeed).value = int32_t(800); });
  step::Script::Instance().Box(kEngineMustStop, ui::IDOK,
                               [this] { host.Inject(Failing(fw::ACT_READ_DATA, kEngineSpeed)); });
  ExpectBox(kDataError);
  Play({step::Click(kTry), Look()});
  EXPECT_EQ(WrittenTables(kTracks[0]).size(), 1u);
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(seen.at(0).tryText, kStopTry);
  EXPECT_EQ(CallCount(fw::ACT_TRANSMIT, "VSYS_RSTMAC"), 0u);
}

TEST_F(TryTest, AnRstDuringTheNoteSendsNothing) {
  ExpectTryStarted([this] { Verb("RST", kLive, EditKey(0)); });
  Person({step::Click(kTry)});
  Begin(0);
  EXPECT_TRUE(WrittenTables(kTracks[0]).empty());
  EXPECT_TRUE(TransmittedNames().empty());
}

TEST_F(TryTest, NoResetAfterADisconnectionOrWithTheEngineTurningAtTheFem) {
  // Disconnected between the transmission and its FEM.
  ExpectTryStarted();
  Play({step::Click(kTry), Host([this] { Verb("DEC", kLive, ""); }), Answer()});
  EXPECT_EQ(CallCount(fw::ACT_TRANSMIT, "VSYS_RSTMAC"), 0u);
  EXPECT_EQ(EndKeys(), Rows{EditKey(0)});
  // The engine started before the FEM.
  host.ClearLog();
  ExpectTryStarted();
  ExpectBox(kEngineMustStop);
  Play({step::Click(kTry), Host([this] { doc->At(kEngineSpeed).value = int32_t(900); }), Answer()});
  EXPECT_EQ(CallCount(fw::ACT_TRANSMIT, "VSYS_RSTMAC"), 0u);
  EXPECT_EQ(BoxTexts().back(), Boxed(kEngineMustStop));
  EXPECT_EQ(IconOfBox(BoxTexts().size() - 1), ui::Icon::Information);
}

TEST_F(TryTest, AFailedResetShowsItsHostErrorBoxThenSaysToSwitchTheMachineOffByHand) {
  host.Inject(Failing(fw::ACT_TRANSMIT, "VSYS_RSTMAC"));
  ExpectTryStarted();
  ExpectBox(kDataError);
  ExpectBox(kResetFailed);
  Play({step::Click(kTry), Answer()});
  EXPECT_EQ(BoxTexts().back(), Boxed(kResetFailed));
  EXPECT_EQ(IconOfBox(BoxTexts().size() - 1), ui::Icon::Error);
}

TEST_F(TryTest, AFailedWriteLeavesTheTryRunningWithNothingSent) {
  host.Inject(Failing(fw::ACT_WRITE_DATA, kTracks[0]));
  ExpectTryStarted();
  ExpectBox(kDataError);
  Play({step::Click(kTry), Look()});
  EXPECT_EQ(seen.at(0).tryText, kStopTry);
  EXPECT_TRUE(TransmittedNames().empty());
}

TEST_F(TryTest, AnErrOfTheTrysTransmissionEndsTheAction) {
  ExpectTryStarted();
  ExpectBox("SENT TRACK 1 CONFIGURATION\nFinal transmission error\nLine down\nAction aborted");
  // The end of the action has the host close the dialog.
  Person({step::Click(kTry), Host([this] { host.AnswerLastTransmission(TransmitOutcome::Error(3, "Line down")); })});
  Begin(0);
  EXPECT_EQ(EndKeys().front(), EditKey(0));
  EXPECT_EQ(CallCount(fw::ACT_TRANSMIT, "VSYS_RSTMAC"), 0u);
}

TEST_F(TryTest, AGoodAnswerOpensTheSensorDialogOfItsSerialType) {
  struct Case {
    uint16_t serialType;
    const char* caption;
  };
  for (const Case& c : {Case{0xFF03, "CONFIGURATION OF SENSOR WITH ENHANCED C1 SERIAL CHANNEL"},
                        Case{0xFF01, "CONFIGURATION OF SENSOR WITH SHORT SERIAL CHANNEL"}}) {
    SCOPED_TRACE(c.caption);
    ExpectTryStarted();
    ExpectBox(kTryAnswered);
    std::string caption;
    step::Script::Instance().OnDialog(
        step::DialogMatch::Template(1013),
        {step::Inspect([&](ui::Wnd& d) { caption = plat::text::ToUtf8(d.GetText()); }), step::PressCancel()});
    Person({step::Click(kTry), Answer(), Received(AnsweredTrack(c.serialType)), step::PressCancel()});
    Begin(0);
    EXPECT_EQ(caption, c.caption);
    Close();
    doc = &Loaded();
  }
}

}  // namespace
}  // namespace snttest
