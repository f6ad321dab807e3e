// The turbo potentiometer calibrations: the command mode chosen before a run, the step machine
// that drives the actuator from the middle to each end and back on the action's ticks, the
// recovery after a jump of the input, the ends moved inwards and checked at OK, and every way a
// run is cut short releasing the actuator once.
#include <gtest/gtest.h>

#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/wnd.h"
#include "pot_scene.h"

namespace caltest {
namespace {

inline constexpr int32_t kVgtDialog = 1016;
inline constexpr int32_t kVgtRun = 1123;
inline constexpr int32_t kVgtLive = 1126;
inline constexpr int32_t kVgtMin = 1128;
inline constexpr int32_t kVgtMax = 1130;
inline constexpr int32_t kVgtNote = 1132;
inline constexpr int32_t kSoft = 1134;
inline constexpr int32_t kStrong = 1135;

inline constexpr const char* kVgtNotMeasured =
    "The ECU has not done any measurements on the VGT\nCancel this operation, switch off and on the ECU, and "
    "retry\nIf the problem comes again, please contact Velqor";
inline constexpr const char* kVgtSpanRefused =
    "The ECU could not operate correctly the VGT\nPlease check the connections and mecanical parts";

// "Run calibration" is pressed at this time; the ticks start with it.
inline constexpr uint32_t kRunAt = 1000;

class VgtTest : public PotTest {
 protected:
  Step Enabled(int32_t id, bool enabled) {
    return step::Inspect([id, enabled](plat::ui::Wnd& d) {
      plat::ui::Wnd* c = d.Child(id);
      ASSERT_NE(c, nullptr) << id;
      EXPECT_EQ(c->IsEnabled(), enabled) << id;
    });
  }
  Step Checked(int32_t id, int32_t state) {
    return step::Inspect([id, state](plat::ui::Wnd& d) {
      plat::ui::Wnd* c = d.Child(id);
      ASSERT_NE(c, nullptr) << id;
      EXPECT_EQ(plat::ui::Button(*c).GetCheck(), state) << id;
    });
  }
  // The mode chosen, "Run calibration" pressed and ticks every 100 ms until `to`.
  std::vector<Step> VgtRun(const std::string& code, const char* force, int32_t mode, const Machine& machine,
                           uint32_t to = 14000) {
    return {step::Click(mode), HostStep([this] { host.Doc(kLive).clockMs = int32_t(kRunAt); }),
            step::Click(kVgtRun), TicksStep(code, force, kRunAt, to, machine)};
  }
};

TEST_F(VgtTest, RunWaitsForACommandModeAndTheModesAreExclusive) {
  LoadedPot();
  InDialog(kVgtDialog, {step::Inspect([](plat::ui::Wnd& d) {
                          EXPECT_EQ(plat::text::ToUtf8(d.GetText()), kItemTitle);
                          EXPECT_EQ(TextOf(d, kVgtNote).substr(0, 29), "Fist select the type of VGT:\n");
                          EXPECT_EQ(TextOf(d, kVgtMin), "      ???");
                          EXPECT_EQ(TextOf(d, kVgtMax), "      ???");
                        }),
                        Enabled(kVgtRun, false), Checked(kSoft, 0), Checked(kStrong, 0),
                        // Ticks before a run force nothing.
                        TickStep(1000), TickStep(5000),
                        step::Click(kSoft), Enabled(kVgtRun, true), Checked(kSoft, 1), Checked(kStrong, 0),
                        step::Click(kStrong), Checked(kSoft, 0), Checked(kStrong, 1), step::PressCancel()});
  Cal("VG0", "DEB");
  EXPECT_EQ(DialogResults(kVgtDialog), std::vector<int>{plat::ui::IDCANCEL});
  EXPECT_TRUE(Forced(kForceVgt0).empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey});
}

TEST_F(VgtTest, ASoftRunGoesFromTheMiddleToEachEndAndBackBeforeTheRelease) {
  LoadedPot();
  const Machine machine = Ends(4000, 1000);
  InDialog(kVgtDialog,
           {step::Click(kSoft), HostStep([this] { host.Doc(kLive).clockMs = int32_t(kRunAt); }),
            step::Click(kVgtRun), Shows(kVgtMin, ""), Shows(kVgtMax, ""), Enabled(kSoft, false),
            Enabled(kStrong, false),
            HostStep([this] {
              Tick(kRunAt, kItemKey);
              EXPECT_EQ(Forced(kForceVgt0), std::vector<int32_t>{0x4000});
              EXPECT_EQ(Transmitted(kForceVgt0), 1u);
            }),
            // The maximum as averaged; both ends move inwards once the minimum is known.
            TicksStep("VG0", kForceVgt0, 1100, 5000, machine), Shows(kVgtMax, "4000"), Shows(kVgtLive, "4000"),
            Enabled(kSoft, false), TicksStep("VG0", kForceVgt0, 5100, 12000, machine), Shows(kVgtMin, "1050"),
            Shows(kVgtMax, "3950"), Focus(plat::ui::IDOK), Enabled(kSoft, true), Enabled(kStrong, true),
            step::PressOK()});
  Cal("VG0", "DEB");
  // Middle, high end, middle, low end, middle, high until past the middle, release.
  EXPECT_EQ(Forced(kForceVgt0), (std::vector<int32_t>{0x4000, 0x6000, 0x4000, 0x2000, 0x4000, 0x6000, 0xFFFF}));
  EXPECT_EQ(Transmitted(kForceVgt0), 7u);
  EXPECT_EQ(StoredPoints(), (std::vector<uint16_t>{1050, 3950, 0, 1000}));
  EXPECT_EQ(Transmitted(kItemKey), 1u);
  EXPECT_TRUE(BoxTexts().empty());
}

struct VgtCase {
  const char* what;
  InputKind input;
  int32_t mode;
  int32_t high;  // the input at the maximum end
  int32_t low;
  const char* box;               // shown at OK
  std::vector<uint16_t> points;  // words 10 to 13 stored; none: the dialog stays open
};

const VgtCase kVgtCases[] = {
    {"soft rising", kPlainInput, kSoft, 4000, 1000, nullptr, {1050, 3950, 0, 1000}},
    {"soft falling", kPlainInput, kSoft, 1000, 4000, nullptr, {1050, 3950, 1000, 0}},
    {"minimum near its bound", kPlainInput, kSoft, 4000, 60, nullptr, {90, 3950, 0, 1000}},
    {"strong rising", kPlainInput, kStrong, 4000, 1000, nullptr, {1050, 3950, 0, 1000}},
    {"no movement plain", kPlainInput, kSoft, 2000, 2000, kVgtSpanRefused, {}},
    {"small span duty cycle", kDutyCycleInput, kSoft, 2999, 2000, kSpanWarned, {2327, 2672, 0, 1000}},
    {"no movement duty cycle", kDutyCycleInput, kSoft, 2000, 2000, kVgtSpanRefused, {}},
    {"frequency moves by its own scale", kFrequencyInput, kSoft, 40000, 10000, nullptr, {10655, 39345, 0, 1000}},
    {"full scale span under a fifth", kFullScaleInput, kSoft, 4000, 1000, kSpanWarned, {1500, 3345, 0, 1000}},
    {"calculated, not narrowed", kCalculatedInput, kSoft, 4000, 1000, nullptr, {1000, 4000, 0, 1000}},
};

class VgtCaseTest : public VgtTest, public ::testing::WithParamInterface<VgtCase> {};

TEST_P(VgtCaseTest, OkChecksTheNarrowedEndsAndStoresThem) {
  const VgtCase& c = GetParam();
  LoadedPot(c.input);
  std::vector<Step> steps = VgtRun("VG0", kForceVgt0, c.mode, Ends(c.high, c.low));
  steps.push_back(step::PressOK());
  if (c.box) ExpectBox(c.box);
  if (c.points.empty()) steps.push_back(step::PressCancel());
  InDialog(kVgtDialog, steps);
  Cal("VG0", "DEB");
  EXPECT_EQ(BoxTexts(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
  EXPECT_TRUE(AllBoxesAreErrors());
  if (c.points.empty()) {
    EXPECT_TRUE(ItemWrites().empty());
    EXPECT_EQ(DialogResults(kVgtDialog), std::vector<int>{plat::ui::IDCANCEL});
  } else {
    EXPECT_EQ(StoredPoints(), c.points);
    EXPECT_EQ(DialogResults(kVgtDialog), std::vector<int>{plat::ui::IDOK});
  }
  // The run released the actuator once, at its end.
  EXPECT_EQ(Releases(kForceVgt0), 1u);
  EXPECT_EQ(Forced(kForceVgt0).back(), 0xFFFF);
}

INSTANTIATE_TEST_SUITE_P(Cases, VgtCaseTest, ::testing::ValuesIn(kVgtCases),
                         [](const auto& info) { return CaseName(info); });

struct DisplayCase {
  const char* what;
  InputKind input;
  int32_t live;
  const char* liveText;
  int32_t high, low;  // the input at the two ends of the run
  const char* minimum;
  const char* maximum;
};

const DisplayCase kDisplayCases[] = {
    {"plain, four digits at least", kPlainInput, 60, "0060", 4000, 60, "0090", "3950"},
    {"plain, more digits as they come", kPlainInput, 123456, "123456", 4000, 1000, "1050", "3950"},
    {"duty cycle in units of 32768", kDutyCycleInput, 49152, "1.500000", 2999, 2000, "0.071014", "0.081542"},
    {"duty cycle fraction truncated", kDutyCycleInput, 2000, "0.061035", 2999, 2000, "0.071014", "0.081542"},
    {"frequency as a plain number", kFrequencyInput, 40000, "40000", 40000, 10000, "10655", "39345"},
    {"the host's text", kCalculatedInput, 1234, "1234 mV", 4000, 1000, "1000 mV", "4000 mV"},
};

class DisplayCaseTest : public VgtTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayCaseTest, TheLiveValueAndBothEndsAreShownInTheInputsFormat) {
  const DisplayCase& c = GetParam();
  LoadedPot(c.input);
  std::vector<Step> steps{LiveStep("VG0", c.live), Shows(kVgtLive, c.liveText)};
  for (Step& s : VgtRun("VG0", kForceVgt0, kSoft, Ends(c.high, c.low))) steps.push_back(std::move(s));
  steps.push_back(Shows(kVgtMin, c.minimum));
  steps.push_back(Shows(kVgtMax, c.maximum));
  // Run stays pressable for a fresh run.
  steps.push_back(Enabled(kVgtRun, true));
  steps.push_back(step::PressCancel());
  InDialog(kVgtDialog, steps);
  Cal("VG0", "DEB");
  EXPECT_EQ(DialogResults(kVgtDialog), std::vector<int>{plat::ui::IDCANCEL});
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayCaseTest, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& info) { return CaseName(info); });

TEST_F(VgtTest, AnItemOfUnknownStructureIsCalibratedOnTheDefaultTable) {
  CalDocument document(1);
  document.sensorTable = Table({SensorRecord(ItemInputId(0), kPlainInput.type)});
  document.itemTables[0] = {28, 1, 3, 0, 0, 0, 0, 0, 0, 500, 100, 900, 0, 1000};
  Write(document);
  host.Doc(kLive).Add({.name = kForceVgt0, .id = 0x00020400, .value = int32_t(0), .notices = devhost::Names{}});
  Loaded();
  std::vector<Step> steps = VgtRun("VG0", kForceVgt0, kSoft, Ends(4000, 1000));
  steps.push_back(step::PressOK());
  InDialog(kVgtDialog, steps);
  Cal("VG0", "DEB");
  EXPECT_EQ(ItemWrites(),
            (std::vector<std::vector<uint16_t>>{{28, 1, 2, 0, 0, 0, 0, 0, 1000, 0, 1050, 3950, 0, 1000}}));
}

TEST_F(VgtTest, WithoutLiveValuesTheRunCompletesOnTimeAndOkSaysNothingWasMeasured) {
  LoadedPot();
  ExpectBox(kVgtNotMeasured);
  InDialog(kVgtDialog, {step::Click(kSoft), step::Click(kVgtRun), HostStep([this] {
                          // The return to the middle waits its whole time, as nothing passes it.
                          for (uint32_t ms = kRunAt; ms < kRunAt + 11000; ms += 100) Tick(ms, kItemKey);
                          EXPECT_EQ(Releases(kForceVgt0), 0u);
                          Tick(kRunAt + 11000, kItemKey);
                          EXPECT_EQ(Releases(kForceVgt0), 1u);
                        }),
                        Focus(plat::ui::IDOK), step::PressOK(), step::PressCancel()});
  Cal("VG0", "DEB");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kVgtNotMeasured});
  EXPECT_TRUE(ItemWrites().empty());
  EXPECT_EQ(Releases(kForceVgt0), 1u);
}

