// The inputs configuration action end to end: the dialog's two lists and their cells, the red
// commentary of an input in error, help, OK refused while an input is in error, what OK writes
// and transmits, and the enabled states Cancel and RST give back.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "inputs_dialog_view.h"
#include "sen_fixture.h"

namespace sentest {
namespace {

using plat::ui::test::DialogMatch;
using plat::ui::test::Journal;
using plat::ui::test::Script;
using plat::ui::test::Step;
namespace step = plat::ui::test;

constexpr const char* kConfigHasErrors =
    "Inputs configuration cannot be used by the ECU\nPlease first correct the remaining errors";
constexpr const char* kBusy = "This function can not be executed\nAn other action is running on this machine";
constexpr uint16_t kNone[2] = {0, 0xFFFF};

// Record words 4 to 11 with no variable and no limits: what OK leaves of a record without them.
constexpr std::array<uint16_t, 8> kEmptyTail{0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF};

class InputsDialogTest : public SenTest {
 protected:
  devhost::Document& Load(const SenDocument& draft, uint32_t h = kLive) {
    devhost::Document& doc = Write(draft, h);
    Loaded(h);
    return doc;
  }
  void Begin(uint32_t h = kLive) { plugin->Verb("DEBSETSEN", h, kSetKey); }
  void InDialog(std::vector<Step> steps) { Script::Instance().OnDialog(DialogMatch::Template(kInputsDialog), std::move(steps)); }
  std::size_t ConfigWrites() { return CallCount(fw::ACT_WRITE_DATA, kInputsConfig); }
  std::size_t ConfigTransmissions() {
    std::size_t n = 0;
    for (const auto& t : host.Transmissions()) n += t.name == kInputsConfig && t.mode == -1;
    return n;
  }
  // A draft of n inputs whose records hold nothing OK would clear.
  static SenDocument Normalised(std::size_t n) {
    SenDocument draft(n);
    for (auto& in : draft.inputs) in.recordTail = kEmptyTail;
    return draft;
  }
};

TEST_F(InputsDialogTest, SpeedCapableInputsAreListedInTheSpeedListBothInTableOrder) {
  SenDocument draft = Normalised(4);
  draft.inputs[1].allowedKinds = 0x8044;  // also speed: listed with the speed channels
  draft.inputs[3].allowedKinds = 0x8080;
  draft.inputs[3].channelCode = 0xFFFF;
  Load(draft);
  DialogLook view;
  InDialog({Look(view), step::PressCancel()});
  Begin();
  EXPECT_EQ(view.title, "Inputs configuration ECU-1");
  EXPECT_EQ(view.measurement.Names(), (std::vector<std::string>{MeasurementLabel(0), MeasurementLabel(2)}));
  EXPECT_EQ(view.speed.Names(), (std::vector<std::string>{MeasurementLabel(1), MeasurementLabel(3)}));
  EXPECT_EQ(view.measurement.headings,
            (std::vector<std::string>{"Mesurement name", "Channel name", "Channel use", "Commentary"}));
  EXPECT_EQ(view.speed.headings, (std::vector<std::string>{"Mesurement name", "Channel name", "Channel use", "teeth #",
                                                           "Lines scale input", "Commentary"}));
  EXPECT_EQ(view.measurement.cells[1][1], "Analog input 3");
  EXPECT_EQ(view.speed.cells[1][1], "Other channel");  // not connected
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSetKey});
}

