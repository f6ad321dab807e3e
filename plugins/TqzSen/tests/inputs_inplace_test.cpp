// In-place editing of the inputs dialog end to end: the person clicks a cell of an input's row,
// sees the choice list open over it with what fits, picks an entry, and OK writes the record.
#include <gtest/gtest.h>

#include "inputs_scene.h"

namespace sentest {
namespace {

using plat::ui::Wnd;

const std::vector<std::string> kSignals{"Frequency signal on falling edge", "Frequency signal on rising edge",
                                        "RCO signal on falling edge", "RCO signal on rising edge"};

// ---- Which channels each input is offered ----

struct OfferCase {
  const char* what;
  friend void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.what; }
  bool pwm2InUse;          // input 3 on PWM2 instead of not connected
  bool notConnectedChannel;  // the channel list has the code 0xFFFF
  int32_t row;
  std::vector<std::string> entries;
  std::string chosen;
};

class ChannelOfferTest : public InputsScene, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(ChannelOfferTest, ListOffersOnlyWhatTheInputMayTake) {
  const OfferCase& c = GetParam();
  std::vector<NamedChannel> channels{{0x100, "AN1"},          {0x101, "AN2"},         {0x102, "AN3"},
                                     {0xA00, "PWM1"},         {0xA01, "PWM2"},        {0xB04, "SENT2"},
                                     {0xFFFC, "Automatic"},   {0xFFFD, "Calculation"}, {0xFFFE, "Communication"}};
  if (c.notConnectedChannel) channels.push_back({0xFFFF, "Not connected"});
  SenDocument draft = DraftOn(5, channels);
  draft.inputs[0].channelCode = 0x100;
  draft.inputs[1].channelCode = 0x101;
  draft.inputs[1].allowedKinds = 0x0004 | 0xF000;  // also automatic, calculation, communication
  draft.inputs[2].channelCode = 0xB04;
  draft.inputs[2].allowedKinds = 0x0600 | 0x8000;
  draft.inputs[3].channelCode = c.pwm2InUse ? 0xA01 : 0xFFFF;
  draft.inputs[3].allowedKinds = 0x0200 | 0x8000;
  draft.inputs[4].channelCode = 0x300;  // a kind the channel list has none of
  draft.inputs[4].allowedKinds = 0x0010;
  Prepare(draft);

