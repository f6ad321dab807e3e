// The command settings dialog of DEB with twin outputs: the number lists (the asynchronous pair
// offered under its partner's text, the negative half locked, no twin numbers beside a twin in
// error), what OK writes for the output and its twin, and how the two transmissions end the
// action.
#include <gtest/gtest.h>

#include "cmd_settings_fixture.h"

namespace cmdtest {
namespace {

using plat::ui::test::Journal;
using plat::ui::test::Script;
namespace step = plat::ui::test;


class SettingsTest : public SettingsFixture {
 protected:
  // Indexes of the data transmissions still awaiting their answer, in order.
  std::vector<std::size_t> Awaiting() {
    std::vector<std::size_t> out;
    for (std::size_t k = 0; k < host.Transmissions().size(); ++k)
      if (host.Transmissions()[k].AwaitsAnswer()) out.push_back(k);
    return out;
  }
};

// ---- Twin outputs. ----

struct FemOrderCase {
  const char* name;
  bool lastSentFirst;
};

class TwinPairTest : public SettingsTest, public testing::WithParamInterface<FemOrderCase> {};

TEST_P(TwinPairTest, ChoosingTheAsynchronousPairWritesBothInIndexOrderAndEndsAfterBothFems) {
  Live(PairDocument(Config(1), Config(1)), 2, MotorData);
  ComboSeen pwm;
  OnSettings({step::Inspect([&](plat::ui::Wnd& w) { pwm = SeeCombo(w, kPwmCombo); }), step::Pick(kPwmCombo, 1),
              step::PressOK()});
  Deb();
  EXPECT_EQ(pwm.items, (std::vector<std::u16string>{kNotUsed, kMotor1Async}));
  EXPECT_EQ(pwm.selected, 0);
  // The twin comes first in the document although output 2 was edited.
  EXPECT_EQ(Written(), (std::vector<std::string>{"CFG_AUX_1", "CFG_AUX_2"}));
  EXPECT_EQ(Words("CFG_AUX_2"), Config(10250, kPushPullChosen, 10));  // its scale inputs are used: kept
  EXPECT_EQ(Words("CFG_AUX_1"), Unset(Config(10254, kPushPullChosen, 10)));
  EXPECT_EQ(TransmittedNames(), (std::vector<std::string>{"CFG_AUX_1", "CFG_AUX_2"}));
  EXPECT_TRUE(EndKeys().empty());

  std::vector<std::size_t> awaiting = Awaiting();
  ASSERT_EQ(awaiting.size(), 2u);
  if (GetParam().lastSentFirst) std::swap(awaiting[0], awaiting[1]);
  host.AnswerTransmission(awaiting[0], devhost::TransmitOutcome::Done());
  EXPECT_TRUE(EndKeys().empty());
  // The action still runs: another request is refused as busy.
  ExpectBox(Boxed(kBusy));
  Verb("DEB", "DEB_OTHER", kLive);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"DEB_OTHER"});
  host.AnswerTransmission(awaiting[1], devhost::TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{"DEB_OTHER", kDebKey}));
}