struct JumpCase {
  const char* what;
  InputKind input;
  Machine machine;
  std::vector<int32_t> forced;
  const char* minimum;  // the two ends shown once the run is over
  const char* maximum;
  std::vector<uint16_t> points;
};

// The input of an actuator reading 4000 at its high end and 1000 at its low end, with the few
// values a test sets at the given times.
Machine Jumping(std::vector<std::pair<uint32_t, int32_t>> at) {
  return [at](int32_t forced, uint32_t ms) {
    for (const auto& [when, value] : at)
      if (when == ms) return value;
    return Ends(4000, 1000)(forced, ms);
  };
}

// The run starts at 1000 ms: the middle until 1500, the high end from 1600, the low end from 5600.
const JumpCase kJumpCases[] = {
    // Driving high: 3000, then 5000 (a jump of 2000) into the window [0, (2500 + 5000) / 2];
    // backed off with the low command until 3700 is back in it, taken as 3700 + 100.
    {"a jump driving high",
     kPlainInput,
     Jumping({{1700, 3000}, {1800, 3000}, {1900, 5000}, {2000, 5000}, {2100, 5000}, {2200, 3700}}),
     {0x4000, 0x6000, 0x4000, 0x2000, 0x4000, 0x2000, 0x4000, 0xFFFF},
     "1050",
     "3800",
     {1050, 3800, 0, 1000}},
    // Driving low (the high end done at 5000, the low end from 5600): 2200, then 100 into the
    // window [(2500 + 100) / 2, 5000]; backed off with the high command until 1500 is back in it,
    // taken as 1500 - 100; the maximum alone moves inwards.
    {"a jump driving low",
     kPlainInput,
     Jumping({{5700, 2200}, {5800, 100}, {5900, 800}, {6000, 1500}}),
     {0x4000, 0x6000, 0x4000, 0x2000, 0x4000, 0x6000, 0x4000, 0x6000, 0xFFFF},
     "1400",
     "3950",
     {1400, 3950, 0, 1000}},
    // The host's values are taken as they come.
    {"no jump test on a calculated input",
     kCalculatedInput,
     Jumping({{1700, 3000}, {1800, 3000}, {1900, 5000}, {2000, 5000}, {2100, 5000}, {2200, 3700}}),
     {0x4000, 0x6000, 0x4000, 0x2000, 0x4000, 0x6000, 0xFFFF},
     "1000 mV",
     "4000 mV",
     {1000, 4000, 0, 1000}},
};

