// The command settings dialog of DEB on one output: the parameter's label and validation, the
// piloting mode boxes, the help popups, and an output holding a number it does not allow.
#include <gtest/gtest.h>

#include <array>

#include "cmd_settings_fixture.h"

namespace cmdtest {
namespace {

using plat::ui::test::Journal;
using plat::ui::test::Script;
namespace step = plat::ui::test;

using SingleOutputTest = SettingsFixture;

// ---- The parameter. ----

TEST_F(SingleOutputTest, AnOutOfRangeOrNonIntegerParameterKeepsTheDialogOpen) {
  CommandDocument d = ThreeOutputs();
  d.outputs[1].config[16] = 100;
  Live(d, 1);
  std::string label;
  std::vector<int32_t> focus;
  auto focused = [&](plat::ui::Wnd& w) {
    plat::ui::Wnd* f = w.FocusedChild();
    focus.push_back(f ? f->Id() : 0);
  };
  Script::Instance().Box("Value edition error.");
  Script::Instance().Box("Value edition error.");
  Script::Instance().Box("Enter an integer.");
  OnSettings({step::Inspect([&](plat::ui::Wnd& w) { label = TextOf(w, 1037); }), step::SetText(1028, "5"),
              step::PressOK(), step::Inspect(focused), step::SetText(1028, "10001"), step::PressOK(),
              step::Inspect(focused), step::SetText(1028, "abc"), step::PressOK(), step::Inspect(focused),
              step::SetText(1028, "250"), step::PressOK()});
  Deb();
  EXPECT_EQ(label, "PWM frequency (10 - 10000)");
  std::vector<std::string> texts;
  std::vector<plat::ui::Icon> icons;
  for (const auto& b : Journal::Instance().Boxes()) {
    texts.push_back(plat::text::ToUtf8(b.text));
    icons.push_back(b.icon);
  }
  // The range refusal shows its text alone, without the machine name.
  EXPECT_EQ(texts, (std::vector<std::string>{"Value edition error.\nPlease, repeat again.",
                                             "Value edition error.\nPlease, repeat again.", "Enter an integer."}));
  EXPECT_EQ(icons[0], plat::ui::Icon::Error);
  EXPECT_EQ(focus, (std::vector<int32_t>{1028, 1028, 1028}));
  EXPECT_EQ(Written(), std::vector<std::string>{"CFG_AUX_1"});
  EXPECT_EQ(Words("CFG_AUX_1")[16], 250);
}

// More outputs than a 32-bit word has bits: an output past the 32nd is written and awaited too.
TEST_F(SingleOutputTest, AnOutputPastTheThirtySecondIsWrittenTransmittedAndAwaited) {
  CommandDocument d;
  for (std::size_t i = 0; i < 40; ++i) {
    d.outputs.push_back(Output(i, Config(8192, 0, 250)));
    d.outputs.back().familyMasks[2] = 0x1;
  }
  Live(d, 35);
  OnSettings({step::SetText(1028, "300"), step::PressOK()});
  Deb();
  EXPECT_EQ(Written(), std::vector<std::string>{"CFG_AUX_35"});
  EXPECT_EQ(Words("CFG_AUX_35")[16], 300);
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{"CFG_AUX_35"});
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

TEST_F(SingleOutputTest, AnEngineAngularNumberCountsPulsesPerCycle) {
  CommandDocument d = ThreeOutputs();
  d.outputs[2].familyMasks = {};
  d.outputs[2].familyMasks[4] = 0x1;  // 12288
  d.outputs[2].config = Config(12288, 0, 4);
  Live(d, 2);
  std::string label;
  OnSettings({step::Inspect([&](plat::ui::Wnd& w) { label = TextOf(w, 1037); }), step::PressCancel()});
  Deb();
  EXPECT_EQ(label, "Pulses # for 720° engine cycle (1 - 8)");
}

// ---- Piloting modes. ----

struct ModeCase {
  const char* name;
  uint32_t modeMask;
  uint16_t stored;   // mode word of the PWM output
  int32_t toggled;   // a check box the person clicks, 0: none
  // Push-Pull checked and enabled, Peak and Hold checked and enabled, tuning enabled, as opened.
  std::array<int32_t, 5> opened;
  uint16_t written;  // mode word after OK
};

class ModeTest : public SingleOutputTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTest, TheChecksFollowWhatTheOutputOffersAndImposes) {
  const ModeCase& c = GetParam();
  CommandDocument d = ThreeOutputs();
  d.outputs[1].modeMask = c.modeMask;
  d.outputs[1].config = Config(8192, c.stored, 250);
  if (c.stored & 0x4400) d.outputs[1].config = WithPeakHold(d.outputs[1].config, 500, 200, 100);
  Live(d, 1);
  std::array<int32_t, 5> opened{};
  std::vector<step::Step> steps{step::Inspect([&](plat::ui::Wnd& w) {
    opened = {CheckOf(w, 1086), int32_t(w.Child(1086)->IsEnabled()), CheckOf(w, 1081),
              int32_t(w.Child(1081)->IsEnabled()), int32_t(w.Child(1083)->IsEnabled())};
  })};
  if (c.toggled) steps.push_back(step::Click(c.toggled));
  steps.push_back(step::PressOK());
  OnSettings(std::move(steps));
  Deb();
  EXPECT_EQ(opened, c.opened);
  EXPECT_EQ(Words("CFG_AUX_1")[7], c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeTest,
    testing::Values(ModeCase{"standard", 0, 0, 0, {0, 0, 0, 0, 0}, 0},
                    ModeCase{"push_pull_imposed", 0x0800, 0x0800, 0, {1, 0, 0, 0, 0}, 0x0800},
                    ModeCase{"push_pull_chosen", 0x8000, 0, 1086, {0, 1, 0, 0, 0}, 0x8000},
                    ModeCase{"push_pull_dropped", 0x8000, 0x8000, 1086, {1, 1, 0, 0, 0}, 0},
                    ModeCase{"peak_hold_imposed", 0x0400, 0x0400, 0, {0, 0, 1, 0, 1}, 0x0400},
                    ModeCase{"peak_hold_chosen", 0x4000, 0, 1081, {0, 0, 0, 1, 0}, 0x4000},
                    ModeCase{"inversion_dropped", 0, 0x0001, 1082, {0, 0, 0, 0, 0}, 0},
                    ModeCase{"inversion_chosen", 0x8000, 0, 1082, {0, 1, 0, 0, 0}, 0x0001}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleOutputTest, AnInversionBoxHiddenByTheNextNumberDoesNotCount) {
  CommandDocument d = PairDocument(Config(8192, 0, 300), Config(1));
  d.outputs[2].familyMasks[2] = 0x1;  // 8192 as well
  Live(d, 2, MotorData);
  OnSettings({step::Check(1082, true), step::Pick(kPwmCombo, 2), step::PressOK()});
  Deb();
  EXPECT_EQ(Words("CFG_AUX_2")[6], 10250);
  EXPECT_EQ(Words("CFG_AUX_2")[7], kPushPullChosen);
}

// ---- Help popups. ----

struct HelpCase {
  const char* name;
  std::size_t output;
  uint16_t number;
  uint32_t modeMask;
  int32_t control;
  const char* popupStart;  // null: the request is not handled
};

class HelpTest : public SingleOutputTest, public testing::WithParamInterface<HelpCase> {};

TEST_P(HelpTest, EachControlHasItsPopup) {
  const HelpCase& c = GetParam();
  CommandDocument d = ThreeOutputs();
  d.outputs[c.output].config[6] = c.number;
  d.outputs[c.output].modeMask = c.modeMask;
  Live(d, c.output);
  OnSettings({step::Help(c.control, {120, 45}), step::PressCancel()});
  Deb();
  const auto popups = Journal::Instance().Of("help-popup");
  const auto requests = Journal::Instance().Of("help");
  ASSERT_EQ(requests.size(), 1u);
  if (!c.popupStart) {
    EXPECT_TRUE(popups.empty());
    EXPECT_FALSE(requests[0].handled);
    return;
  }
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_TRUE(plat::text::ToUtf8(popups[0].text).starts_with(c.popupStart)) << plat::text::ToUtf8(popups[0].text);
  EXPECT_EQ(popups[0].x, 120);
  EXPECT_EQ(popups[0].y, 45);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, HelpTest,
    testing::Values(HelpCase{"fixed_state", 0, 4096, 0, 1082, "You have selected a fixed ouput mode."},
                    HelpCase{"inversion", 0, 4097, 0, 1082, "The output can be direct or inverted."},
                    HelpCase{"number_list", 0, 4097, 0, 1024, "Select an availiable configuration"},
                    HelpCase{"number_label", 0, 4097, 0, 1078, "Select an availiable configuration"},
                    HelpCase{"parameter", 1, 8192, 0, 1028, "This is used to set the pulses number"},
                    HelpCase{"push_pull_not_offered", 0, 4097, 0, 1086, nullptr},
                    HelpCase{"push_pull", 0, 4097, 0x8000, 1086, "This ECU output supports two modes"},
                    HelpCase{"peak_hold_not_offered", 0, 4097, 0, 1081, nullptr},
                    HelpCase{"peak_hold", 0, 4097, 0x0400, 1083, "This ECU output operates in Peak and Hold mode."},
                    HelpCase{"note", 0, 4097, 0, 1080, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A number the output does not allow. ----

struct NotAllowedCase {
  const char* name;
  uint32_t modeMask;
  devhost::Words expected;
};

class NotAllowedTest : public SingleOutputTest, public testing::WithParamInterface<NotAllowedCase> {};

TEST_P(NotAllowedTest, OpensOnNotUsedAndOkClearsTheOutput) {
  const NotAllowedCase& c = GetParam();
  CommandDocument d = ThreeOutputs();
  d.outputs[1].modeMask = c.modeMask;
  d.outputs[1].config = WithPeakHold(WithInputs(Config(8193, 0x4001, 250), 0x00020300), 300, 200, 100);
  Live(d, 1);
  std::vector<int32_t> selected;
  OnSettings({step::Inspect([&](plat::ui::Wnd& w) {
                for (int32_t id : kNumberCombos) selected.push_back(SeeCombo(w, id).selected);
              }),
              step::PressOK()});
  Deb();
  EXPECT_EQ(selected, (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(Words("CFG_AUX_1"), c.expected);
}

// The default bounds of the test document: highest peak duration and lowest current.
constexpr uint16_t kHighestDuration = 1000, kLowestCurrent = 20;

INSTANTIATE_TEST_SUITE_P(
    Modes, NotAllowedTest,
    testing::Values(NotAllowedCase{"standard", 0, Unset(Config(1))},
                    NotAllowedCase{"peak_hold_imposed", 0x0400,
                                   WithPeakHold(Unset(Config(1, 0x0400)), kHighestDuration, kLowestCurrent,
                                                kLowestCurrent)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cmdtest
