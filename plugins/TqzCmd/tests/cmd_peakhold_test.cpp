// The Peak and Hold dialog opened from the settings dialog: the stored values brought within
// their bounds and onto the current step, the spin buttons, the type of peak regulation, what
// the settings dialog's OK then writes, and Cancel and RST while it is open.
#include <gtest/gtest.h>

#include "cmd_settings_fixture.h"

namespace cmdtest {
namespace {

namespace step = plat::ui::test;
using step::SpinDirection;

constexpr int32_t kTuning = 1083;
constexpr int32_t kRegulated = 1102, kSwitches = 1103;
constexpr int32_t kDuration = 1087, kPeak = 1092, kHold = 1097;
constexpr uint16_t kPeakHoldChosen = 0x4000;
constexpr uint16_t kSwitchBit = 0x8000;

// What the Peak and Hold dialog showed.
struct Seen {
  std::string title;
  int32_t regulated = -1, switches = -1;
  std::string duration, peak, hold;
};

step::Step See(Seen& seen) {
  return step::Inspect([&seen](plat::ui::Wnd& w) {
    seen.title = plat::text::ToUtf8(w.GetText());
    seen.regulated = CheckOf(w, kRegulated), seen.switches = CheckOf(w, kSwitches);
    seen.duration = TextOf(w, kDuration), seen.peak = TextOf(w, kPeak), seen.hold = TextOf(w, kHold);
  });
}

class PeakHoldTest : public SettingsFixture {
 protected:
  // Output 1 (PWM, 250 Hz) in Peak and Hold mode with the bounds and words given.
  void Start(std::array<int32_t, 6> bounds, uint16_t first, uint16_t second, uint16_t third) {
    CommandDocument d = ThreeOutputs();
    d.peakHold = bounds;
    d.outputs[1].modeMask = kPeakHoldChosen;
    d.outputs[1].config = WithPeakHold(Config(8192, kPeakHoldChosen, 250), first, second, third);
    Live(d, 1);
  }
  devhost::Words PeakHoldWords() {
    const devhost::Words w = Words("CFG_AUX_1");
    return w.size() == 20 ? devhost::Words{w[17], w[18], w[19]} : devhost::Words{};
  }
};

constexpr std::array<int32_t, 6> kBounds{2000, 100, 8000, 4000, 500, 250};

TEST_F(PeakHoldTest, OpensWithTheStoredValuesWithinBoundsAndOkWritesTheSpunValue) {
  Start(kBounds, 50, kSwitchBit + 8100, 3999);
  Seen opened, spun;
  OnSettings({step::Click(kTuning), step::PressOK()});
  OnPeakHold({See(opened), step::Spin(1095, SpinDirection::Down), See(spun), step::PressOK()});
  Deb();
  EXPECT_EQ(opened.title, "Peak and hold device command ECU-1");
  EXPECT_EQ(opened.switches, 1);
  EXPECT_EQ(opened.regulated, 0);
  EXPECT_EQ((std::vector<std::string>{opened.duration, opened.peak, opened.hold}),
            (std::vector<std::string>{"100", "8.000", "3.750"}));
  EXPECT_EQ(spun.peak, "7.750");
  EXPECT_EQ(PeakHoldWords(), (devhost::Words{100, kSwitchBit | 7750, 3750}));
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{"CFG_AUX_1"});
}

TEST_F(PeakHoldTest, CancelLeavesTheValuesTheSettingsDialogHeld) {
  Start(kBounds, 50, kSwitchBit + 8100, 3999);
  OnSettings({step::Click(kTuning), step::PressOK()});
  OnPeakHold({step::Spin(1095, SpinDirection::Down), step::Spin(1090, SpinDirection::Up), step::PressCancel()});
  Deb();
  // The settings dialog had already brought the stored values within their bounds.
  EXPECT_EQ(PeakHoldWords(), (devhost::Words{100, kSwitchBit | 8000, 3750}));
}

TEST_F(PeakHoldTest, ChoosingCurrentRegulationClearsThePeakTypeBit) {
  Start(kBounds, 500, 6000, 3000);
  Seen opened;
  OnSettings({step::Click(kTuning), step::PressOK()});
  OnPeakHold({See(opened), step::Check(kSwitches, true), step::Check(kRegulated, true), step::PressOK()});
  Deb();
  EXPECT_EQ(opened.regulated, 1);
  EXPECT_EQ(opened.switches, 0);
  EXPECT_EQ(PeakHoldWords(), (devhost::Words{500, 6000, 3000}));
}

TEST_F(PeakHoldTest, TheTuningButtonFollowsThePeakAndHoldBox) {
  Start(kBounds, 500, 6000, 3000);
  std::vector<bool> enabled;
  auto look = [&](plat::ui::Wnd& w) {
    enabled.push_back(w.Child(kTuning)->IsEnabled());
    enabled.push_back(w.Child(1084)->IsEnabled());
  };
  OnSettings({step::Inspect(look), step::Check(1081, false), step::Inspect(look), step::PressOK()});
  Deb();
  EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(Words("CFG_AUX_1")[7], 0);
}

TEST_F(PeakHoldTest, RstWhileOpenEndsTheSettingsDialogWithCancel) {
  Start(kBounds, 500, 6000, 3000);
  OnSettings({step::Click(kTuning)});
  OnPeakHold({step::Spin(1090, SpinDirection::Up), step::Host([&] { Verb("RST", kDebKey, kLive); }),
              step::PressOK()});
  Deb();
  EXPECT_TRUE(Written().empty());
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

struct SpinCase {
  const char* name;
  std::array<int32_t, 6> bounds;
  std::array<uint16_t, 3> stored;
  int32_t spin;
  SpinDirection direction;
  int32_t shownIn;
  const char* shown;
  std::array<uint16_t, 3> written;
};

class SpinTest : public PeakHoldTest, public testing::WithParamInterface<SpinCase> {};

TEST_P(SpinTest, EachSpinMovesItsValueWithinItsBounds) {
  const SpinCase& c = GetParam();
  Start(c.bounds, c.stored[0], c.stored[1], c.stored[2]);
  std::string shown;
  OnSettings({step::Click(kTuning), step::PressOK()});
  OnPeakHold({step::Spin(c.spin, c.direction),
              step::Inspect([&](plat::ui::Wnd& w) { shown = TextOf(w, c.shownIn); }), step::PressOK()});
  Deb();
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(PeakHoldWords(), (devhost::Words{c.written[0], c.written[1], c.written[2]}));
}

constexpr auto kDown = SpinDirection::Down;
constexpr auto kUp = SpinDirection::Up;

INSTANTIATE_TEST_SUITE_P(
    Spins, SpinTest,
    testing::Values(
        SpinCase{"duration_down_to_lowest", kBounds, {150, 6000, 3000}, 1090, kDown, kDuration, "100", {100, 6000, 3000}},
        SpinCase{"duration_down_to_none", {2000, 0, 8000, 4000, 500, 250}, {60, 6000, 3000}, 1090, kDown, kDuration,
                 "No peak", {0, 6000, 3000}},
        SpinCase{"duration_up_by_ten", kBounds, {150, 6000, 3000}, 1094, kUp, kDuration, "160", {160, 6000, 3000}},
        SpinCase{"duration_up_by_one_at_top", kBounds, {2000, 6000, 3000}, 1099, kUp, kDuration, "2000",
                 {2000, 6000, 3000}},
        SpinCase{"duration_down_by_one", kBounds, {150, 6000, 3000}, 1099, kDown, kDuration, "149", {149, 6000, 3000}},
        // The highest hold current 4000 is not a multiple of 300: the top is 3900.
        SpinCase{"hold_up_to_top_multiple", {2000, 100, 8000, 4000, 500, 300}, {500, 6000, 3900}, 1100, kUp, kHold,
                 "3.900", {500, 6000, 3900}},
        // The lowest current 500 is not a multiple of 300: the bottom is 600.
        SpinCase{"peak_down_to_bottom_multiple", {2000, 100, 8000, 4000, 500, 300}, {500, 600, 900}, 1095, kDown,
                 kPeak, "0.600", {500, 600, 900}},
        SpinCase{"hold_down_by_step", kBounds, {500, 6000, 3000}, 1100, kDown, kHold, "2.750", {500, 6000, 2750}},
        // A step of 0 is no step rule: the spin does not move the value, nothing is rounded.
        SpinCase{"no_step", {2000, 100, 8000, 4000, 500, 0}, {500, 6777, 3001}, 1095, kUp, kPeak, "6.777",
                 {500, 6777, 3001}},
        SpinCase{"peak_none", {2000, 100, 8000, 4000, 0, 250}, {500, 250, 0}, 1095, kDown, kPeak,
                 "No peak regulation", {500, 0, 0}},
        SpinCase{"hold_none", {2000, 100, 8000, 4000, 0, 250}, {500, 250, 250}, 1100, kDown, kHold,
                 "No hold regulation", {500, 250, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cmdtest
