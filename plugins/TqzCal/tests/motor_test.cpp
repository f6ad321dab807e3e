// The motor potentiometer calibrations: the actuator forced through its datum on the action's
// ticks, the live input averaged at both ends, the actuator released; the ends checked, moved
// inwards and stored; and every way a run is cut short releasing the actuator once.
#include <gtest/gtest.h>

#include "plat/ui/msgbox.h"
#include "pot_scene.h"

namespace caltest {
namespace {

class MotorTest : public PotTest {
 protected:
  // "Run calibration" at 1000 ms and a whole direct run of the EGR valve.
  std::vector<Step> EgrRun(const Machine& machine) {
    return {HostStep([this] { host.Doc(kLive).clockMs = 1000; }), step::Click(kRunButton),
            TicksStep("EGR", kForceEgr, 1000, 9000, machine)};
  }
};

TEST_F(MotorTest, TheMotorDialogShowsItsHelpAndFocusesRun) {
  const struct {
    const char* code;
    const char* help;
  } cases[] = {{"EGR", "Hit [SPACE BAR] to run the EGR valve calibration."},
               {"PAP", "Hit [SPACE BAR] to run motorized throttle calibration."},
               {"PE0", "Hit [SPACE BAR] to run electric motor calibration."},
               {"PE1", "Hit [SPACE BAR] to run electric motor calibration."}};
  for (const auto& c : cases) {
    LoadedPot();
    const std::string help = c.help;
    InDialog(kMotorDialog, {step::Inspect([help](plat::ui::Wnd& d) {
                              EXPECT_EQ(plat::text::ToUtf8(d.GetText()), kItemTitle);
                              EXPECT_EQ(TextOf(d, 1117).substr(0, help.size()), help);
                              EXPECT_EQ(TextOf(d, kMotorMin), "      ???");
                            }),
                            Focus(kRunButton), step::PressCancel()});
    Cal(c.code, "DEB");
    EXPECT_EQ(DialogResults(kMotorDialog), std::vector<int>{plat::ui::IDCANCEL}) << c.code;
    EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey}) << c.code;
    Close();
    step::Journal::Instance().Clear();
  }
}

TEST_F(MotorTest, TheEgrValveIsDrivenToEachEndAndTheSettledSamplesAreAveraged) {
  LoadedPot();
  // The input drifts, so that the samples taken show: 3990 before the wait is over, then 4000,
  // 4010 ... 4040 over the 500 ms averaged, 4050 at the tick that ends them; the same from 1000
  // at the minimum end.
  const Machine drifting = [](int32_t forced, uint32_t ms) -> int32_t {
    if (forced == 0x6000) return ms < 4000 ? 3990 : 4000 + int32_t(ms - 4000) / 10;
    if (forced == 0x2000) return ms < 7500 ? 990 : 1000 + int32_t(ms - 7500) / 10;
    return 0;
  };
  InDialog(kMotorDialog,
           {HostStep([this] { host.Doc(kLive).clockMs = 1000; }), step::Click(kRunButton),
            Shows(kMotorMin, ""), Shows(kMotorMax, ""),
            HostStep([this] {
              Tick(1000, kItemKey);
              EXPECT_EQ(Forced(kForceEgr), std::vector<int32_t>{0x6000});
              EXPECT_EQ(Transmitted(kForceEgr), 1u);
            }),
            TicksStep("EGR", kForceEgr, 1100, 4500, drifting), Shows(kMotorMax, "4020"),
            HostStep([this] { EXPECT_EQ(Forced(kForceEgr), (std::vector<int32_t>{0x6000, 0x2000})); }),
            TicksStep("EGR", kForceEgr, 4600, 8000, drifting), Shows(kMotorMin, "1020"), Focus(plat::ui::IDOK),
            // The run is over: further ticks force nothing.
            TicksStep("EGR", kForceEgr, 8100, 9000, drifting), step::PressOK()});
  Cal("EGR", "DEB");
  EXPECT_EQ(Forced(kForceEgr), (std::vector<int32_t>{0x6000, 0x2000, 0xFFFF}));
  EXPECT_EQ(Transmitted(kForceEgr), 3u);
  // Span 3000, one hundredth of it inwards.
  EXPECT_EQ(StoredPoints(), (std::vector<uint16_t>{1050, 3990, 0, 1000}));
  EXPECT_EQ(Transmitted(kItemKey), 1u);
}

struct EgrCase {
  const char* what;
  InputKind input;
  int32_t high;  // the input at the maximum end
  int32_t low;
  const char* box;               // shown at OK
  std::vector<uint16_t> points;  // words 10 to 13 stored; none: the dialog stays open
};