TEST_F(InputsDialogTest, ALaterInputOnAUsedChannelIsRedAndOkIsRefusedWithTheDialogLeftOpen) {
  SenDocument draft = Normalised(2);
  draft.inputs[1].channelCode = draft.inputs[0].channelCode;
  Load(draft);
  DialogLook view, afterOk;
  ExpectBox(Boxed(kConfigHasErrors));
  InDialog({Look(view), step::PressOK(), Look(afterOk), step::PressCancel()});
  Begin();
  ASSERT_EQ(view.measurement.cells.size(), 2u);
  EXPECT_EQ(view.measurement.Comment(0), "Sensor supply 1");
  EXPECT_NE(view.measurement.CommentColor(0), kRed);
  EXPECT_EQ(view.measurement.Comment(1), "Measurement channel already used");
  EXPECT_EQ(view.measurement.CommentColor(1), kRed);
  EXPECT_NE(view.measurement.colors[1][0], kRed);  // only the commentary is red
  EXPECT_EQ(view.measurement.cells[1][2], "???");
  const auto boxes = Journal::Instance().Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, plat::ui::Icon::Error);
  EXPECT_EQ(afterOk.measurement.cells, view.measurement.cells);  // still open, nothing changed
  EXPECT_EQ(ConfigWrites(), 0u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSetKey});
}

// How the dialog is closed without OK: the person's Cancel, or the host's RST while it is open.
struct CloseCase {
  const char* what;
  bool byReset;
};

class InputsDialogCloseTest : public InputsDialogTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(InputsDialogCloseTest, GivesEveryReadableMeasurementItsOpeningEnabledState) {
  devhost::Document& doc = Write(Normalised(3));
  doc.At(Measurement(1)).enabled = 0;
  Loaded();
  // Input 2's state cannot be read at opening: it is not known, so it is never sent back.
  host.Inject(Failing(fw::ACT_DATA_ENABLED, Measurement(2), true));
  ExpectBox(Boxed(kDataError));
  std::vector<Step> steps{step::Host([&] {
    // Switched meanwhile, as a channel change in the dialog does.
    doc.At(Measurement(0)).enabled = 0;
    doc.At(Measurement(1)).enabled = 1;
    doc.At(Measurement(2)).enabled = 0;
  })};
  if (GetParam().byReset) {
    steps.push_back(step::Host([&] { Verb("RST", kLive, kSetKey); }));
  } else {
    steps.push_back(step::PressCancel());
  }
  InDialog(steps);
  Begin();
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, Measurement(0)), std::vector<int32_t>{1});
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, Measurement(1)), std::vector<int32_t>{0});
  EXPECT_TRUE(SentInts(fw::ACT_ENABLE_DATA, Measurement(2)).empty());
  EXPECT_EQ(doc.At(Measurement(0)).enabled, 1);
  EXPECT_EQ(doc.At(Measurement(1)).enabled, 0);
  EXPECT_EQ(ConfigWrites(), 0u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSetKey});
}

INSTANTIATE_TEST_SUITE_P(Ways, InputsDialogCloseTest,
                         ::testing::Values(CloseCase{"Cancel", false}, CloseCase{"Reset", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(InputsDialogTest, AResetDuringTheBoxOfAnOpeningReadEndsTheActionBeforeTheDialogIsShown) {
  Load(Normalised(2));
  host.Inject(Failing(fw::ACT_DATA_ENABLED, Measurement(0), true));
  ExpectBox(Boxed(kDataError), plat::ui::IDOK, [&] { Verb("RST", kLive, kSetKey); });
  Begin();  // no dialog is scripted: none may open
  EXPECT_TRUE(Journal::Instance().Of("dialog-open").empty());
  EXPECT_EQ(CallCount(fw::ACT_ENABLE_DATA), 0u);
  EXPECT_EQ(ConfigWrites(), 0u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSetKey});
  // The action is over: a new one begins as usual.
  InDialog({step::PressCancel()});
  Begin();
  EXPECT_EQ(Journal::Instance().Of("dialog-open").size(), 1u);
}

TEST_F(InputsDialogTest, CancelAfterDisconnectingAnInputEnablesItAgainAndSendsTheOthersTheirsToo) {
  devhost::Document& doc = Load(Normalised(2));
  std::vector<int32_t> sentWhileOpen;
  InDialog({step::ClickCell(kMeasurementList, 0, 1), step::Pick(1091, std::string("Other channel")),
            step::Host([&] { sentWhileOpen = SentInts(fw::ACT_ENABLE_DATA, Measurement(0)); }), step::PressCancel()});
  Begin();
  EXPECT_EQ(sentWhileOpen, std::vector<int32_t>{0});  // disconnected at once
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, Measurement(0)), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, Measurement(1)), std::vector<int32_t>{1});
  EXPECT_EQ(doc.At(Measurement(0)).enabled, 1);
  EXPECT_EQ(ConfigWrites(), 0u);
}