class JumpCaseTest : public VgtTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpCaseTest, ASoftRunBacksOffAJumpUntilTheValueIsBackInItsWindow) {
  const JumpCase& c = GetParam();
  LoadedPot(c.input);
  std::vector<Step> steps = VgtRun("VG0", kForceVgt0, kSoft, c.machine);
  steps.push_back(Shows(kVgtMin, c.minimum));
  steps.push_back(Shows(kVgtMax, c.maximum));
  steps.push_back(step::PressOK());
  InDialog(kVgtDialog, steps);
  Cal("VG0", "DEB");
  EXPECT_EQ(Forced(kForceVgt0), c.forced);
  EXPECT_EQ(StoredPoints(), c.points);
}

INSTANTIATE_TEST_SUITE_P(Cases, JumpCaseTest, ::testing::ValuesIn(kJumpCases),
                         [](const auto& info) { return CaseName(info); });

TEST_F(VgtTest, RunPressedAgainStartsAFreshRunWhoseEndsReplaceTheOldOnes) {
  LoadedPot();
  // The first run backs off a jump at its high end, whose maximum is then kept as recovered; the
  // second has no jump, and both of its ends move inwards.
  std::vector<Step> steps = VgtRun(
      "VG0", kForceVgt0, kSoft,
      Jumping({{1700, 3000}, {1800, 3000}, {1900, 5000}, {2000, 5000}, {2100, 5000}, {2200, 3700}}), 7000);
  for (Step s : {Shows(kVgtMax, "3800"), step::Click(kVgtRun), Shows(kVgtMin, ""), Shows(kVgtMax, ""),
                 Enabled(kSoft, false), TicksStep("VG0", kForceVgt0, 8000, 20000, Ends(4000, 1000)),
                 Shows(kVgtMin, "1050"), Shows(kVgtMax, "3950"), step::PressOK()})
    steps.push_back(std::move(s));
  InDialog(kVgtDialog, steps);
  Cal("VG0", "DEB");
  EXPECT_EQ(Releases(kForceVgt0), 2u);
  EXPECT_EQ(StoredPoints(), (std::vector<uint16_t>{1050, 3950, 0, 1000}));
}