  std::vector<std::string> entries;
  std::string chosen;
  bool overCell = false;
  Open({step::ClickCell(kMeasurementList, c.row, 1), step::Inspect([&](Wnd& d) {
          entries = Entries(d, kChoiceList);
          chosen = Chosen(d, kChoiceList);
          Wnd& list = *d.Control(kMeasurementList);
          Wnd& choice = *d.Control(kChoiceList);
          const plat::ui::Rect cell = plat::ui::ListView(list).SubItemRect(c.row, 1);
          const plat::ui::Point corner = list.ClientToScreen({cell.left, cell.top});
          const plat::ui::Rect at = choice.ScreenRect();
          overCell = choice.IsShown() && at.left == corner.x + 3 && at.top == corner.y && at.Width() == cell.Width() &&
                     at.Height() == cell.Height();
        }),
        step::Dismiss(kChoiceList), step::PressCancel()});
  EXPECT_EQ(entries, c.entries);
  EXPECT_EQ(chosen, c.chosen);
  EXPECT_TRUE(overCell);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ChannelOfferTest,
    ::testing::Values(
        OfferCase{"PinOfAnotherInputIsLeftOut", false, true, 0, {"AN1", "AN3", "Not connected"}, "AN1"},
        OfferCase{"SharedChannelsGoToEveryInputAllowingThem", false, true, 1,
                  {"AN2", "AN3", "Automatic", "Calculation", "Communication", "Not connected"}, "AN2"},
        OfferCase{"Sent2HidesPwm2FromItsOwnInput", false, true, 2, {"PWM1", "SENT2", "Not connected"}, "SENT2"},
        OfferCase{"Sent2HidesPwm2FromTheOthers", false, true, 3, {"PWM1", "Not connected"}, "Not connected"},
        OfferCase{"Pwm2HidesSent2", true, true, 2, {"PWM1", "Not connected"}, ""},
        OfferCase{"NothingFitsLeavesNotConnected", false, true, 4, {"Not connected"}, "Not connected"},
        OfferCase{"NothingFitsWithoutANotConnectedChannel", false, false, 4, {"NO AVAILABLE DATA"},
                  "NO AVAILABLE DATA"}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- Choosing a channel ----

struct ChannelCase {
  const char* what;
  friend void PrintTo(const ChannelCase& c, std::ostream* os) { *os << c.what; }
  const char* pick;
  std::vector<uint16_t> written;  // record words 2 to 11 after OK
  int32_t enabled;                // what the measurement datum is switched to at the choice
};

class ChannelChoiceTest : public InputsScene, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelChoiceTest, ChoiceRewritesTheRecordAndSwitchesTheMeasurementAtOnce) {
  const ChannelCase& c = GetParam();
  SenDocument draft =
      DraftOn(2, {{0x100, "AN1"}, {0x102, "AN3"}, {0xA00, "PWM1"}, {0xA01, "PWM2"}, {0xFFFF, "Not connected"}});
  // A rising-edge duty cycle input with a fixed replacement and an activation variable.
  draft.inputs[0].channelCode = 0xA00;
  draft.inputs[0].allowedKinds = 0x0204 | 0x8000;
  draft.inputs[0].options = 0x00A3;
  draft.inputs[0].inputFlags = 1;
  draft.inputs[0].recordTail = Tail(0, 0, 0, kAverageVariableId, 0, 0);
  draft.inputs[1].channelCode = 0x100;
  Prepare(draft);

  std::vector<int32_t> sentAtChoice;
  int32_t enabledAtChoice = -1;
  std::string cell;
  Open({step::ClickCell(kMeasurementList, 0, 1), step::Pick(kChoiceList, std::string(c.pick)), step::Host([&] {
          sentAtChoice = SentInts(fw::ACT_ENABLE_DATA, Measurement(0));
          enabledAtChoice = doc_->At(Measurement(0)).enabled;
        }),
        step::Inspect([&](Wnd& d) { cell = Cell(d, kMeasurementList, 0, 1); }), step::PressOK()});
  EXPECT_EQ(sentAtChoice, std::vector<int32_t>{c.enabled});
  EXPECT_EQ(enabledAtChoice, c.enabled);
  EXPECT_EQ(cell, c.pick);
  EXPECT_EQ(Record(0), c.written);
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, Measurement(0)), std::vector<int32_t>{c.enabled});  // OK undoes nothing
}