// OK on a valid table: the records as OK normalises them, and the action's end on each handle.
struct OkCase {
  const char* what;
  uint32_t handle;
  bool changed;  // the draft holds records OK normalises
};

class InputsDialogOkTest : public InputsDialogTest, public ::testing::WithParamInterface<OkCase> {
 protected:
  // Input 0 not connected with leftovers, input 1 an analog input with a fixed replacement and
  // leftovers of other kinds, input 2 a PWM input with an RCO signal and teeth it cannot have.
  static SenDocument Leftovers() {
    SenDocument draft = Normalised(3);
    draft.inputs[0].channelCode = 0xFFFF;
    draft.inputs[0].options = 0x04C3;
    draft.inputs[0].recordTail = {5, 6, 7, 8, 9, 10, 11, 12};
    draft.inputs[1].inputFlags = 1;
    draft.inputs[1].options = 0x0471;
    draft.inputs[1].recordTail = {7, 8, 0, 123, 5, 6, 100, 200};
    draft.channels[2].code = 0xA00;
    draft.inputs[2].channelCode = 0xA00;
    draft.inputs[2].allowedKinds = 0x8200;
    draft.inputs[2].options = 0x03A0;
    draft.inputs[2].recordTail = {1, 2, 3, 4, 5, 6, 7, 8};
    return draft;
  }
  // What OK writes of them.
  static SenDocument LeftoversNormalised() {
    SenDocument draft = Leftovers();
    draft.inputs[0].options = 0;
    draft.inputs[0].recordTail = kEmptyTail;
    draft.inputs[1].options = 0x0001;  // teeth, edges and the sensor bit of other kinds gone
    draft.inputs[1].recordTail = {0, 0xFFFF, 0, 123, 0, 0xFFFF, 100, 200};
    draft.inputs[2].options = 0x00A0;  // the signal and edge bits stay
    draft.inputs[2].recordTail = kEmptyTail;  // no lines scale, no replacement
    return draft;
  }
};