const EgrCase kEgrCases[] = {
    {"rising", kPlainInput, 4000, 1000, nullptr, {1030, 3970, 0, 1000}},
    {"reversed", kPlainInput, 1000, 4000, nullptr, {1030, 3970, 1000, 0}},
    {"span 999 plain", kPlainInput, 2999, 2000, kEgrSpanRefused, {}},
    {"no movement plain", kPlainInput, 2000, 2000, kEgrSpanRefused, {}},
    {"span 999 duty cycle", kDutyCycleInput, 2999, 2000, kSpanWarned, {2009, 2990, 0, 1000}},
    {"no movement duty cycle", kDutyCycleInput, 2000, 2000, kEgrSpanRefused, {}},
    {"calculated, no margin", kCalculatedInput, 4000, 1000, nullptr, {1000, 4000, 0, 1000}},
};

class EgrCaseTest : public MotorTest, public ::testing::WithParamInterface<EgrCase> {};

TEST_P(EgrCaseTest, OkChecksTheSpanOfTheAveragesAndStoresThemMovedInwards) {
  const EgrCase& c = GetParam();
  LoadedPot(c.input);
  std::vector<Step> steps = EgrRun(Ends(c.high, c.low));
  steps.push_back(step::PressOK());
  if (c.box) ExpectBox(c.box);
  if (c.points.empty()) steps.push_back(step::PressCancel());
  InDialog(kMotorDialog, steps);
  Cal("EGR", "DEB");
  EXPECT_EQ(BoxTexts(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
  EXPECT_TRUE(AllBoxesAreErrors());
  if (c.points.empty()) {
    EXPECT_TRUE(ItemWrites().empty());
    EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey});
  } else {
    EXPECT_EQ(StoredPoints(), c.points);
  }
  // One release, at the end of the run; none after it.
  EXPECT_EQ(Releases(kForceEgr), 1u);
  EXPECT_EQ(Forced(kForceEgr).back(), 0xFFFF);
}

INSTANTIATE_TEST_SUITE_P(Cases, EgrCaseTest, ::testing::ValuesIn(kEgrCases),
                         [](const auto& info) { return CaseName(info); });

TEST_F(MotorTest, OkWithoutARunSaysNothingWasMeasured) {
  LoadedPot();
  ExpectBox(kEgrNotMeasured);
  InDialog(kMotorDialog, {LiveStep("EGR", 2000), step::PressOK(), step::PressCancel()});
  Cal("EGR", "DEB");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kEgrNotMeasured});
  EXPECT_TRUE(Forced(kForceEgr).empty());
}

TEST_F(MotorTest, ACalculatedInputShowsTheHostsTextAndADutyCycleAFraction) {
  LoadedPot(kCalculatedInput);
  InDialog(kMotorDialog, {LiveStep("EGR", 3000), Shows(kMotorLive, "3000 mV"), step::PressCancel()});
  Cal("EGR", "DEB");
  Close();
  LoadedPot(kDutyCycleInput);
  InDialog(kMotorDialog, {LiveStep("EGR", 16384), Shows(kMotorLive, "0.500000"), step::PressCancel()});
  Cal("EGR", "DEB");
}

TEST_F(MotorTest, TheThrottleIsRampedFromTheMiddleToEachEndAndHeld) {
  LoadedPot();
  InDialog(kMotorDialog, {HostStep([this] { host.Doc(kLive).clockMs = 0; }), step::Click(kRunButton),
                          TicksStep("PAP", kForceThrottle, 0, 6000, Ends(4000, 1000)), step::PressOK()});
  Cal("PAP", "DEB");
  const std::vector<int32_t> rising{0x4000, 0x4666, 19660, 21299, 22937, 24576, 26214, 27852, 29491, 31129, 0x8000};
  const std::vector<int32_t> falling{0x4000, 14746, 13108, 11469, 9831, 8192, 6554, 4916, 3277, 1639, 0};
  std::vector<int32_t> expected = rising;
  expected.insert(expected.end(), falling.begin(), falling.end());
  expected.push_back(0xFFFF);
  EXPECT_EQ(Forced(kForceThrottle), expected);
  EXPECT_EQ(Transmitted(kForceThrottle), expected.size());
  EXPECT_EQ(StoredPoints(), (std::vector<uint16_t>{1030, 3970, 0, 1000}));
}

