// The error strategy section of the inputs dialog end to end: the person selects an input's row,
// chooses its replacement and activation, moves the limits with sliders and spins, and OK writes
// the input's record.
#include <gtest/gtest.h>

#include "inputs_scene.h"

namespace sentest {
namespace {

using plat::ui::Wnd;

constexpr int32_t kFixedSlider = 1118;
constexpr int32_t kFixedSpin = 1119;
constexpr int32_t kFixedValue = 1120;
constexpr int32_t kBlackOutSlider = 1101;
constexpr int32_t kBlackOutSpin = 1102;
constexpr int32_t kBlackOutValue = 1104;
constexpr int32_t kBlackOutText = 1105;
constexpr int32_t kShortSlider = 1107;
constexpr int32_t kShortSpin = 1108;
constexpr int32_t kShortValue = 1109;
constexpr int32_t kShortText = 1110;
constexpr int32_t kBlackOutTitle = 1111;
constexpr int32_t kStrategyTitle = 1115;

constexpr int32_t kSubstituteId = 0x00020060;
constexpr int32_t kTriggerId = 0x00020061;
const int32_t kPil = UserMaskBit("VALUSER_LSTPIL");
const int32_t kRme = UserMaskBit("VALUSER_LSTRME");

const std::vector<NamedChannel> kChannels{{0x100, "AN1"}, {0xA00, "PWM1"}, {0xFFFF, "Not connected"}};

// One input on AN1 that may have an error strategy, with a fixed replacement when `options` has
// 0x01.
SenDocument OneInput(uint16_t options = 0, std::array<uint16_t, 8> tail = {}) {
  SenDocument draft = DraftOn(1, kChannels);
  draft.inputs[0].channelCode = 0x100;
  draft.inputs[0].allowedKinds = 0x0204 | 0x8000;
  draft.inputs[0].inputFlags = 1;
  draft.inputs[0].options = options;
  draft.inputs[0].recordTail = tail;
  return draft;
}

// ---- The fixed replacement value ----

struct FixedCase {
  const char* what;
  friend void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.what; }
  int32_t attr27;
  bool attrFails;
  int32_t rangeMin;
  int32_t rangeMax;
  uint16_t written;  // record word 7
  SliderView slider;
};

class FixedValueTest : public InputsScene, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedValueTest, ChoiceLoadsTheHostsDefaultWithinTheMeasurementsRange) {
  const FixedCase& c = GetParam();
  Prepare(OneInput(), [&](devhost::Document& doc) {
    devhost::Datum& m = doc.At(Measurement(0));
    m.attr27 = c.attr27;
    m.rangeMin = c.rangeMin;
    m.rangeMax = c.rangeMax;
    m.valueFormat = "%d mV";
    if (c.attrFails) host.Inject(Failing(fw::ACT_DATA_ATTR_27, Measurement(0)));
  });
  if (c.attrFails) ExpectBox(kDataError);
  SliderView slider;
  std::string shown;
  bool spin = false, display = false;
  Open({step::ClickCell(kMeasurementList, 0, 0), step::Pick(kReplacementList, "FIXED VALUE SELECTION"),
        step::Inspect([&](Wnd& d) {
          slider = Slider(d, kFixedSlider);
          shown = TextOf(d, kFixedValue);
          spin = Enabled(d, kFixedSpin);
          display = Enabled(d, kFixedValue);
        }),
        step::PressOK()});
  EXPECT_EQ(slider, c.slider);
  EXPECT_EQ(shown, std::to_string(c.written) + " mV");
  EXPECT_TRUE(spin);
  EXPECT_TRUE(display);
  EXPECT_EQ(RecordWord(0, 3) & 0x03, 0x01);
  EXPECT_EQ(RecordWord(0, 6), 0u);
  EXPECT_EQ(RecordWord(0, 7), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FixedValueTest,
    ::testing::Values(FixedCase{"InRange", 300, false, 100, 500, 300, {100, 500, 300, true}},
                      FixedCase{"AboveTheRange", 700, false, 100, 500, 500, {100, 500, 500, true}},
                      FixedCase{"BelowTheRange", 50, false, 100, 500, 100, {100, 500, 100, true}},
                      FixedCase{"UnreadableDefaultCountsAsZero", 300, true, 100, 500, 100, {100, 500, 100, true}},
                      FixedCase{"UpsideDownRangeIsTheWholeWord", 700, false, 500, 100, 700, {0, 0xFFFF, 700, true}},
                      FixedCase{"RangeBeyondTheWordIsCut", 3, false, -10, 70000, 3, {0, 0xFFFF, 3, true}},
                      FixedCase{"DefaultBeyondTheWordStaysAtItsEnd", 70000, false, 0, 70000, 0xFFFF,
                                {0, 0xFFFF, 0xFFFF, true}}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- The input's own limits ----

struct OwnLimitsCase {
  const char* what;
  friend void PrintTo(const OwnLimitsCase& c, std::ostream* os) { *os << c.what; }
  uint16_t code;
  uint16_t options;
  int32_t inputFlags;
  std::map<std::string, int32_t> userValues;
  std::string valueFormat;  // of the measurement's value texts
  uint16_t blackOut, shortCircuit;
  SliderView blackOutSlider, shortSlider;
  std::string blackOutShown, shortShown;
  std::string blackOutTitle, blackOutText;
};

class OwnLimitsTest : public InputsScene, public ::testing::WithParamInterface<OwnLimitsCase> {};

TEST_P(OwnLimitsTest, InputThatIsItsOwnTriggerHasTheRangesOfItsChannel) {
  const OwnLimitsCase& c = GetParam();
  SenDocument draft = OneInput(c.options, Tail(0, 0, 0, int32_t(0xFFFF0000u), c.blackOut, c.shortCircuit));
  draft.inputs[0].channelCode = c.code;
  draft.inputs[0].inputFlags = c.inputFlags;
  for (const auto& [name, value] : c.userValues) draft.userValues[name] = value;
  Prepare(draft, [&](devhost::Document& doc) { doc.At(Measurement(0)).valueFormat = c.valueFormat; });
  SliderView blackOut, shortCircuit;
  std::string blackOutShown, shortShown, blackOutTitle, blackOutText;
  Open({step::ClickCell(kMeasurementList, 0, 0), step::Inspect([&](Wnd& d) {
          blackOut = Slider(d, kBlackOutSlider);
          shortCircuit = Slider(d, kShortSlider);
          blackOutShown = TextOf(d, kBlackOutValue);
          shortShown = TextOf(d, kShortValue);
          blackOutTitle = TextOf(d, kBlackOutTitle);
          blackOutText = TextOf(d, kBlackOutText);
        }),
        step::PressOK()});
  EXPECT_EQ(blackOut, c.blackOutSlider);
  EXPECT_EQ(shortCircuit, c.shortSlider);
  EXPECT_EQ(blackOutShown, c.blackOutShown);
  EXPECT_EQ(shortShown, c.shortShown);
  EXPECT_EQ(blackOutTitle, c.blackOutTitle);
  EXPECT_EQ(blackOutText, c.blackOutText);
  EXPECT_EQ(RecordWord(0, 10), uint16_t(c.blackOutSlider.pos));
  EXPECT_EQ(RecordWord(0, 11), uint16_t(c.shortSlider.pos));
  // The richness movement is the measurement's own text of the value around the middle of the
  // word, asked for in the host's first mode.
  bool askedInModeOne = false;
  for (const auto& call : host.CallsOf(fw::ACT_VALUE_TEXT))
    askedInModeOne |= call.name == Measurement(0) &&
                      call.sent.Ints() == std::vector<int32_t>{0, c.blackOutSlider.pos + 0x8000, 1};
  EXPECT_EQ(askedInModeOne, (c.inputFlags & 3) == 2);
}

const std::string kOwnText = "Limit value of input \"AN1\" before black-out error triggering";
const std::string kPwmOwnText = "Limit value of input \"PWM1\" before black-out error triggering";

INSTANTIATE_TEST_SUITE_P(
    Channels, OwnLimitsTest,
    ::testing::Values(
        OwnLimitsCase{"DutyCycle", 0xA00, 0x00A1, 1, {}, "%d", 0x4000, 0x9000,
                      {0, 0x8000, 0x4000, true}, {0, 0x8000, 0x8000, true}, "0.500000", "1.000000",
                      "Black-out error", kPwmOwnText},
        OwnLimitsCase{"Frequency", 0xA00, 0x0061, 1, {}, "%d", 0x4000, 0x9000,
                      {0, 0xFFFF, 0x4000, true}, {0, 0xFFFF, 0x9000, true}, "16384", "36864",
                      "Black-out error", kPwmOwnText},
        OwnLimitsCase{"DutyCycleUserLimitsBeyondTheWord", 0xA00, 0x00A1, 1,
                      {{"MIN_INPRCO", -5}, {"MAX_INPRCO", 0x12345}}, "%d", 0x4000, 0x9000,
                      {0, 0xFFFF, 0x4000, true}, {0, 0xFFFF, 0x9000, true}, "0.500000", "1.125000",
                      "Black-out error", kPwmOwnText},
        OwnLimitsCase{"FrequencyUserLimitsUpsideDown", 0xA00, 0x0061, 1,
                      {{"MIN_INPFRQ", 300}, {"MAX_INPFRQ", 200}}, "%d", 100, 0x9000,
                      {0, 0xFFFF, 100, true}, {0, 0xFFFF, 0x9000, true}, "100", "36864",
                      "Black-out error", kPwmOwnText},
        OwnLimitsCase{"Plain", 0x100, 0x0001, 1, {}, "%d", 6000, 100,
                      {0, 5000, 5000, true}, {0, 5000, 100, true}, "5000", "100", "Black-out error", kOwnText},
        OwnLimitsCase{"Lambda", 0x100, 0x0001, 2, {}, "  +%d", 200, 300,
                      {0, 1000, 200, true}, {0, 0xFFFF, 300, true}, "32968", "300", "Lambda error",
                      "Richness minimum movement before error"},
        OwnLimitsCase{"LambdaWithABlankText", 0x100, 0x0001, 2, {}, "   ", 200, 300,
                      {0, 1000, 200, true}, {0, 0xFFFF, 300, true}, "", "300", "Lambda error",
                      "Richness minimum movement before error"}),
    [](const auto& info) { return std::string(info.param.what); });

class StrategyStepTest : public InputsScene {};

TEST_F(StrategyStepTest, SpinStepsByOneWithinTheRangeAndTheSliderFollows) {
  Prepare(OneInput(0x0001, Tail(0, 0, 0, int32_t(0xFFFF0000u), 4999, 1)));
  SliderView afterUp, atMax, afterDown, atMin;
  std::string shownAtMax, shownAfterMove;
  Open({step::ClickCell(kMeasurementList, 0, 0), step::Spin(kBlackOutSpin, step::SpinDirection::Up),
        step::Inspect([&](Wnd& d) { afterUp = Slider(d, kBlackOutSlider); }),
        step::Spin(kBlackOutSpin, step::SpinDirection::Up), step::Inspect([&](Wnd& d) {
          atMax = Slider(d, kBlackOutSlider);
          shownAtMax = TextOf(d, kBlackOutValue);
        }),
        step::Spin(kShortSpin, step::SpinDirection::Down),
        step::Inspect([&](Wnd& d) { afterDown = Slider(d, kShortSlider); }),
        step::Spin(kShortSpin, step::SpinDirection::Down),
        step::Inspect([&](Wnd& d) { atMin = Slider(d, kShortSlider); }), step::MoveTrack(kBlackOutSlider, 1234),
        step::Inspect([&](Wnd& d) { shownAfterMove = TextOf(d, kBlackOutValue); }), step::PressOK()});
  EXPECT_EQ(afterUp, (SliderView{0, 5000, 5000, true}));
  EXPECT_EQ(atMax, (SliderView{0, 5000, 5000, true}));
  EXPECT_EQ(shownAtMax, "5000");
  EXPECT_EQ(afterDown, (SliderView{0, 5000, 0, true}));
  EXPECT_EQ(atMin, (SliderView{0, 5000, 0, true}));
  EXPECT_EQ(shownAfterMove, "1234");
  EXPECT_EQ(RecordWord(0, 10), 1234u);
  EXPECT_EQ(RecordWord(0, 11), 0u);
}

TEST_F(StrategyStepTest, FixedValueSpinMovesTheFixedValue) {
  Prepare(OneInput(0x0001, Tail(0, 0, 41, int32_t(0xFFFF0000u), 0, 0)), [](devhost::Document& doc) {
    doc.At(Measurement(0)).rangeMax = 100;
  });
  SliderView fixed;
  std::string shown;
  Open({step::ClickCell(kMeasurementList, 0, 0), step::Spin(kFixedSpin, step::SpinDirection::Up),
        step::Inspect([&](Wnd& d) {
          fixed = Slider(d, kFixedSlider);
          shown = TextOf(d, kFixedValue);
        }),
        step::PressOK()});
  EXPECT_EQ(fixed, (SliderView{0, 100, 42, true}));
  EXPECT_EQ(shown, "42");
  EXPECT_EQ(RecordWord(0, 7), 42u);
}

TEST_F(StrategyStepTest, SlidersRepaintedWhileAnotherInputIsBeingShownKeepTheirValuesToThemselves) {
  // Two inputs with a fixed replacement and limits of their own.
  SenDocument draft = DraftOn(2, {{0x100, "AN1"}, {0x101, "AN2"}, {0xFFFF, "Not connected"}});
  const uint16_t fixed[2] = {10, 30}, blackOut[2] = {100, 300}, shortCircuit[2] = {200, 400};
  for (std::size_t i = 0; i < 2; ++i) {
    draft.inputs[i].channelCode = uint16_t(0x100 + i);
    draft.inputs[i].inputFlags = 1;
    draft.inputs[i].options = 0x0001;
    draft.inputs[i].recordTail = Tail(0, 0, fixed[i], int32_t(0xFFFF0000u), blackOut[i], shortCircuit[i]);
  }
  Prepare(draft, [](devhost::Document& doc) {
    for (std::size_t i = 0; i < 2; ++i) {
      doc.At(Measurement(i)).rangeMin = 0;
      doc.At(Measurement(i)).rangeMax = 1000;
    }
  });
  // The label of the second input cannot be read when it is shown: while that box is up the
  // dialog under it is repainted, its sliders still at the first input's values.
  auto repaintUnderTheBox = [] {
    Wnd* dialog = plat::ui::test::Desktop::FindByTemplate(kInputsDialog);
    ASSERT_NE(dialog, nullptr);
    for (int32_t id : {kFixedSlider, kBlackOutSlider, kShortSlider}) dialog->Control(id)->Invalidate();
    plat::ui::test::Idle();
  };
  Open({step::ClickCell(kMeasurementList, 0, 0), step::Host([&] {
          host.Inject(Failing(fw::ACT_LABEL_TEXT, Measurement(1), true));
          ExpectBox(kDataError, plat::ui::IDOK, repaintUnderTheBox);
        }),
        step::ClickCell(kMeasurementList, 1, 0), step::PressOK()});
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(RecordWord(i, 7), fixed[i]) << i;
    EXPECT_EQ(RecordWord(i, 10), blackOut[i]) << i;
    EXPECT_EQ(RecordWord(i, 11), shortCircuit[i]) << i;
  }
}

// ---- Strategies that cannot stay ----

struct DroppedCase {
  const char* what;
  friend void PrintTo(const DroppedCase& c, std::ostream* os) { *os << c.what; }
  uint16_t code;
  int32_t inputFlags;
  uint16_t options;
  std::array<uint16_t, 8> tail;
  std::vector<std::string> entries;
  bool enabled;
};

class DroppedStrategyTest : public InputsScene, public ::testing::WithParamInterface<DroppedCase> {};

TEST_P(DroppedStrategyTest, ShowingTheInputFallsBackToTheStandardStrategy) {
  const DroppedCase& c = GetParam();
  SenDocument draft = OneInput(c.options, c.tail);
  draft.inputs[0].channelCode = c.code;
  draft.inputs[0].inputFlags = c.inputFlags;
  Prepare(draft, [&](devhost::Document&) { AddVariable("SUBST_VAR", kSubstituteId, "Substitute", kPil); });
  std::vector<std::string> entries;
  std::string replacement, trigger, title, blackOutShown, shortShown;
  bool enabled = true, triggerEnabled = true, blackOut = true, shortCircuit = true;
  Open({step::ClickCell(kMeasurementList, 0, 0), step::Inspect([&](Wnd& d) {
          entries = Entries(d, kReplacementList);
          replacement = Chosen(d, kReplacementList);
          enabled = Enabled(d, kReplacementList);
          trigger = Chosen(d, kTriggerList);
          triggerEnabled = Enabled(d, kTriggerList);
          blackOut = Enabled(d, kBlackOutSlider) || Enabled(d, kBlackOutSpin);
          shortCircuit = Enabled(d, kShortSlider) || Enabled(d, kShortSpin);
          blackOutShown = TextOf(d, kBlackOutValue);
          shortShown = TextOf(d, kShortValue);
          title = TextOf(d, kStrategyTitle);
        }),
        step::PressOK()});
  EXPECT_EQ(title, "ERROR STRATEGY on \"Measure 0\"");
  EXPECT_EQ(entries, c.entries);
  EXPECT_EQ(replacement, "STANDARD ERROR STRATEGY");
  EXPECT_EQ(enabled, c.enabled);
  EXPECT_EQ(trigger, "STANDARD ERROR TRIGGER");
  EXPECT_FALSE(triggerEnabled);
  EXPECT_FALSE(blackOut);
  EXPECT_FALSE(shortCircuit);
  EXPECT_EQ(blackOutShown, "");
  EXPECT_EQ(shortShown, "");
  const std::vector<uint16_t> record = Record(0);
  EXPECT_EQ(record[1] & 0x03, 0);
  EXPECT_EQ(std::vector<uint16_t>(record.begin() + 4, record.end()),
            (std::vector<uint16_t>{0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF}));
}

const auto kNotACandidate = Tail(0, Low(kAverageVariableId), High(kAverageVariableId), kAverageVariableId, 100, 200);

INSTANTIATE_TEST_SUITE_P(
    Inputs, DroppedStrategyTest,
    ::testing::Values(
        DroppedCase{"ReplacementVariableNotACandidate", 0x100, 1, 0x0003, kNotACandidate,
                    {"STANDARD ERROR STRATEGY", "FIXED VALUE SELECTION", "Substitute"}, true},
        DroppedCase{"NotConnected", 0xFFFF, 1, 0x0003, kNotACandidate, {"STANDARD ERROR STRATEGY"}, false},
        DroppedCase{"NoStrategyAllowed", 0x100, 0, 0x0001, Tail(0, 0, 7, int32_t(0xFFFF0000u), 100, 200),
                    {"STANDARD ERROR STRATEGY"}, false}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- Variables as replacement and activation ----

class StrategyVariablesTest : public InputsScene {
 protected:
  void PrepareWith(SenDocument draft, int32_t accessLevel) {
    Prepare(draft, [&](devhost::Document&) {
      AddVariable("SUBST_VAR", kSubstituteId, "Substitute", kPil);
      devhost::Datum& trigger = AddVariable("TRIG_VAR", kTriggerId, "Trigger", kRme);
      trigger.rangeMin = 10;
      trigger.rangeMax = 90;
      trigger.valueFormat = "%d bar";
      host.settings.accessLevel = accessLevel;
    });
  }
};

TEST_F(StrategyVariablesTest, ChosenVariablesSetTheLimitsAndAreWritten) {
  PrepareWith(OneInput(0, Tail(0, 0, 0, int32_t(0xFFFF0000u), 50, 60)), 4);
  std::vector<std::string> triggers;
  bool fixedEnabled = true;
  SliderView blackOut, shortCircuit;
  std::string blackOutText, shortText, blackOutShown, shortShown;
  Open({step::ClickCell(kMeasurementList, 0, 0), step::Pick(kReplacementList, "Substitute"),
        step::Inspect([&](Wnd& d) {
          triggers = Entries(d, kTriggerList);
          fixedEnabled = Enabled(d, kFixedSlider);
        }),
        step::Pick(kTriggerList, "Trigger"), step::Inspect([&](Wnd& d) {
          blackOut = Slider(d, kBlackOutSlider);
          shortCircuit = Slider(d, kShortSlider);
          blackOutText = TextOf(d, kBlackOutText);
          shortText = TextOf(d, kShortText);
          blackOutShown = TextOf(d, kBlackOutValue);
          shortShown = TextOf(d, kShortValue);
        }),
        step::PressOK()});
  EXPECT_EQ(triggers, (std::vector<std::string>{"STANDARD ERROR TRIGGER", "Engine speed", "Measure 0", "Trigger"}));
  EXPECT_FALSE(fixedEnabled);
  // Shown first without a replacement, the input lost its limits: they are the variable's ends.
  EXPECT_EQ(blackOut, (SliderView{10, 90, 10, true}));
  EXPECT_EQ(shortCircuit, (SliderView{10, 90, 90, true}));
  EXPECT_EQ(blackOutText, "Limit value of trigger \"Trigger\" before black-out error triggering");
  EXPECT_EQ(shortText, "Limit value of trigger \"Trigger\" before short circuit error triggering");
  EXPECT_EQ(blackOutShown, "10 bar");
  EXPECT_EQ(shortShown, "90 bar");
  EXPECT_EQ(Record(0), (std::vector<uint16_t>{0x100, 0x0003, 0, 0xFFFF, Low(kSubstituteId), High(kSubstituteId),
                                               Low(kTriggerId), High(kTriggerId), 10, 90}));
}

TEST_F(StrategyVariablesTest, OnlyListableAvailableVariablesAreOffered) {
  // The replacement list offers the variables of its category that the host lists and has.
  struct Offer {
    const char* name;
    int32_t kind;
    int32_t available;
    int32_t listable;
    bool kindUnreadable;
    bool offered;
  };
  const Offer offers[] = {{"KEPT_VAR", kKindVariable, 1, 1, false, true},
                          {"TABLE_VAR", kKindTable, 1, 1, false, false},
                          {"ABSENT_VAR", kKindVariable, 0, 1, false, false},
                          {"HIDDEN_VAR", kKindVariable, 1, 0, false, false},
                          {"UNKNOWN_VAR", kKindVariable, 1, 1, true, false},
                          {"LAST_VAR", kKindVariable, 1, 1, false, true}};
  std::vector<std::string> expected{"STANDARD ERROR STRATEGY", "FIXED VALUE SELECTION"};
  Prepare(OneInput(), [&](devhost::Document&) {
    host.settings.accessLevel = 4;
    int32_t id = 0x00020080;
    for (const Offer& o : offers) {
      const std::string label = std::string("Label of ") + o.name;
      devhost::Datum& v = AddVariable(o.name, id++, label, kPil);
      v.kind = o.kind;
      v.available = o.available;
      v.listable = o.listable;
      if (o.offered) expected.push_back(label);
    }
  });
  for (const Offer& o : offers) {
    if (!o.kindUnreadable) continue;
    host.Inject(Failing(fw::ACT_DATA_KIND, o.name));
    ExpectBox(kDataError);
  }
  std::vector<std::string> entries;
  Open({step::ClickCell(kMeasurementList, 0, 0), step::Inspect([&](Wnd& d) { entries = Entries(d, kReplacementList); }),
        step::PressCancel()});
  EXPECT_EQ(entries, expected);
}

struct RightsCase {
  const char* what;
  friend void PrintTo(const RightsCase& c, std::ostream* os) { *os << c.what; }
  uint16_t options;
  std::array<uint16_t, 8> tail;
  std::vector<std::string> entries;
  bool replacementEnabled;
  bool triggerEnabled;
  bool limitsEnabled;
};

class StrategyRightsTest : public StrategyVariablesTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(StrategyRightsTest, UserWithoutFullRightsKeepsTheVariablesAsTheyAre) {
  const RightsCase& c = GetParam();
  PrepareWith(OneInput(c.options, c.tail), 5);
  std::vector<std::string> entries;
  bool replacement = false, trigger = false, limits = false;
  Open({step::ClickCell(kMeasurementList, 0, 0), step::Inspect([&](Wnd& d) {
          entries = Entries(d, kReplacementList);
          replacement = Enabled(d, kReplacementList);
          trigger = Enabled(d, kTriggerList);
          limits = Enabled(d, kBlackOutSlider) && Enabled(d, kShortSpin);
        }),
        step::PressCancel()});
  EXPECT_EQ(entries, c.entries);
  EXPECT_EQ(replacement, c.replacementEnabled);
  EXPECT_EQ(trigger, c.triggerEnabled);
  EXPECT_EQ(limits, c.limitsEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Rights, StrategyRightsTest,
    ::testing::Values(
        RightsCase{"StandardOrFixedOnly", 0, {}, {"STANDARD ERROR STRATEGY", "FIXED VALUE SELECTION"}, true, false,
                   false},
        RightsCase{"FixedValueWithItsOwnLimits", 0x0001, Tail(0, 0, 0, int32_t(0xFFFF0000u), 0, 0),
                   {"STANDARD ERROR STRATEGY", "FIXED VALUE SELECTION"}, true, false, true},
        RightsCase{"VariablesCannotBeChanged", 0x0003,
                   Tail(0, Low(kSubstituteId), High(kSubstituteId), kTriggerId, 20, 30),
                   {"STANDARD ERROR STRATEGY", "FIXED VALUE SELECTION", "Substitute"}, false, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace sentest