INSTANTIATE_TEST_SUITE_P(FemOrders, TwinPairTest,
                         testing::Values(FemOrderCase{"first_sent_first", false},
                                         FemOrderCase{"last_sent_first", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, AnAgreeingPairShowsItsPartnerAndOkWritesNothing) {
  Live(PairDocument(Config(10250, kPushPullChosen, 300), Unset(Config(10254, kPushPullChosen, 300))), 2, MotorData);
  ComboSeen pwm;
  OnSettings({step::Inspect([&](plat::ui::Wnd& w) { pwm = SeeCombo(w, kPwmCombo); }), step::PressOK()});
  Deb();
  EXPECT_EQ(pwm.items, (std::vector<std::u16string>{kNotUsed, kMotor1Async}));
  EXPECT_EQ(pwm.selected, 1);
  EXPECT_TRUE(Written().empty());
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

TEST_F(SettingsTest, ReleasingThePositiveOutputReturnsItsAsynchronousHalfToNotUsed) {
  Live(PairDocument(Config(10250, kPushPullChosen, 300), Unset(Config(10254, kPushPullChosen, 300))), 2, MotorData);
  OnSettings({step::Pick(kPwmCombo, 0), step::PressOK()});
  Deb();
  EXPECT_EQ(Written(), (std::vector<std::string>{"CFG_AUX_1", "CFG_AUX_2"}));
  EXPECT_EQ(Words("CFG_AUX_2"), Unset(Config(1)));
  EXPECT_EQ(Words("CFG_AUX_1"), Unset(Config(1)));
}

TEST_F(SettingsTest, APlainTwinNumberMakesTheTwinItsNegativeHalf) {
  CommandDocument d = PairDocument(Config(1), Unset(Config(8192, 0, 300)));
  for (std::size_t k : {1u, 2u}) d.outputs[k].familyMasks[3] |= 0x1, d.outputs[k].familyMasks[2] = 0x1;
  Live(d, 2, MotorData);
  ComboSeen pwm;
  OnSettings({step::Inspect([&](plat::ui::Wnd& w) { pwm = SeeCombo(w, kPwmCombo); }), step::Pick(kPwmCombo, 2),
              step::PressOK()});
  Deb();
  EXPECT_EQ(pwm.items,
            (std::vector<std::u16string>{kNotUsed, u"Programmable", u"Programmable twin positive output", kMotor1Async}));
  EXPECT_EQ(Written(), (std::vector<std::string>{"CFG_AUX_1", "CFG_AUX_2"}));
  devhost::Words edited = Config(10240, 0, 10);
  edited[12] = 0, edited[13] = 0xFFFF, edited[14] = 0, edited[15] = 0xFFFF;  // only the pilot map is used
  EXPECT_EQ(Words("CFG_AUX_2"), edited);
  EXPECT_EQ(Words("CFG_AUX_1"), Unset(Config(1)));
}

TEST_F(SettingsTest, TheNegativeHalfOfATwinIsLockedOnItsTwinText) {
  CommandDocument d = PairDocument(Config(1), Config(10240, 0, 250));
  for (std::size_t k : {1u, 2u}) d.outputs[k].familyMasks[3] = 0x1;  // 10240
  Live(d, 2);
  std::vector<ComboSeen> combos;
  std::string note;
  bool parameterShown = true, labelShown = true, inversionShown = true;
  OnSettings({step::Inspect([&](plat::ui::Wnd& w) {
                for (int32_t id : kNumberCombos) combos.push_back(SeeCombo(w, id));
                note = TextOf(w, 1080);
                parameterShown = ShownIn(w, 1028), labelShown = ShownIn(w, 1037), inversionShown = ShownIn(w, 1082);
              }),
              step::PressCancel()});
  Deb();
  const ComboSeen unused{{kNotUsed}, 0, false};
  EXPECT_EQ(combos, (std::vector<ComboSeen>{unused, {{u"Programmable twin negative output"}, 0, false}, unused, unused}));
  EXPECT_TRUE(note.starts_with("This command is the negative part of a twin command")) << note;
  EXPECT_FALSE(parameterShown);
  EXPECT_FALSE(labelShown);
  EXPECT_FALSE(inversionShown);
  EXPECT_TRUE(Written().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

struct NegativeHalfCase {
  const char* name;
  devhost::Words edited, twin;
  uint32_t twinFamilyMask;  // of family 3, on both outputs
  const char16_t* shown;    // the single entry of the PWM list
  devhost::Words written;
};

class NegativeHalfOkTest : public SettingsTest, public testing::WithParamInterface<NegativeHalfCase> {};

TEST_P(NegativeHalfOkTest, TheHalfTakesItsParameterFromWhatItIs) {
  const NegativeHalfCase& c = GetParam();
  CommandDocument d = PairDocument(c.edited, c.twin);
  for (std::size_t k : {1u, 2u}) d.outputs[k].familyMasks[3] = c.twinFamilyMask;
  Live(d, 2, MotorData);
  ComboSeen pwm;
  OnSettings({step::Inspect([&](plat::ui::Wnd& w) { pwm = SeeCombo(w, kPwmCombo); }), step::PressOK()});
  Deb();
  EXPECT_EQ(pwm, (ComboSeen{{c.shown}, 0, false}));
  EXPECT_EQ(Written(), std::vector<std::string>{"CFG_AUX_2"});  // the positive output stays as it is
  EXPECT_EQ(Words("CFG_AUX_2"), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Halves, NegativeHalfOkTest,
    testing::Values(
        // The asynchronous half runs at the positive output's frequency, in its Push-Pull mode.
        NegativeHalfCase{"asynchronous", Config(10254, 0, 100), Config(10250, kPushPullChosen, 300),
                         (1u << 10) | (1u << 14),
                         u"Position setting electric motor twin negative asynchronous output (motor 1)",
                         Unset(Config(10254, kPushPullChosen, 300))},
        // The plain negative half keeps number 1 and no parameter.
        NegativeHalfCase{"plain", Config(1, 0, 77), Config(10240, 0, 250), 0x1, u"Programmable twin negative output",
                         Unset(Config(1))}),
    [](const auto& info) { return std::string(info.param.name); });

struct IndependentTwinCase {
  const char* name;
  uint16_t twinNumber;
};

class IndependentTwinTest : public SettingsTest, public testing::WithParamInterface<IndependentTwinCase> {};

TEST_P(IndependentTwinTest, AnOutputBesideAnIndependentTwinKeepsItsNumber) {
  CommandDocument d = PairDocument(Unset(Config(8192, 0, 300)), Unset(Config(GetParam().twinNumber, 0, 300)));
  for (std::size_t k : {1u, 2u}) d.outputs[k].familyMasks[2] = 0x1;  // 8192 as well
  if (GetParam().twinNumber == 1) d.outputs[1].config[16] = 0;
  Live(d, 2);
  ComboSeen pwm;
  OnSettings({step::Inspect([&](plat::ui::Wnd& w) { pwm = SeeCombo(w, kPwmCombo); }), step::PressOK()});
  Deb();
  EXPECT_EQ(pwm.items, (std::vector<std::u16string>{kNotUsed, u"Programmable", kMotor1Async}));
  EXPECT_EQ(pwm.selected, 1);
  EXPECT_TRUE(Written().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

INSTANTIATE_TEST_SUITE_P(Twins, IndependentTwinTest,
                         testing::Values(IndependentTwinCase{"not_used", 1}, IndependentTwinCase{"single", 8192}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UncheckedTwinCase {
  const char* name;
  uint16_t edited;
  const char* box;
  uint16_t written;  // the number OK stores
};

class UncheckedTwinTest : public SettingsTest, public testing::WithParamInterface<UncheckedTwinCase> {};

TEST_P(UncheckedTwinTest, ATwinInErrorWarnsAndOffersNoTwinNumbers) {
  const UncheckedTwinCase& c = GetParam();
  CommandDocument d = PairDocument(Config(c.edited, kPushPullChosen, 300), Config(10254, kPushPullChosen, 0));
  d.outputs[2].familyMasks[2] = 0x1;  // 8192 as well
  Live(d, 2, MotorData);
  Script::Instance().Box(c.box);
  ComboSeen pwm;
  OnSettings({step::Inspect([&](plat::ui::Wnd& w) { pwm = SeeCombo(w, kPwmCombo); }), step::PressOK()});
  Deb();
  const auto boxes = Journal::Instance().Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(plat::text::ToUtf8(boxes[0].text),
            std::string(c.box) + "\nIt should be better to CANCEL and first correct the other twin command");
  EXPECT_EQ(boxes[0].icon, plat::ui::Icon::Warning);
  EXPECT_EQ(pwm.items, (std::vector<std::u16string>{kNotUsed, u"Programmable"}));
  // Only the edited output is written.
  EXPECT_EQ(Written(), std::vector<std::string>{"CFG_AUX_2"});
  EXPECT_EQ(Words("CFG_AUX_2")[6], c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, UncheckedTwinTest,
    testing::Values(UncheckedTwinCase{"positive_number_dropped", 10250,
                                      "Twin command configuration cannot work\nYou cannot acces to positive command "
                                      "configurations until the other twin command is corrected",
                                      1},
                    UncheckedTwinCase{"single_number_kept", 8192,
                                      "Twin command configuration cannot work\nIt is better to first tune the positive "
                                      "twin command if you need this one to be the negative command part",
                                      8192}),
    [](const auto& info) { return std::string(info.param.name); });

// An output whose record names itself as its twin has no partner: its own number is neither
// taken for a negative half nor lost to a second copy of itself at OK.
struct SelfTwinCase {
  const char* name;
  devhost::Words stored;
  int32_t pick;  // entry of the PWM list chosen, -1: none
  ComboSeen opened;
  uint16_t written;  // word 6 after OK, 0: nothing written
};

class SelfTwinTest : public SettingsTest, public testing::WithParamInterface<SelfTwinCase> {};

TEST_P(SelfTwinTest, AnOutputNamedAsItsOwnTwinIsEditedAlone) {
  const SelfTwinCase& c = GetParam();
  CommandDocument d = ThreeOutputs();
  d.outputs[1].familyMasks[2] = 0x3;  // 8192, 8193
  d.outputs[1].familyMasks[3] = 0x1;  // 10240
  d.outputs[1].twin = 1;
  d.outputs[1].config = c.stored;
  Live(d, 1);
  ComboSeen pwm;
  std::vector<step::Step> steps{step::Inspect([&](plat::ui::Wnd& w) { pwm = SeeCombo(w, kPwmCombo); })};
  if (c.pick >= 0) steps.push_back(step::Pick(kPwmCombo, c.pick));
  steps.push_back(step::PressOK());
  OnSettings(std::move(steps));
  Deb();
  EXPECT_EQ(pwm, c.opened);
  if (c.written == 0) {
    EXPECT_TRUE(Written().empty());
    return;
  }
  EXPECT_EQ(Written(), std::vector<std::string>{"CFG_AUX_1"});
  EXPECT_EQ(Words("CFG_AUX_1")[6], c.written);
}

const std::vector<std::u16string> kSelfTwinList{kNotUsed, u"Programmable", u"Software programmable",
                                                u"Programmable twin positive output"};

INSTANTIATE_TEST_SUITE_P(
    Outputs, SelfTwinTest,
    testing::Values(SelfTwinCase{"new_number_written", Config(8192, 0, 250), 2, {kSelfTwinList, 1, true}, 8193},
                    SelfTwinCase{"twin_number_kept", Unset(Config(10240, 0, 250)), -1, {kSelfTwinList, 3, true}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cmdtest