TEST_F(VgtTest, AStrongRunRampsFromTheMiddleToEachEndHoldsItAndMakesNoJumpTest) {
  LoadedPot();
  // From the middle's 2500 to 4600 and 400: changes of 2100 that a soft run would take as jumps.
  const Machine machine = Ends(4600, 400);
  std::size_t atZero = 0;
  InDialog(kVgtDialog,
           {step::Click(kStrong), HostStep([this] { host.Doc(kLive).clockMs = int32_t(kRunAt); }),
            step::Click(kVgtRun),
            // The low end's ramp leaves the middle at 4500 and reaches 0 within 1000 ms ...
            TicksStep("VG0", kForceVgt0, kRunAt, 5500, machine), HostStep([&] {
              ASSERT_FALSE(Forced(kForceVgt0).empty());
              EXPECT_EQ(Forced(kForceVgt0).back(), 0);
              atZero = Forced(kForceVgt0).size();
            }),
            // ... and holds it for the 1000 ms that follow.
            TicksStep("VG0", kForceVgt0, 5600, 6500, machine),
            HostStep([&] { EXPECT_EQ(Forced(kForceVgt0).size(), atZero); }),
            TicksStep("VG0", kForceVgt0, 6600, 10000, machine), step::PressOK()});
  Cal("VG0", "DEB");
  const std::vector<int32_t> rising{0x4666, 19660, 21299, 22937, 24576, 26214, 27852, 29491, 31129, 0x8000};
  const std::vector<int32_t> falling{14746, 13108, 11469, 9831, 8192, 6554, 4916, 3277, 1639, 0};
  std::vector<int32_t> expected{0x4000};
  expected.insert(expected.end(), rising.begin(), rising.end());
  expected.push_back(0x4000);
  expected.insert(expected.end(), falling.begin(), falling.end());
  // The middle, then the high end until the value is past the middle, and the release.
  expected.insert(expected.end(), {0x4000, 0x8000, 0xFFFF});
  EXPECT_EQ(Forced(kForceVgt0), expected);
  EXPECT_EQ(Transmitted(kForceVgt0), expected.size());
  EXPECT_EQ(StoredPoints(), (std::vector<uint16_t>{450, 4550, 0, 1000}));
}