TEST_F(MotorTest, TheMotorsForceTheirOwnData) {
  for (const auto& [code, force] : {std::pair{"PE0", kForceMotor0}, std::pair{"PE1", kForceMotor1}}) {
    LoadedPot();
    InDialog(kMotorDialog, {HostStep([this] { host.Doc(kLive).clockMs = 0; }), step::Click(kRunButton),
                            TicksStep(code, force, 0, 6000, Ends(3500, 500)), step::PressOK()});
    Cal(code, "DEB");
    ASSERT_FALSE(Forced(force).empty()) << code;
    EXPECT_EQ(Forced(force).front(), 0x4000) << code;
    EXPECT_EQ(Forced(force).back(), 0xFFFF) << code;
    EXPECT_EQ(StoredPoints(), (std::vector<uint16_t>{530, 3470, 0, 1000})) << code;
    EXPECT_TRUE(Forced(kForceEgr).empty());
    // The table's end of transmission ends this one before the next begins.
    ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
    EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey}) << code;
    Close();
  }
}

struct CutCase {
  const char* what;
  std::function<std::vector<Step>()> cut;
  const char* box;  // shown on the way
};

TEST_F(MotorTest, ARunCutShortByOkCancelOrResetReleasesTheThrottleOnce) {
  const CutCase cases[] = {
      {"OK", [] { return std::vector<Step>{step::PressOK(), step::PressCancel()}; },
       "The ECU has not done any measurements on the motorized throttle\nCancel this operation, switch off and on "
       "the ECU, and retry\nIf the problem comes again, please contact Velqor"},
      {"Cancel", [] { return std::vector<Step>{step::PressCancel()}; }, nullptr},
      {"RST", [this] { return std::vector<Step>{HostStep([this] { Cal("PAP", "RST"); })}; }, nullptr},
  };
  for (const auto& c : cases) {
    LoadedPot();
    // Transmissions stay in the host's log from one case to the next.
    const std::size_t sentBefore = Transmitted(kForceThrottle);
    std::vector<Step> steps{HostStep([this] { host.Doc(kLive).clockMs = 0; }), step::Click(kRunButton),
                            TicksStep("PAP", kForceThrottle, 0, 500, Ends(4000, 1000))};
    for (Step& s : c.cut()) steps.push_back(std::move(s));
    if (c.box) ExpectBox(c.box);
    InDialog(kMotorDialog, steps);
    Cal("PAP", "DEB");
    const std::vector<int32_t> forced = Forced(kForceThrottle);
    ASSERT_FALSE(forced.empty()) << c.what;
    EXPECT_EQ(forced.back(), 0xFFFF) << c.what;
    EXPECT_EQ(Releases(kForceThrottle), 1u) << c.what;
    EXPECT_EQ(Transmitted(kForceThrottle) - sentBefore, forced.size()) << c.what;
    EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey}) << c.what;
    EXPECT_TRUE(ItemWrites().empty()) << c.what;
    Close();
    step::Journal::Instance().Clear();
  }
}

TEST_F(MotorTest, ADisconnectionAbortsOnceReleasesTheValveAndTheDialogClosesAtTheRst) {
  LoadedPot();
  host.settings.endActions = devhost::Delivery::Held;
  ExpectBox(Boxed(kConnectionLost));
  InDialog(kMotorDialog,
           {HostStep([this] { host.Doc(kLive).clockMs = 0; }), step::Click(kRunButton),
            TicksStep("EGR", kForceEgr, 0, 1000, Ends(4000, 1000)),
            HostStep([this] {
              Verb("DEC", kItemKey);
              // A second loss of the connection, and ticks, change nothing more.
              Verb("DEC", kItemKey);
              Ticks("EGR", kForceEgr, 1100, 9000, Ends(4000, 1000));
              EXPECT_EQ(host.HeldCount(), 1u);
            }),
            Shows(kMotorMax, ""), HostStep([this] { host.ReleaseHeld(); })});
  Cal("EGR", "DEB");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kConnectionLost)});
  EXPECT_EQ(Forced(kForceEgr), (std::vector<int32_t>{0x6000, 0xFFFF}));
  EXPECT_EQ(Transmitted(kForceEgr), 2u);
  EXPECT_EQ(DialogResults(kMotorDialog), std::vector<int>{plat::ui::IDCANCEL});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey});
}