INSTANTIATE_TEST_SUITE_P(
    Channels, ChannelChoiceTest,
    ::testing::Values(
        ChannelCase{"AnotherKindKeepsOnlyTheStrategyBits", "AN3",
                    {0x102, 0x0003, 0, 0xFFFF, 0, 0, Low(kAverageVariableId), High(kAverageVariableId), 0, 0}, 1},
        ChannelCase{"SameKindKeepsTheOptions", "PWM2",
                    {0xA01, 0x00A3, 0, 0xFFFF, 0, 0, Low(kAverageVariableId), High(kAverageVariableId), 0, 0}, 1},
        ChannelCase{"NotConnectedDisablesTheMeasurement", "Not connected",
                    {0xFFFF, 0, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF}, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- Channel parameters ----

struct ParameterCase {
  const char* what;
  friend void PrintTo(const ParameterCase& c, std::ostream* os) { *os << c.what; }
  int32_t list;
  int32_t row;
  int32_t column;
  std::size_t input;
  std::vector<std::string> entries;
  std::string chosen;
  const char* pick;
  uint16_t options;                           // record word 3 after OK
  std::optional<std::pair<uint16_t, uint16_t>> scale;  // record words 4 and 5 after OK
};

class ParameterChoiceTest : public InputsScene, public ::testing::WithParamInterface<ParameterCase> {
 protected:
  // A duty cycle input, a resistive input that may be forced to analogic and a speed input with
  // a lines scale variable; at most six teeth.
  SenDocument Draft() {
    SenDocument draft = DraftOn(3, {{0xA00, "PWM1"}, {0x500, "RES1"}, {0x800, "SPD1"}, {0xFFFF, "Not connected"}});
    draft.inputs[0].channelCode = 0xA00;
    draft.inputs[0].allowedKinds = 0x0200 | 0x8000;
    draft.inputs[0].options = 0x00A1;
    draft.inputs[0].inputFlags = 1;
    draft.inputs[1].channelCode = 0x500;
    draft.inputs[1].allowedKinds = 0x0018 | 0x8000;
    draft.inputs[1].inputFlags = 0x10000;
    draft.inputs[2].channelCode = 0x800;
    draft.inputs[2].allowedKinds = 0x00C0 | 0x8000;
    draft.inputs[2].options = 0x0140;  // Hall, one tooth
    draft.inputs[2].inputFlags = 0x100;
    draft.userValues["NBMAX_DNTVIT"] = 6;
    return draft;
  }
};

TEST_P(ParameterChoiceTest, ListOpensOnTheCurrentValueAndWritesOnlyItsBits) {
  const ParameterCase& c = GetParam();
  Prepare(Draft());
  std::vector<std::string> entries;
  std::string chosen, cell;
  bool closed = false;
  Open({step::ClickCell(c.list, c.row, c.column), step::Inspect([&](Wnd& d) {
          entries = Entries(d, kChoiceList);
          chosen = Chosen(d, kChoiceList);
        }),
        step::Pick(kChoiceList, std::string(c.pick)), step::Inspect([&](Wnd& d) {
          cell = Cell(d, c.list, c.row, c.column);
          // Closed up, the list hands the focus back to the list of the input's row.
          closed = !d.Control(kChoiceList)->IsShown() && d.FocusedChild() == d.Control(c.list);
        }),
        step::PressOK()});
  EXPECT_EQ(entries, c.entries);
  EXPECT_EQ(chosen, c.chosen);
  EXPECT_EQ(cell, c.pick);
  EXPECT_TRUE(closed);
  EXPECT_EQ(RecordWord(c.input, 3), c.options);
  if (c.scale) {
    EXPECT_EQ(std::make_pair(RecordWord(c.input, 4), RecordWord(c.input, 5)), *c.scale);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, ParameterChoiceTest,
    ::testing::Values(
        ParameterCase{"Signal", kMeasurementList, 0, 2, 0, kSignals, "RCO signal on rising edge",
                      "Frequency signal on falling edge", 0x0051, std::nullopt},
        ParameterCase{"Forcing", kMeasurementList, 1, 2, 1, {"Resistive measurement", "Analogic measurement"},
                      "Resistive measurement", "Analogic measurement", 0x0080, std::nullopt},
        ParameterCase{"Sensor", kSpeedList, 0, 2, 2, {"Hall", "inductive"}, "Hall", "inductive", 0x0180, std::nullopt},
        ParameterCase{"Teeth", kSpeedList, 0, 3, 2, {"1", "2", "3", "4", "5", "6"}, "1", "4", 0x0440, std::nullopt},
        ParameterCase{"LinesScale", kSpeedList, 0, 4, 2,
                      {"NO DATA", "Engine speed", "Measure 0", "Measure 1", "Measure 2"}, "NO DATA", "Engine speed",
                      0x0140, std::make_pair(Low(kAverageVariableId), High(kAverageVariableId))}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ParameterChoiceTest, TeethListStopsAtWhatEightBitsHold) {
  SenDocument draft = Draft();
  draft.userValues["NBMAX_DNTVIT"] = 300;
  Prepare(draft);
  std::vector<std::string> entries;
  Open({step::ClickCell(kSpeedList, 0, 3), step::Inspect([&](Wnd& d) { entries = Entries(d, kChoiceList); }),
        step::Dismiss(kChoiceList), step::PressCancel()});
  ASSERT_EQ(entries.size(), 255u);
  EXPECT_EQ(entries.front(), "1");
  EXPECT_EQ(entries.back(), "255");
}

TEST_F(ParameterChoiceTest, ClicksOnCellsWithoutAListOpenNothing) {
  Prepare(Draft());
  bool shown = true;
  Open({step::ClickCell(kMeasurementList, 0, 0), step::ClickCell(kMeasurementList, 0, 3),
        step::ClickCell(kSpeedList, 0, 0), step::ClickCell(kSpeedList, 0, 5),
        step::Inspect([&](Wnd& d) { shown = d.Control(kChoiceList)->IsShown(); }), step::PressCancel()});
  EXPECT_FALSE(shown);
}

TEST_F(ParameterChoiceTest, ClickOnAnAnalogInputDropsAForcingItCannotHave) {
  SenDocument draft = Draft();
  draft.inputs[1].inputFlags = 0;  // no forcing allowed, yet the record says analogic
  draft.inputs[1].options = 0x0080;
  Prepare(draft);
  std::string before, after;
  Open({step::Inspect([&](Wnd& d) { before = Cell(d, kMeasurementList, 1, 3); }),
        step::ClickCell(kMeasurementList, 1, 0),
        step::Inspect([&](Wnd& d) { after = Cell(d, kMeasurementList, 1, 3); }), step::PressOK()});
  EXPECT_EQ(before, "Measurement channel does not accept to be forced to analogic");
  EXPECT_EQ(after, "RES1 wiring");
  EXPECT_EQ(RecordWord(1, 3), 0u);
}

// A RUN that fails while the dialog is open frees the session's inputs; the comment of a follower
// whose main measure the person disconnects still knows that main measure from the dialog's own.
TEST_F(InputsScene, AMissingGearPositionIsNamedFromTheInputsTheDialogOpenedOn) {
  SenDocument draft = DraftOn(2, {{0x100, "AN1"}, {0x101, "AN2"}, {0xFFFF, "Not connected"}});
  draft.inputs[0].channelCode = 0x100;
  draft.inputs[0].inputFlags = 0x4000;  // a gear position
  draft.inputs[1].channelCode = 0x101;
  draft.inputs[1].mainMeasure = 0;
  Prepare(draft);
  std::string comment;
  Open({step::Host([&] {
          Verb("CLS", kLive, kRunKey);
          host.Inject(Failing(fw::ACT_READ_DATA, kRunKey));
          ExpectBox(Boxed(kDataError));
          ExpectBox(Boxed(kMajorError));
          plugin->Verb("RUNSETSEN", kLive, kRunKey);
        }),
        step::ClickCell(kMeasurementList, 0, 1), step::Pick(kChoiceList, std::string("Not connected")),
        step::Inspect([&](Wnd& d) { comment = Cell(d, kMeasurementList, 1, 3); }), step::PressCancel()});
  EXPECT_EQ(comment, "Sequential gearbox switch cannot be activated without a gear position measurement");
}

TEST_F(InputsScene, CommunicationListLeavesOutTheVariablesOfOtherTransmittedInputs) {
  constexpr int32_t kWire[3] = {0x00020070, 0x00020071, 0x00020072};
  const int32_t sic = UserMaskBit("VALUSER_LSTSIC");
  SenDocument draft = DraftOn(2, {{0xFFFE, "Communication"}, {0xFFFF, "Not connected"}});
  for (std::size_t i = 0; i < 2; ++i) {
    draft.inputs[i].channelCode = 0xFFFE;
    draft.inputs[i].allowedKinds = 0x4000 | 0x8000;
    draft.inputs[i].recordTail = Tail(kWire[i], 0, 0xFFFF, int32_t(0xFFFF0000u), 0, 0xFFFF);
  }
  Prepare(draft, [&](devhost::Document&) {
    for (int32_t k = 0; k < 3; ++k)
      AddVariable("WS_" + std::to_string(k), kWire[k], std::string("Wire ") + char('A' + k), sic);
  });
  std::vector<std::string> entries;
  std::string chosen;
  Open({step::ClickCell(kMeasurementList, 1, 2), step::Inspect([&](Wnd& d) {
          entries = Entries(d, kChoiceList);
          chosen = Chosen(d, kChoiceList);
        }),
        step::Pick(kChoiceList, "Wire C"), step::PressOK()});
  EXPECT_EQ(entries, (std::vector<std::string>{"Wire B", "Wire C"}));
  EXPECT_EQ(chosen, "Wire B");
  EXPECT_EQ(std::make_pair(RecordWord(1, 4), RecordWord(1, 5)), std::make_pair(Low(kWire[2]), High(kWire[2])));
}

// ---- A user without full rights on a locked calculation ----

struct LockCase {
  const char* what;
  friend void PrintTo(const LockCase& c, std::ostream* os) { *os << c.what; }
  int32_t accessLevel;
  int32_t category;  // of the input's calculation variable
  std::vector<std::string> channels;
  std::vector<std::string> variables;
  bool replacementEnabled;
};

class CalculationLockTest : public InputsScene, public ::testing::WithParamInterface<LockCase> {};

TEST_P(CalculationLockTest, LockedVariableLeavesOnlyTheCurrentEntries) {
  const LockCase& c = GetParam();
  constexpr int32_t kCalcId = 0x00020050;
  SenDocument draft = DraftOn(2, {{0x100, "AN1"}, {0xFFFD, "Calculation"}, {0xFFFF, "Not connected"}});
  draft.inputs[0].channelCode = 0xFFFD;
  draft.inputs[0].allowedKinds = 0x2000 | 0x8000;
  draft.inputs[0].inputFlags = 1;
  draft.inputs[0].recordTail = Tail(kCalcId, 0, 0xFFFF, int32_t(0xFFFF0000u), 0, 0xFFFF);
  draft.inputs[1].channelCode = 0x100;
  Prepare(draft, [&](devhost::Document&) {
    AddVariable("CALC_VAR", kCalcId, "Calculated value", c.category);
    host.settings.accessLevel = c.accessLevel;
  });
  std::vector<std::string> channels, variables;
  bool replacementEnabled = false;
  Open({step::ClickCell(kMeasurementList, 0, 1), step::Inspect([&](Wnd& d) { channels = Entries(d, kChoiceList); }),
        step::Dismiss(kChoiceList), step::ClickCell(kMeasurementList, 0, 2), step::Inspect([&](Wnd& d) {
          variables = Entries(d, kChoiceList);
          replacementEnabled = Enabled(d, kReplacementList);
        }),
        step::Dismiss(kChoiceList), step::PressCancel()});
  EXPECT_EQ(channels, c.channels);
  EXPECT_EQ(variables, c.variables);
  EXPECT_EQ(replacementEnabled, c.replacementEnabled);
}

const int32_t kSel = UserMaskBit("VALUSER_LSTSEL");
const int32_t kPid = UserMaskBit("VALUSER_LSTPID");

INSTANTIATE_TEST_SUITE_P(
    Rights, CalculationLockTest,
    ::testing::Values(
        LockCase{"RestrictedUserOnALockedCategory", 5, kSel | kPid, {"Calculation"}, {"Calculated value"}, false},
        LockCase{"NegativeLevelIsNoRight", -1, kSel | kPid, {"Calculation"}, {"Calculated value"}, false},
        LockCase{"FullRights", 4, kSel | kPid, {"Calculation", "Not connected"},
                 {"Engine speed", "Measure 0", "Measure 1", "Calculated value"}, true},
        LockCase{"RestrictedUserOnAFreeCategory", 5, kSel, {"Calculation", "Not connected"},
                 {"Engine speed", "Measure 0", "Measure 1", "Calculated value"}, true}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace sentest