struct CutCase {
  const char* what;
  const char* code;
  const char* force;
  std::function<std::vector<Step>()> cut;
  std::string box;  // shown on the way; empty: none
  bool releasedBeforeBox = false;
};

TEST_F(VgtTest, ARunCutShortReleasesTheTurboOnceAndNothingIsForcedAfter) {
  // After the cut, the ticks of the whole run: none of them forces anything.
  const auto lateTicks = [this](const std::string& code, const char* force) {
    Ticks(code, force, 2100, 14000, Ends(4000, 1000));
  };
  const CutCase cases[] = {
      {"OK", "VG1", kForceVgt1,
       [&] {
         return std::vector<Step>{step::PressOK(), HostStep([&] { lateTicks("VG1", kForceVgt1); }),
                                  step::PressCancel()};
       },
       kVgtNotMeasured, true},
      {"Cancel", "VG0", kForceVgt0, [] { return std::vector<Step>{step::PressCancel()}; }, ""},
      {"RST", "VG0", kForceVgt0,
       [&] {
         return std::vector<Step>{HostStep([&] {
           Cal("VG0", "RST");
           lateTicks("VG0", kForceVgt0);
         })};
       },
       ""},
      {"DEC", "VG2", kForceVgt2,
       [&] {
         return std::vector<Step>{HostStep([&] {
           Verb("DEC", kItemKey);
           lateTicks("VG2", kForceVgt2);
         })};
       },
       Boxed(kConnectionLost)},
  };
  for (const auto& c : cases) {
    LoadedPot();
    // Transmissions stay in the host's log from one case to the next.
    const std::size_t sentBefore = Transmitted(c.force);
    // Driving to the high end when the run is cut.
    std::vector<Step> steps = VgtRun(c.code, c.force, kSoft, Ends(4000, 1000), 2000);
    for (Step& s : c.cut()) steps.push_back(std::move(s));
    if (!c.box.empty()) {
      const char* force = c.force;
      const bool releasedBeforeBox = c.releasedBeforeBox;
      ExpectBox(c.box, plat::ui::IDOK, [this, force, sentBefore, releasedBeforeBox] {
        if (!releasedBeforeBox) return;
        // OK gives the actuator back before it judges the values.
        EXPECT_EQ(Forced(force), (std::vector<int32_t>{0x4000, 0x6000, 0xFFFF}));
        EXPECT_EQ(Transmitted(force) - sentBefore, 3u);
      });
    }
    InDialog(kVgtDialog, steps);
    Cal(c.code, "DEB");
    EXPECT_EQ(Forced(c.force), (std::vector<int32_t>{0x4000, 0x6000, 0xFFFF})) << c.what;
    EXPECT_EQ(Transmitted(c.force) - sentBefore, 3u) << c.what;
    EXPECT_EQ(BoxTexts(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box}) << c.what;
    EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey}) << c.what;
    EXPECT_EQ(DialogResults(kVgtDialog), std::vector<int>{plat::ui::IDCANCEL}) << c.what;
    EXPECT_TRUE(ItemWrites().empty()) << c.what;
    Close();
    step::Journal::Instance().Clear();
  }
}

