// The check of the gearbox table end to end: for each kind of table what the report shows, the
// state it leaves (seen through the save and the two begin verbs), the error mark and the scale
// inputs every map gets.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "gea_fixture.h"

namespace geatest {
namespace {

using Rows = std::vector<std::string>;
namespace step = plat::ui::test;

// Word positions in the table.
constexpr std::size_t kSwitchType = 16, kDownLevel = 17, kUpLevel = 18;
// The gearbox editors' dialog.
constexpr int32_t kEditorDialog = 1015;

devhost::Words Resized(devhost::Words w, std::size_t words) {
  w.resize(words, 0x8000);
  w[0] = uint16_t(2 * w.size());
  return w;
}

std::vector<Gear> Gears(std::size_t n) {
  std::vector<Gear> g;
  for (std::size_t i = 0; i < n; ++i) g.push_back({uint16_t(100 * i), uint16_t(100 * i + 50), uint16_t(0x8000 + i)});
  return g;
}

class CheckTest : public GeaTest {
 protected:
  // The state the check left, as a person finds it: a refused save (-1 or 0, told apart by a
  // restricted user's gearbox setting on a copy of the document), else the map scale action's
  // refusal (-2) or its dialog (1).
  int32_t ObservedState(const GeaDocument& draft) {
    host.ClearLog();
    plat::ui::test::Journal::Instance().Clear();
    if (Save()) {
      Call("CLSSETGEA", kRunKey, kOffline);
      devhost::Document& restricted = Write(draft, kOffline);
      restricted.accessLevel = 6;
      Run(kOffline);
      plat::ui::test::Journal::Instance().Clear();
      // In the state 0 the restricted editor opens; in -1 it is refused.
      bool editorOpened = false;
      step::Script::Instance().OnDialog(step::DialogMatch::Template(kEditorDialog),
                                        {step::Inspect([&](plat::ui::Wnd&) { editorOpened = true; }),
                                         step::PressCancel()});
      const bool unknown = [&] {
        plat::ui::test::Script::Instance().AllowBoxes();
        Call("DEBSETGEA", kSetKey, kOffline);
        plat::ui::test::Script::Instance().AllowBoxes(false);
        const Rows boxes = BoxTexts();
        return boxes == Rows{Boxed(kMajorError)};
      }();
      if (!editorOpened) {
        EXPECT_TRUE(plat::ui::test::Script::Instance().Failures().empty());
        plat::ui::test::Script::Instance().Reset();
      }
      return unknown ? -1 : 0;
    }
    bool opened = false;
    step::Script::Instance().OnDialog(step::DialogMatch::Template(kMapDialog), {step::Inspect([&](plat::ui::Wnd&) {
                                                                                  opened = true;
                                                                                }),
                                                                                step::PressCancel()});
    plat::ui::test::Script::Instance().AllowBoxes();
    Call("DEBECHGEA", MapKey(2));
    plat::ui::test::Script::Instance().AllowBoxes(false);
    if (opened) return 1;
    // The dialog's script was not used: nothing else is expected any more.
    EXPECT_TRUE(plat::ui::test::Script::Instance().Failures().empty());
    plat::ui::test::Script::Instance().Reset();
    return BoxTexts() == Rows{Boxed(kNotReceived)} ? -2 : 99;
  }
};

struct CheckCase {
  const char* what;
  void (*change)(GeaDocument&);
  Rows rows;
  int32_t state;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class CheckCaseTest : public CheckTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckCaseTest, ReportsMarksAndAppliesTheMapsInputs) {
  const CheckCase& c = GetParam();
  GeaDocument draft;
  c.change(draft);
  devhost::Document& doc = Write(draft);
  Run();
  EXPECT_EQ(ReportRows(), c.rows);
  EXPECT_EQ(ReportShown(), !c.rows.empty());
  EXPECT_TRUE(BoxTexts().empty());
  const bool inError = c.state == 0 || c.state == -1;
  EXPECT_EQ(MarksSent(kGearbox), std::vector<int32_t>{inError ? 1 : 0});
  EXPECT_EQ(doc.At(kGearbox).errorMark, inError);
  for (std::size_t m = 0; m < 6; ++m) {
    const auto stored = c.state == 1 ? StoredInputs(m) : std::make_pair(-1, -1);
    EXPECT_EQ(MapInputs(doc, m), std::make_pair(stored.first, m < 2 ? kUnsetInput : stored.second)) << Map(m);
  }
  EXPECT_EQ(ObservedState(draft), c.state);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CheckCaseTest,
    ::testing::Values(
        CheckCase{"Right", [](GeaDocument&) {}, {}, 1},
        CheckCase{"ThirtyNineWords", [](GeaDocument& d) { d.gearbox = GearboxWords({}); }, {kNoGear}, 0},
        CheckCase{"FortyWords", [](GeaDocument& d) { d.gearbox = Resized(GearboxWords({}), 40); }, {kLayoutUnknown}, -1},
        CheckCase{"FortyOneWords", [](GeaDocument& d) { d.gearbox = Resized(GearboxWords({}), 41); }, {kLayoutUnknown},
                  -1},
        CheckCase{"SignatureWrong", [](GeaDocument& d) { d.gearbox[11] = 38; }, {kLayoutUnknown}, -1},
        // Nothing else of the table is looked at.
        CheckCase{"SevenGearsOfSix",
                  [](GeaDocument& d) {
                    d.gearbox = GearboxWords(Gears(7));
                    d.gearbox[kSwitchType] = 0;
                  },
                  {kTooManyGears},
                  0},
        CheckCase{"SixGearsOfSix", [](GeaDocument& d) { d.gearbox = GearboxWords(Gears(6)); }, {}, 1},
        CheckCase{"ReverseAndHighestForward",
                  [](GeaDocument& d) { d.gearbox = GearboxWords({{0, 10, 0x7FFF}, {20, 30, 0x8006}}); },
                  {},
                  1},
        CheckCase{"TwoWrongNamesOneRow",
                  [](GeaDocument& d) { d.gearbox = GearboxWords({{0, 10, 0x7FFE}, {20, 30, 0x8007}}); },
                  {kGearNames},
                  0},
        CheckCase{"MinimumAboveMaximum",
                  [](GeaDocument& d) { d.gearbox = GearboxWords({{0, 10, 0x8000}, {31, 30, 0x8001}}); },
                  {kGearPositions},
                  0},
        CheckCase{"EqualMinimumAndMaximum",
                  [](GeaDocument& d) { d.gearbox = GearboxWords({{5000, 5000, 0x8000}}); },
                  {},
                  1},
        CheckCase{"PositionAboveTheMillivolts",
                  [](GeaDocument& d) { d.gearbox = GearboxWords({{0, 5001, 0x8000}}); },
                  {kGearPositions},
                  0},
        // The first wrong gear decides; the gear-change values and the switch are still checked.
        CheckCase{"NameThenPositionsAndValues",
                  [](GeaDocument& d) {
                    d.gearbox = GearboxWords({{0, 10, 0x9000}, {31, 30, 0x8001}});
                    d.gearbox[12] = 10001;
                    d.gearbox[kSwitchType] = 0;
                  },
                  {kGearNames, kChangeValues, kNoSwitch},
                  0},
        CheckCase{"DownshiftRpmTooHigh", [](GeaDocument& d) { d.gearbox[13] = 60001; }, {kChangeValues}, 0},
        CheckCase{"PedalTooHigh", [](GeaDocument& d) { d.gearbox[15] = 1001; }, {kChangeValues}, 0},
        CheckCase{"AnalogLevelAboveTheMillivolts",
                  [](GeaDocument& d) {
                    d.inputs[2].type = kAnalogInput;
                    d.gearbox[kSwitchType] = 2;
                    d.gearbox[kDownLevel] = 5001;
                    d.gearbox[kUpLevel] = 0;
                  },
                  {kChangeValues},
                  0},
        CheckCase{"AnalogLevelsInside",
                  [](GeaDocument& d) {
                    d.inputs[2].type = kAnalogInput;
                    d.gearbox[kSwitchType] = 2;
                    d.gearbox[kDownLevel] = 1000;
                    d.gearbox[kUpLevel] = 4000;
                  },
                  {},
                  1},
        CheckCase{"NoSwitchType", [](GeaDocument& d) { d.gearbox[kSwitchType] = 0; }, {kNoSwitch}, 0},
        CheckCase{"BothSwitchTypes", [](GeaDocument& d) { d.gearbox[kSwitchType] = 3; }, {kTwoSwitches}, 0},
        CheckCase{"AnalogNotAllowed",
                  [](GeaDocument& d) {
                    d.descriptor[14] = 1;
                    d.gearbox[kSwitchType] = 2;
                  },
                  {kSwitchNotKnown},
                  0},
        CheckCase{"OtherBitNotAllowed", [](GeaDocument& d) { d.gearbox[kSwitchType] = 0x11; }, {kSwitchNotKnown}, 0},
        CheckCase{"AnalogOnALogicInput", [](GeaDocument& d) { d.gearbox[kSwitchType] = 2; }, {kInvalidSwitch}, 0},
        CheckCase{"LogicOnAnAnalogInput", [](GeaDocument& d) { d.inputs[2].type = kAnalogInput; }, {}, 1},
        CheckCase{"LogicOnASpeedInput", [](GeaDocument& d) { d.inputs[2].type = 0x600; }, {kInvalidSwitch}, 0},
        // A calculated switch needs no type, and its levels are those of its variable (0 to 1000).
        CheckCase{"CalculatedSwitchLevelsInside",
                  [](GeaDocument& d) {
                    d.inputs[2] = {kSwitchInputId, kCalculatedInput, kShiftVariableId};
                    d.gearbox[kSwitchType] = 0;
                    d.gearbox[kDownLevel] = 200;
                    d.gearbox[kUpLevel] = 1000;
                  },
                  {},
                  1},
        CheckCase{"CalculatedSwitchLevelOutside",
                  [](GeaDocument& d) {
                    d.inputs[2] = {kSwitchInputId, kCalculatedInput, kShiftVariableId};
                    d.gearbox[kSwitchType] = 0;
                    d.gearbox[kDownLevel] = 200;
                    d.gearbox[kUpLevel] = 1001;
                  },
                  {kChangeValues},
                  0},
        // Without a switch input the switch is not looked at.
        CheckCase{"NoSwitchInput",
                  [](GeaDocument& d) {
                    d.inputs.pop_back();
                    d.gearbox[kSwitchType] = 3;
                  },
                  {},
                  1},
        // A calculated gear-position input gives the positions of its variable (100 to 8000).
        CheckCase{"CalculatedGearPositionsInside",
                  [](GeaDocument& d) {
                    d.inputs[1] = {kGearInputId, kCalculatedInput, kGearVariableId};
                    d.gearbox = GearboxWords({{100, 8000, 0x8000}});
                  },
                  {},
                  1},
        CheckCase{"CalculatedGearPositionBelow",
                  [](GeaDocument& d) {
                    d.inputs[1] = {kGearInputId, kCalculatedInput, kGearVariableId};
                    d.gearbox = GearboxWords({{99, 8000, 0x8000}});
                  },
                  {kGearPositions},
                  0}),
    [](const auto& info) { return std::string(info.param.what); });

// A table of 40 or 41 words is of an unknown format, one of 39 has only no gear: a restricted
// user may set up the second, not the first.
TEST_F(CheckTest, TheKnownLayoutCanBeSetUpByARestrictedUser) {
  GeaDocument draft;
  draft.gearbox = GearboxWords({});
  Load(draft);
  EXPECT_EQ(ObservedState(draft), 0);
  draft.gearbox = Resized(GearboxWords({}), 40);
  ChangeGearbox(draft.gearbox);
  EXPECT_EQ(ObservedState(draft), -1);
}

struct MarkCase {
  const char* what;
  int32_t flags;
  Rows rows;
  std::vector<int32_t> marks;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.what; }

class MarkTest : public CheckTest, public ::testing::WithParamInterface<MarkCase> {};

// Only a table the host marks for checking is checked, and only its class that takes a mark gets
// one.
TEST_P(MarkTest, AFaultyTableIsMarkedOnlyWhereTheHostTakesTheMark) {
  GeaDocument draft;
  draft.gearbox = GearboxWords({});
  draft.gearboxFlags = GetParam().flags;
  devhost::Document& doc = Write(draft);
  Run();
  EXPECT_EQ(ReportRows(), GetParam().rows);
  EXPECT_EQ(MarksSent(kGearbox), GetParam().marks);
  EXPECT_EQ(doc.At(kGearbox).errorMark, !GetParam().marks.empty());
}

INSTANTIATE_TEST_SUITE_P(Flags, MarkTest,
                         ::testing::Values(MarkCase{"Marked", devhost::kFlagsMarked, {kNoGear}, {1}},
                                           MarkCase{"MarkedStrict", devhost::kFlagsMarkedStrict, {kNoGear}, {1}},
                                           MarkCase{"Present", devhost::kFlagsPresent, {kNoGear}, {}},
                                           MarkCase{"NotChecked", devhost::kFlagsPlain, {}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

// A table the host does not mark is not checked: it is not received yet.
TEST_F(CheckTest, AnUncheckedTableLeavesTheStateOfRun) {
  GeaDocument draft;
  draft.gearboxFlags = devhost::kFlagsPlain;
  devhost::Document& doc = Write(draft);
  Run();
  EXPECT_EQ(MapInputs(doc, 3), std::make_pair(-1, -1));
  EXPECT_EQ(ObservedState(draft), -2);
}

TEST_F(CheckTest, AnUnreadableRangeIsJudgedAsMillivolts) {
  GeaDocument draft;
  draft.inputs[1] = {kGearInputId, kCalculatedInput, kGearVariableId};
  draft.gearbox = GearboxWords({{0, 5000, 0x8000}});
  Write(draft);
  host.Inject(devhost::Failing(fw::ACT_DATA_RANGE, kGearVariable));
  ExpectBox(Boxed(kDataError));
  Run();
  EXPECT_TRUE(ReportRows().empty());
}

}  // namespace
}  // namespace geatest