TEST_P(InputsDialogOkTest, WritesTheNormalisedTableWhenChangedTransmitsItLiveAndEndsOnce) {
  const OkCase& c = GetParam();
  SenDocument draft = c.changed ? Leftovers() : Normalised(3);
  devhost::Document& doc = Load(draft, c.handle);
  InDialog({step::PressOK()});
  Begin(c.handle);
  const bool live = c.handle == kLive;
  EXPECT_EQ(ConfigWrites(), c.changed ? 1u : 0u);
  const devhost::Words expected = (c.changed ? LeftoversNormalised() : draft).InputsConfig();
  EXPECT_EQ(WordsOf(doc, kInputsConfig), expected);
  EXPECT_EQ(ConfigTransmissions(), c.changed && live ? 1u : 0u);
  if (c.changed && live) {
    EXPECT_TRUE(EndKeys().empty());  // open until the machine has the table
    ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  }
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSetKey});
  EXPECT_TRUE(BoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, InputsDialogOkTest,
                         ::testing::Values(OkCase{"ChangedOnLiveMachine", kLive, true},
                                           OkCase{"ChangedWithoutMachine", kOffline, true},
                                           OkCase{"UnchangedOnLiveMachine", kLive, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(InputsDialogTest, OkWithANotConnectedRecordLeavesEveryPairEmpty) {
  SenDocument draft = Normalised(2);
  draft.inputs[1].channelCode = 0xFFFF;
  draft.inputs[1].recordTail = {1, 2, 3, 4, 5, 6, 7, 8};
  devhost::Document& doc = Load(draft);
  InDialog({step::PressOK()});
  Begin();
  const devhost::Words& w = WordsOf(doc, kInputsConfig);
  const std::size_t record = 4 * 2 + 2 + 12;
  for (std::size_t k = 4; k < 12; k += 2) {
    EXPECT_EQ(w[record + k], kNone[0]) << k;
    EXPECT_EQ(w[record + k + 1], kNone[1]) << k;
  }
  host.AnswerLastTransmission(devhost::TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSetKey});
}

TEST_F(InputsDialogTest, AFailedWriteEndsTheActionOnceTransmitsNothingAndGivesBackTheEnabledStates) {
  SenDocument draft = Normalised(2);
  draft.inputs[1].recordTail = {1, 2, 3, 4, 5, 6, 7, 8};
  devhost::Document& doc = Load(draft);
  host.Inject(Failing(fw::ACT_WRITE_DATA, kInputsConfig));
  ExpectBox(Boxed(kDataError));
  // Input 0 disconnected in the dialog: the host disables it at once, but the table that says
  // so never reaches the document.
  InDialog({step::ClickCell(kMeasurementList, 0, 1), step::Pick(1091, std::string("Other channel")), step::PressOK()});
  Begin();
  EXPECT_EQ(ConfigTransmissions(), 0u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSetKey});
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, Measurement(0)), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(doc.At(Measurement(0)).enabled, 1);
}

// The host may close and re-run the setting while the dialog is open; a re-run that fails frees
// the session's inputs. The dialog goes on with the inputs it opened on.
TEST_F(InputsDialogTest, ARunThatFailsWhileTheDialogIsOpenLeavesTheDialogItsOwnInputs) {
  Load(Normalised(2));
  InDialog({step::Host([&] {
              Verb("CLS", kLive, kRunKey);
              host.Inject(Failing(fw::ACT_READ_DATA, kRunKey));
              ExpectBox(Boxed(kDataError));
              ExpectBox(Boxed(kMajorError));
              Run();
            }),
            step::PressCancel()});
  Begin();
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, Measurement(0)), std::vector<int32_t>{1});
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, Measurement(1)), std::vector<int32_t>{1});
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kRunKey, kSetKey}));  // the failed RUN's end, then the action's
}

// A re-run that reloads another descriptor (here input 0 no longer allows its channel) changes
// nothing for the open dialog: it judges the copy it edits with the inputs it opened on.
TEST_F(InputsDialogTest, ARunThatReloadsWhileTheDialogIsOpenLeavesTheDialogItsOwnInputs) {
  devhost::Document& doc = Load(Normalised(2));
  InDialog({step::Host([&] {
              Verb("CLS", kLive, kRunKey);
              auto& descriptor = std::get<devhost::Ints>(doc.At(kRunKey).value);
              descriptor[7 + 9] = 0x8000;  // input 0's allowed kinds: not connected only
              doc.At(kRunKey).changeCount++;
              Run();
            }),
            step::PressOK()});
  Begin();
  EXPECT_EQ(ConfigWrites(), 0u);  // accepted, and nothing changed
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSetKey});
}

TEST_F(InputsDialogTest, AChangeOfTheTableDuringTheDialogIsCheckedOnlyAtTheReset) {
  devhost::Document& doc = Load(Normalised(2));
  bool vetoedDuringDialog = true;
  InDialog({step::Host([&] {
              devhost::Words& w = WordsOf(doc, kInputsConfig);
              w[4 * 2 + 2 + 12 + 2] = w[4 * 2 + 2 + 2];  // input 1 on input 0's channel
              doc.At(kInputsConfig).changeCount++;
              Verb("TAB", kLive, kInputsConfig);
              vetoedDuringDialog = Save();
            }),
            step::PressCancel()});
  Begin();  // Cancel ends the action; the host's RST follows
  EXPECT_FALSE(vetoedDuringDialog);  // not yet judged
  EXPECT_TRUE(Save());               // judged at the reset: two inputs on one channel
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSetKey});
}

