// The tick-over tuning among the session's other verbs: refused while the setting is closed or
// another request runs, taken over by a new request once its dialog is closed, and what ticks,
// live values, disconnections, CLS and RUN do to it.
#include <gtest/gtest.h>

#include "rac_scene.h"

namespace caltest {
namespace {

constexpr const char* kNewKey = "ACT_SETRAC_2";

TEST_F(RacTest, ABeginAfterTheCloseShowsTheMajorErrorAndEndsTheRequest) {
  LoadedOn(kLive);
  Close();
  ExpectBox(Boxed(kMajorError));
  Rac("DEB", kRacKey);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kMajorError)});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRacKey});
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
  EXPECT_TRUE(DialogResults().empty());
}

TEST_F(RacTest, TheVerbsOfAHandleWithoutSessionDoNothing) {
  for (const char* verb : {"DEB", "RST", "FEM", "ERR", "VAL"}) Rac(verb, kRacKey, 5);
  for (const char* verb : {"TIM", "DEC", "CON", "CLS", "SAV", "VAL", "SEN", "CMD"}) Verb(verb, kRunKey, 5);
  EXPECT_TRUE(host.Calls().empty());
}

struct BusyCase {
  const char* what;
  const char* key;                // of the second request
  std::vector<std::string> ends;  // ends of action sent while the dialog is up
};

const BusyCase kBusyCases[] = {
    {"a new key", kNewKey, {kNewKey}},
    {"the running key", kRacKey, {}},
};

void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.what; }

class RacBusyTest : public RacTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(RacBusyTest, ARequestWhileTheDialogIsOpenGetsTheBusyBoxAndNoSecondDialog) {
  const BusyCase& c = GetParam();
  LoadedOn(kLive);
  ExpectBox(Boxed(kAnotherCalibration));
  std::vector<std::string> endsWhileUp;
  InRacDialog({step::Host([&] {
                 Rac("DEB", c.key);
                 endsWhileUp = EndKeys();
               }),
               step::PressCancel()});
  Rac("DEB", kRacKey);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kAnotherCalibration)});
  EXPECT_EQ(endsWhileUp, c.ends);
  EXPECT_EQ(DialogResults(), std::vector<int>{plat::ui::IDCANCEL});
  // The Cancel ends the first request with its own key.
  std::vector<std::string> ends = c.ends;
  ends.push_back(kRacKey);
  EXPECT_EQ(EndKeys(), ends);
}

INSTANTIATE_TEST_SUITE_P(Cases, RacBusyTest, ::testing::ValuesIn(kBusyCases), [](const auto& info) {
  std::string name;
  for (char ch : std::string(info.param.what)) name += std::isalnum(uint8_t(ch)) ? ch : '_';
  return name;
});

TEST_F(RacTest, ARequestWhileTheTransmissionsAreAwaitedTakesTheTuningOver) {
  LoadedOn(kLive);
  InRacDialog({step::PressOK()});
  Rac("DEB", kRacKey);
  ASSERT_EQ(TransmittedNames().size(), 3u);
  const std::size_t first = host.Transmissions().size() - 3;
  ExpectBox(Boxed(kAnotherCalibration));
  InRacDialog({step::SetText(kCutoffEdit, "950"), step::PressOK()});
  Rac("DEB", kNewKey);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kAnotherCalibration)});
  EXPECT_EQ(DialogResults(), (std::vector<int>{plat::ui::IDOK, plat::ui::IDOK}));
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, kCutoffOffset), (std::vector<int32_t>{900, 950}));
  ASSERT_EQ(TransmittedNames().size(), 6u);
  // An end of transmission names only the datum: the first three to come end the action, under
  // the new key; the key taken over gets no end of action.
  for (std::size_t k = 0; k < 2; ++k) host.AnswerTransmission(first + k, devhost::TransmitOutcome::Done());
  EXPECT_TRUE(host.EndActions().empty());
  host.AnswerTransmission(first + 5, devhost::TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kNewKey});
  for (std::size_t k : {std::size_t(2), std::size_t(3), std::size_t(4)})
    host.AnswerTransmission(first + k, devhost::TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kNewKey});
}

TEST_F(RacTest, EndsOfTransmissionOfTheRequestTakenOverThatComeDuringTheNewDialogEndNothing) {
  LoadedOn(kLive);
  InRacDialog({step::PressOK()});
  Rac("DEB", kRacKey);
  const std::size_t first = host.Transmissions().size() - 3;
  ExpectBox(Boxed(kAnotherCalibration));
  InRacDialog({step::Host([&] {
                 for (std::size_t k = 0; k < 3; ++k) host.AnswerTransmission(first + k, devhost::TransmitOutcome::Done());
               }),
               step::PressOK()});
  Rac("DEB", kNewKey);
  EXPECT_TRUE(host.EndActions().empty());
  ASSERT_EQ(TransmittedNames().size(), 6u);
  for (std::size_t k = 3; k < 6; ++k) host.AnswerTransmission(first + k, devhost::TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kNewKey});
}

TEST_F(RacTest, TicksOfAnotherKeyAndADisconnectionDoNotReachTheTuning) {
  LoadedOn(kLive);
  InRacDialog({ClockAt(0), step::Click(kRecordButton), Position(300), TickAt(1000, "ACT_OTHER"), Shows("10", 0),
               step::Host([this] { Verb("DEC", kRacKey); }), TickAt(2000), Shows("310", 2000), step::PressCancel()});
  Rac("DEB", kRacKey);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRacKey});
}

TEST_F(RacTest, LiveValuesAreReadOnlyWhileTheTuningRuns) {
  LoadedOn(kLive);
  Rac("VAL", kPedalPosition);
  EXPECT_TRUE(host.Calls().empty());
  InRacDialog({step::PressOK()});
  Rac("DEB", kRacKey);
  host.ClearLog();
  // Awaiting its transmissions, without dialog: the value is read and goes nowhere.
  Rac("VAL", kPedalPosition);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kPedalPosition), 1u);
  EXPECT_EQ(CallCount(fw::ACT_VALUE_TEXT), 0u);
}

TEST_F(RacTest, AnAbortWithAnotherKeyLeavesTheDialogOpen) {
  LoadedOn(kLive);
  InRacDialog({step::Host([this] { Rac("RST", kNewKey); }),
               step::Inspect([](plat::ui::Wnd& d) { EXPECT_EQ(TextOf(d, kPedalEdit), "20"); }), step::PressOK()});
  Rac("DEB", kRacKey);
  EXPECT_EQ(DialogResults(), std::vector<int>{plat::ui::IDOK});
  EXPECT_EQ(TransmittedNames().size(), 3u);
}

TEST_F(RacTest, AfterACloseAndARunDuringTheDialogTheTuningStillRunsUntilItsAbort) {
  LoadedOn(kLive);
  ExpectBox(Boxed(kAnotherCalibration));
  InRacDialog({step::Host([this] {
                 Close();
                 Run();
                 // Still running: a new request is refused while the dialog is open.
                 Rac("DEB", kNewKey);
                 Rac("RST", kRacKey);
               })});
  Rac("DEB", kRacKey);
  EXPECT_EQ(DialogResults(), std::vector<int>{plat::ui::IDCANCEL});
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kNewKey, kRacKey}));
  // The abort cleared the tuning: the next request starts at once.
  host.ClearLog();
  step::Journal::Instance().Clear();
  InRacDialog({step::PressCancel()});
  Rac("DEB", kNewKey);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(DialogResults(), std::vector<int>{plat::ui::IDCANCEL});
}

}  // namespace
}  // namespace caltest