TEST_F(VgtTest, ARefusedForceWriteEndsTheActionAndOnlyTheReleaseFollows) {
  LoadedPot();
  host.Inject(Failing(fw::ACT_WRITE_DATA, kForceVgt0, true, 5));
  ExpectBox(Boxed(kTransferError));
  InDialog(kVgtDialog, VgtRun("VG0", kForceVgt0, kSoft, Ends(4000, 1000)));
  Cal("VG0", "DEB");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kTransferError)});
  EXPECT_EQ(Forced(kForceVgt0), (std::vector<int32_t>{0x4000, 0xFFFF}));
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kForceVgt0});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey});
  EXPECT_EQ(DialogResults(kVgtDialog), std::vector<int>{plat::ui::IDCANCEL});
}

TEST_F(VgtTest, EachTurboForcesItsOwnDatumAndItsRowsEndItsAction) {
  const std::pair<const char*, const char*> turbos[] = {
      {"VG0", kForceVgt0}, {"VG1", kForceVgt1}, {"VG2", kForceVgt2}};
  for (const auto& [code, force] : turbos) {
    LoadedPot();
    std::vector<Step> steps = VgtRun(code, force, kSoft, Ends(3500, 500));
    steps.push_back(step::PressOK());
    InDialog(kVgtDialog, steps);
    Cal(code, "DEB");
    EXPECT_EQ(Forced(force).front(), 0x4000) << code;
    EXPECT_EQ(Forced(force).back(), 0xFFFF) << code;
    for (const auto& [other, otherForce] : turbos) {
      if (otherForce != force) {
        EXPECT_TRUE(Forced(otherForce).empty()) << code << " " << other;
      }
    }
    EXPECT_EQ(StoredPoints(), (std::vector<uint16_t>{550, 3450, 0, 1000})) << code;
    // The forced datum's end of transmission is not the table's.
    Cal(code, "FEM", force);
    EXPECT_TRUE(host.EndActions().empty()) << code;
    Cal(code, "FEM", kItemKey);
    EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey}) << code;
    Close();
  }
}

TEST_F(VgtTest, AnotherTurboIsRefusedWhileOneRunsAndTheRunningOneGoesOn) {
  CalDocument document(2);
  document.sensorTable = Table({SensorRecord(ItemInputId(0), 0x150), SensorRecord(ItemInputId(1), 0x150)});
  Write(document);
  host.Doc(kLive).Add({.name = kForceVgt0, .id = 0x00020400, .value = int32_t(0), .notices = devhost::Names{}});
  host.Doc(kLive).Add({.name = kForceVgt1, .id = 0x00020401, .value = int32_t(0), .notices = devhost::Names{}});
  Loaded();
  ExpectBox(Boxed(kAnotherCalibration));
  std::vector<Step> steps = VgtRun("VG0", kForceVgt0, kSoft, Ends(4000, 1000), 5000);
  steps.push_back(HostStep([this] {
    Cal("VG1", "DEB", ItemTable(1));
    EXPECT_EQ(EndKeys(), std::vector<std::string>{ItemTable(1)});
    Cal("VG1", "RST", ItemTable(1));
  }));
  steps.push_back(TicksStep("VG0", kForceVgt0, 5100, 12000, Ends(4000, 1000)));
  steps.push_back(step::PressOK());
  InDialog(kVgtDialog, steps);
  Cal("VG0", "DEB", ItemTable(0));
  EXPECT_EQ(DialogsOpened(kVgtDialog), 1u);
  EXPECT_TRUE(Forced(kForceVgt1).empty());
  EXPECT_EQ(Forced(kForceVgt0).back(), 0xFFFF);
  EXPECT_EQ(StoredPoints(), (std::vector<uint16_t>{1050, 3950, 0, 1000}));
  EXPECT_EQ(TransmittedNames().back(), ItemTable(0));
}

}  // namespace
}  // namespace caltest