TEST_F(InputsDialogTest, BeginsWhileTheDialogIsOpenAreRefusedAndOnlyANewKeyIsEnded) {
  Load(Normalised(2));
  InDialog({step::Host([&] {
              ExpectBox(Boxed(kBusy));
              plugin->Verb("DEBINVSEN", kLive, "X_" + ConversionMap(0));
              ExpectBox(Boxed(kBusy));
              Begin();  // the running action's own key
            }),
            step::PressCancel()});
  Begin();
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Boxed(kBusy), Boxed(kBusy)}));
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{"X_" + ConversionMap(0), kSetKey}));
}

TEST_F(InputsDialogTest, HelpShowsTheListsTextOverTheListsAndTheStrategyTextOverTheStrategy) {
  Load(Normalised(2));
  const std::string lists = "ECU MEASUREMENTS LIST:\nEvery measurement is described on one line of the list:";
  const std::string strategy = "MEASUREMENT ERROR STRATEGY:\nA strategy of measurement error is made of two parts :";
  struct HelpCase {
    int32_t control;
    const std::string* text;  // nullptr: no popup
  };
  const HelpCase cases[] = {{1089, &lists},    {1086, &lists},    {1090, &lists}, {1118, &strategy},
                            {1097, &strategy}, {1123, &strategy}, {1115, &strategy}, {1, nullptr},
                            {1114, nullptr},   {1103, nullptr}};
  std::vector<Step> steps;
  std::vector<std::string> expected;
  for (const HelpCase& c : cases) {
    steps.push_back(step::Help(c.control, {100 + c.control, 7}));
    if (c.text) expected.push_back(*c.text + "@" + std::to_string(100 + c.control));
  }
  steps.push_back(step::PressCancel());
  InDialog(steps);
  Begin();
  std::vector<std::string> shown;
  for (const auto& e : Journal::Instance().Of("help-popup")) {
    // Which text it opens with, and where it came up.
    const std::string text = plat::text::ToUtf8(e.text);
    std::string opening = "?";
    for (const std::string* known : {&lists, &strategy})
      if (text.rfind(*known, 0) == 0) opening = *known;
    shown.push_back(opening + "@" + std::to_string(e.x));
    EXPECT_GT(text.size(), opening.size() + 100) << "the help text goes on to explain";
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(InputsDialogTest, ASelectedRowShowsItsOwnInputInTheErrorStrategySection) {
  SenDocument draft = Normalised(3);
  draft.inputs[1].allowedKinds = 0x8044;  // the only row of the speed list
  Load(draft);
  std::vector<std::string> titles;
  auto title = [&] {
    return step::Inspect([&](plat::ui::Wnd& d) { titles.push_back(plat::text::ToUtf8(d.Control(1115)->GetText())); });
  };
  InDialog({title(), step::ClickCell(kSpeedList, 0, 0), title(), step::ClickCell(kMeasurementList, 1, 3), title(),
            step::PressCancel()});
  Begin();
  EXPECT_EQ(titles, (std::vector<std::string>{"ERROR STRATEGY", "ERROR STRATEGY on \"" + MeasurementLabel(1) + "\"",
                                              "ERROR STRATEGY on \"" + MeasurementLabel(2) + "\""}));
}

class InputsDialogScrollTest : public InputsDialogTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(InputsDialogScrollTest, AScrolledListIsRepaintedAtOnceOnlyForHostsUpToLevel3) {
  devhost::Document& doc = Write(Normalised(2));
  doc.hostLevel = GetParam();
  Loaded();
  int32_t before = 0, after = 0;
  InDialog({step::Inspect([&](plat::ui::Wnd& d) { before = d.Control(kMeasurementList)->Painted().count; }),
            step::ScrollList(kMeasurementList),
            step::Inspect([&](plat::ui::Wnd& d) { after = d.Control(kMeasurementList)->Painted().count; }),
            step::PressCancel()});
  Begin();
  EXPECT_EQ(after - before, GetParam() <= 3 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, InputsDialogScrollTest, ::testing::Values(3, 4));

// The cells of one input in its row, by its channel and options.
struct CellCase {
  const char* what;
  uint16_t channel;
  int32_t allowedKinds;
  int32_t inputFlags;
  uint16_t options;
  int32_t scaleId;  // words 4 and 5
  bool speedList;
  std::vector<std::string> cells;  // channel name onwards, commentary excluded
};

class InputsDialogCellTest : public InputsDialogTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(InputsDialogCellTest, ShowsTheChannelAndItsUse) {
  const CellCase& c = GetParam();
  SenDocument draft = Normalised(2);
  draft.channels[0].code = c.channel;
  InputDraft& in = draft.inputs[0];
  in.channelCode = c.channel;
  in.allowedKinds = c.allowedKinds;
  in.inputFlags = c.inputFlags;
  in.options = c.options;
  in.recordTail[0] = uint16_t(uint32_t(c.scaleId) & 0xFFFF);
  in.recordTail[1] = uint16_t(uint32_t(c.scaleId) >> 16);
  Load(draft);
  DialogLook view;
  InDialog({Look(view), step::PressCancel()});
  Begin();
  const ListLook& list = c.speedList ? view.speed : view.measurement;
  const int32_t row = list.RowOf(MeasurementLabel(0));
  ASSERT_GE(row, 0);
  std::vector<std::string> cells(list.cells[std::size_t(row)].begin() + 1, list.cells[std::size_t(row)].end() - 1);
  EXPECT_EQ(cells, c.cells);
  EXPECT_NE(list.CommentColor(row), kRed);
}

constexpr int32_t kNoVariable = int32_t(0xFFFF0000u);

INSTANTIATE_TEST_SUITE_P(
    Kinds, InputsDialogCellTest,
    ::testing::Values(
        CellCase{"Direct", 0x100, 0x8004, 0, 0, kNoVariable, false, {"Analog input 1", "Direct measurement"}},
        CellCase{"Resistive", 0x500, 0x8018, 0x10000, 0, kNoVariable, false, {"Analog input 1", "Resistive measurement"}},
        CellCase{"Analogic", 0x500, 0x8018, 0x10000, 0x80, kNoVariable, false, {"Analog input 1", "Analogic measurement"}},
        CellCase{"FrequencyFalling", 0xA00, 0x8200, 0, 0x50, kNoVariable, false,
                 {"Analog input 1", "Frequency signal on falling edge"}},
        CellCase{"RcoRising", 0xA00, 0x8200, 0, 0xA0, kNoVariable, false, {"Analog input 1", "RCO signal on rising edge"}},
        CellCase{"Calculation", 0xFFFD, 0xA004, 0, 0, kAverageVariableId, false, {"Analog input 1", "Engine speed"}},
        CellCase{"Hall", 0x700, 0x8040, 0, 0x0440, kNoVariable, true, {"Analog input 1", "Hall", "4", ""}},
        CellCase{"Inductive", 0x600, 0x8080, 0, 0x0280, kNoVariable, true, {"Analog input 1", "inductive", "2", ""}},
        CellCase{"LinesScaleNone", 0x800, 0x80C0, 0x100, 0x0180, kNoVariable, true,
                 {"Analog input 1", "inductive", "1", "NO DATA"}},
        CellCase{"LinesScaleVariable", 0x800, 0x80C0, 0x100, 0x0140, kAverageVariableId, true,
                 {"Analog input 1", "Hall", "1", "Engine speed"}},
        CellCase{"SpeedCapableOnAnAnalogChannel", 0x100, 0x8044, 0, 0, kNoVariable, true,
                 {"Analog input 1", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace sentest