TEST_F(MotorTest, ARefusedForceWriteEndsTheActionAndOnlyTheReleaseIsTransmitted) {
  LoadedPot();
  host.Inject(Failing(fw::ACT_WRITE_DATA, kForceEgr, true, 5));
  ExpectBox(Boxed(kTransferError));
  InDialog(kMotorDialog, {HostStep([this] { host.Doc(kLive).clockMs = 0; }), step::Click(kRunButton),
                          TicksStep("EGR", kForceEgr, 0, 9000, Ends(4000, 1000))});
  Cal("EGR", "DEB");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kTransferError)});
  EXPECT_EQ(Forced(kForceEgr), (std::vector<int32_t>{0x6000, 0xFFFF}));
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kForceEgr});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey});
  EXPECT_EQ(DialogResults(kMotorDialog), std::vector<int>{plat::ui::IDCANCEL});
}

TEST_F(MotorTest, TicksOfAnotherKeyMoveNothing) {
  LoadedPot();
  InDialog(kMotorDialog, {HostStep([this] { host.Doc(kLive).clockMs = 0; }), step::Click(kRunButton),
                          HostStep([this] {
                            for (uint32_t ms = 0; ms < 9000; ms += 100) Tick(ms, "ACT_OTHER");
                          }),
                          step::PressCancel()});
  Cal("EGR", "DEB");
  // Only the release of the run that Cancel cut short.
  EXPECT_EQ(Forced(kForceEgr), std::vector<int32_t>{0xFFFF});
  EXPECT_EQ(CallCount(fw::ACT_MACHINE_TIME), 0u);
}

TEST_F(MotorTest, RunPressedAgainStartsOverAndTheOldAveragesStayUntilReplaced) {
  LoadedPot();
  InDialog(kMotorDialog,
           {HostStep([this] { host.Doc(kLive).clockMs = 0; }), step::Click(kRunButton),
            TicksStep("EGR", kForceEgr, 0, 8000, Ends(4000, 1000)), Shows(kMotorMin, "1000"),
            step::Click(kRunButton), Shows(kMotorMin, ""), Shows(kMotorMax, ""),
            // The new run reaches its maximum end only; OK still has the old minimum.
            TicksStep("EGR", kForceEgr, 8100, 12000, Ends(3000, 1000)), Shows(kMotorMax, "3000"),
            step::PressOK()});
  Cal("EGR", "DEB");
  EXPECT_EQ(StoredPoints(), (std::vector<uint16_t>{1020, 2980, 0, 1000}));
  EXPECT_EQ(Releases(kForceEgr), 2u);
}

TEST_F(MotorTest, ItemChangesDuringTheDialogAreCheckedOnceAtTheRst) {
  devhost::Document& doc = LoadedPot();
  InDialog(kMotorDialog, {HostStep([&] {
                            doc.At(kItemKey).value = PotMap(500, 0);
                            ++doc.At(kItemKey).changeCount;
                            Verb("VAL", kItemKey);
                            ++doc.At(kItemKey).changeCount;
                            Verb("VAL", kItemKey);
                            EXPECT_TRUE(MarksSent(kItemKey).empty());
                          }),
                          step::PressCancel()});
  Cal("EGR", "DEB");
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kItemKey), 2u);
  EXPECT_EQ(MarksSent(kItemKey), std::vector<int32_t>{1});
}

TEST_F(MotorTest, TransmissionErrorsDuringTheRunEndTheActionOnlyWithACode) {
  devhost::Document& doc = LoadedPot();
  ExpectBox(Boxed("Final transmission error\nNo answer\nAction aborted"));
  InDialog(kMotorDialog, {HostStep([&] {
                            doc.At(kForceEgr).errorCode = 0;
                            Cal("EGR", "ERR", kForceEgr);
                            EXPECT_TRUE(host.EndActions().empty());
                            EXPECT_TRUE(BoxTexts().empty());
                            doc.At(kForceEgr).errorCode = 7;
                            doc.At(kForceEgr).errorText = "No answer";
                            Cal("EGR", "ERR", kForceEgr);
                          })});
  Cal("EGR", "DEB");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed("Final transmission error\nNo answer\nAction aborted")});
  EXPECT_TRUE(AllBoxesAreErrors());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey});
  EXPECT_EQ(DialogResults(kMotorDialog), std::vector<int>{plat::ui::IDCANCEL});
}

TEST_F(MotorTest, TheForcedDatumsEndOfTransmissionIsIgnoredTheTablesEndsTheAction) {
  LoadedPot();
  std::vector<Step> steps = EgrRun(Ends(4000, 1000));
  steps.push_back(step::PressOK());
  InDialog(kMotorDialog, steps);
  Cal("EGR", "DEB");
  Cal("EGR", "FEM", kForceEgr);
  EXPECT_TRUE(host.EndActions().empty());
  Cal("EGR", "FEM", kItemKey);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey});
}

}  // namespace
}  // namespace caltest
