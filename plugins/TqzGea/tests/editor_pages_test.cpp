// The pages of the two editors as a person uses them: the gear count and names, the position
// limits on track bars and spins, the refusals that keep a page or the dialog, the shift
// thresholds, the switch type and levels, OK writing and transmitting what changed, and help.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

namespace geatest {
namespace {

using plat::ui::test::Script;

TEST_F(EditorTest, TheCombosOfferTheGearsOfTheDescriptor) {
  GeaDocument draft;
  draft.descriptor[13] = 3;
  Load(draft);
  Rows counts, names;
  std::string count, name;
  Edit({step::Inspect([&](plat::ui::Wnd& d) {
          counts = Items(d, kCountCombo);
          names = Items(d, kNameCombo);
          count = Selected(d, kCountCombo);
          name = Selected(d, kNameCombo);
        }),
        step::PressCancel()});
  EXPECT_EQ(counts, (Rows{"01", "02", "03"}));
  EXPECT_EQ(names, (Rows{"REVERSE", "NEUTRAL", "01", "02", "03"}));
  EXPECT_EQ(count, "02");
  EXPECT_EQ(name, "NEUTRAL");
}

// Naming gear 2 "02" and raising the count to 4: two gears follow it over the whole range; OK
// writes the table and the live machine gets it, the action ending at its FEM.
TEST_F(EditorTest, RaisingTheCountAppendsGearsNamedAfterTheLastOne) {
  Load(GeaDocument());
  Rows tabs;
  std::string minText, maxText;
  Edit({step::SelectTab(kGearTabs, 1), step::Pick(kNameCombo, "02"), step::Pick(kCountCombo, "04"),
        step::SelectTab(kGearTabs, 3), step::Inspect([&](plat::ui::Wnd& d) {
          tabs = Items(d, kGearTabs);
          minText = Text(d, kMinText);
          maxText = Text(d, kMaxText);
        }),
        step::PressOK()});
  EXPECT_EQ(tabs, (Rows{"NEUTRAL", "Gear 2", "Gear 3", "Gear 4"}));
  EXPECT_EQ(minText, "0");
  EXPECT_EQ(maxText, "5000");
  const devhost::Words& t = Table();
  ASSERT_EQ(t.size(), 51u);
  EXPECT_EQ(t[0], 102);
  EXPECT_EQ(GearOf(t, 1), (Gear{1000, 2000, 0x8002}));
  EXPECT_EQ(GearOf(t, 2), (Gear{0, 5000, 0x8003}));
  EXPECT_EQ(GearOf(t, 3), (Gear{0, 5000, 0x8004}));
  EXPECT_EQ(TransmittedNames(), Keys{kGearbox});
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

// Lowering the count drops the last gears; the current gear, gone, becomes the last one.
TEST_F(EditorTest, LoweringTheCountDropsTheLastGears) {
  GeaDocument draft;
  draft.gearbox = GearboxWords({{100, 200, 0x8000}, {300, 400, 0x8001}, {500, 600, 0x8002}});
  Load(draft, kOffline);
  Rows tabs;
  int32_t minPos = -1;
  Edit({step::SelectTab(kGearTabs, 2), step::Pick(kCountCombo, "01"), step::Inspect([&](plat::ui::Wnd& d) {
          tabs = Items(d, kGearTabs);
          minPos = TrackPos(d, kMinTrack);
        }),
        step::PressOK()},
       kOffline);
  EXPECT_EQ(tabs, Rows{"NEUTRAL"});
  EXPECT_EQ(minPos, 100);
  EXPECT_EQ(Table(kOffline).size(), 42u);
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditorTest, OkWithoutChangeWritesNothingAndEndsAtOnce) {
  Load(GeaDocument());
  Edit({step::ActivatePage(1), step::ActivatePage(2), step::PressOK()});
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

// Track bars and spins move the current gear's limits, within the range.
TEST_F(EditorTest, TrackBarsAndSpinsMoveTheLimits) {
  GeaDocument draft;
  draft.gearbox = GearboxWords({{1, 4999, 0x8000}, {1000, 2000, 0x8001}});
  Load(draft, kOffline);
  std::string minText, maxText;
  Edit({step::Spin(kMinSpin, step::SpinDirection::Down), step::Spin(kMinSpin, step::SpinDirection::Down),
        step::Spin(kMaxSpin, step::SpinDirection::Up), step::Spin(kMaxSpin, step::SpinDirection::Up),
        step::Inspect([&](plat::ui::Wnd& d) {
          minText = Text(d, kMinText);
          maxText = Text(d, kMaxText);
        }),
        step::SelectTab(kGearTabs, 1), step::MoveTrack(kMinTrack, 1200), step::MoveTrack(kMaxTrack, 1800),
        step::Spin(kMaxSpin, step::SpinDirection::Down), step::PressOK()},
       kOffline);
  EXPECT_EQ(minText, "0");
  EXPECT_EQ(maxText, "5000");
  EXPECT_EQ(GearOf(Table(kOffline), 0), (Gear{0, 5000, 0x8000}));
  EXPECT_EQ(GearOf(Table(kOffline), 1), (Gear{1200, 1799, 0x8001}));
}

// A gear whose maximum is below its minimum keeps its tab, the count, the page and the dialog;
// each refusal is the box of the text alone with the focus on the minimum's track bar.
TEST_F(EditorTest, InvertedLimitsBlockEveryWayOut) {
  Load(GeaDocument());
  std::vector<int32_t> focus;
  Rows seen;
  const auto look = [&](plat::ui::Wnd& d) {
    focus.push_back(Focused(d));
    seen.push_back(std::to_string(plat::ui::Tab(*d.Control(kGearTabs)).GetCurSel()) + " " + Selected(d, kCountCombo) +
                   " " + Pages(d)[0]);
  };
  for (int i = 0; i < 4; ++i) ExpectBox(kLimitsInverted);
  Edit({step::MoveTrack(kMinTrack, 950), step::SelectTab(kGearTabs, 1), step::Inspect(look),
        step::Pick(kCountCombo, "04"), step::Inspect(look), step::ActivatePage(1), step::Inspect(look),
        step::PressOK(), step::Inspect(look), step::MoveTrack(kMinTrack, 900), step::PressOK()});
  EXPECT_EQ(focus, (std::vector<int32_t>(4, kMinTrack)));
  EXPECT_EQ(seen, Rows(4, "0 02 Gears management"));
  const auto boxes = plat::ui::test::Journal::Instance().Boxes();
  ASSERT_EQ(boxes.size(), 4u);
  for (const auto& b : boxes) EXPECT_EQ(b.icon, plat::ui::Icon::Error);
  EXPECT_EQ(GearOf(Table(), 0), (Gear{900, 900, 0x8000}));
}

// The restricted editor refuses a tab change the same way.
TEST_F(EditorTest, TheRestrictedEditorRefusesATabChangeOnInvertedLimits) {
  devhost::Document& doc = Write(GeaDocument(), kOffline);
  doc.accessLevel = 6;
  Loaded(kOffline);
  int32_t tab = -1;
  ExpectBox(kLimitsInverted);
  Edit({step::MoveTrack(kCliMaxTrack, 50), step::SelectTab(kCliTabs, 1),
        step::Inspect([&](plat::ui::Wnd& d) { tab = plat::ui::Tab(*d.Control(kCliTabs)).GetCurSel(); }),
        step::PressCancel()},
       kOffline);
  EXPECT_EQ(tab, 0);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

struct ShiftCase {
  const char* what;
  const char* gap;
  const char* down;
  const char* pedal;
  const char* box;
  int32_t focus;
};

void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.what; }

class ShiftPageTest : public EditorTest, public ::testing::WithParamInterface<ShiftCase> {};

// The first value out of its limits, in the order gap, downshift RPM, upshift RPM, pedal, keeps the
// page with its box and focus; put right, the values are written.
TEST_P(ShiftPageTest, RefusesTheFirstValueOutOfItsLimits) {
  const ShiftCase& c = GetParam();
  Load(GeaDocument(), kOffline);
  int32_t focus = -1;
  std::string page;
  ExpectBox(c.box);
  Edit({step::ActivatePage(1), step::SetText(kGapTime, c.gap), step::SetText(kDownRpm, c.down),
        step::SetText(kPedalEdit, c.pedal), step::ActivatePage(0), step::Inspect([&](plat::ui::Wnd& d) {
          focus = Focused(d);
          page = std::to_string(plat::ui::Tab(*d.Control(plat::ui::ID_SHEET_TAB_CONTROL)).GetCurSel());
        }),
        step::SetText(kGapTime, "0"), step::SetText(kDownRpm, "60000"), step::SetText(kUpRpm, "59999"),
        step::SetText(kPedalEdit, "1000"), step::PressOK()},
       kOffline);
  EXPECT_EQ(focus, c.focus);
  EXPECT_EQ(page, "1");
  const devhost::Words& t = Table(kOffline);
  EXPECT_EQ(devhost::Words(t.begin() + 12, t.begin() + 16), (devhost::Words{0, 60000, 59999, 1000}));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ShiftPageTest,
    ::testing::Values(ShiftCase{"GapFirst", "10001", "60001", "1001", "Minimum blanking time out of limits", kGapTime},
                      ShiftCase{"RpmNext", "10000", "60001", "1001", "Minimum RPM value out of limits", kDownRpm},
                      ShiftCase{"PedalLast", "10000", "60000", "1001", "Minimum throttle value out of limits",
                                kPedalEdit}),
    [](const auto& info) { return std::string(info.param.what); });

// A value that is no integer is refused by the exchange itself.
TEST_F(EditorTest, AnEmptyThresholdIsRefusedByTheExchange) {
  Load(GeaDocument(), kOffline);
  ExpectBox("Enter an integer.");
  Edit({step::ActivatePage(1), step::SetText(kUpRpm, ""), step::PressOK(), step::SetText(kUpRpm, "3500"),
        step::PressOK()},
       kOffline);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

// A logic switch input with both types allowed: the on-off type alone, no levels.
TEST_F(EditorTest, ALogicInputOffersTheOnOffSwitchWithoutLevels) {
  Load(GeaDocument(), kOffline);
  std::string label, type;
  Rows types;
  std::vector<bool> enabled;
  Edit({step::ActivatePage(2), step::Inspect([&](plat::ui::Wnd& d) {
          label = Text(d, kSwitchLabel);
          types = Items(d, kSwitchType);
          type = Selected(d, kSwitchType);
          for (int32_t id : {kUpTrack, kUpSpin, kUpText, kDownTrack, kDownSpin, kDownText}) enabled.push_back(Enabled(d, id));
          enabled.push_back(Text(d, kUpText).empty() && Text(d, kDownText).empty());
        }),
        step::PressOK()},
       kOffline);
  EXPECT_EQ(label, "Type of switch selection (availiable from the logic input selected)");
  EXPECT_EQ(types, Rows{"On-Off switch"});
  EXPECT_EQ(type, "On-Off switch");
  EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, false, false, true}));
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

// An analog input offers both types; the analog one brings the levels into the range and the
// track bars and spins move them.
TEST_F(EditorTest, AnAnalogSwitchGetsItsLevels) {
  GeaDocument draft;
  draft.inputs.back().type = kAnalogInput;
  Load(draft, kOffline);
  Rows types;
  std::string label, upText;
  Edit({step::ActivatePage(2), step::Inspect([&](plat::ui::Wnd& d) {
          types = Items(d, kSwitchType);
          label = Text(d, kSwitchLabel);
        }),
        step::Pick(kSwitchType, "Analog switch"), step::MoveTrack(kUpTrack, 3000), step::MoveTrack(kDownTrack, 1000),
        step::Spin(kUpSpin, step::SpinDirection::Up), step::Spin(kDownSpin, step::SpinDirection::Down),
        step::Inspect([&](plat::ui::Wnd& d) { upText = Text(d, kUpText); }), step::PressOK()},
       kOffline);
  EXPECT_EQ(types, (Rows{"On-Off switch", "Analog switch"}));
  EXPECT_EQ(label, "Type of switch selection (availiable from the analog input selected)");
  EXPECT_EQ(upText, "3001");
  const devhost::Words& t = Table(kOffline);
  EXPECT_EQ(devhost::Words(t.begin() + 16, t.begin() + 19), (devhost::Words{2, 999, 3001}));
}

// A calculated switch: its variable's label as the one type, its levels in its range, shown as
// the host formats them.
TEST_F(EditorTest, ACalculatedSwitchShowsItsVariable) {
  GeaDocument draft;
  draft.inputs.back() = {kSwitchInputId, kCalculatedInput, kShiftVariableId};
  draft.gearbox[16] = 0;
  draft.gearbox[17] = 200;
  draft.gearbox[18] = 800;
  Load(draft, kOffline);
  Rows types;
  std::string label;
  int32_t rangeMax = 0;
  Edit({step::ActivatePage(2), step::Inspect([&](plat::ui::Wnd& d) {
          types = Items(d, kSwitchType);
          label = Text(d, kSwitchLabel);
          rangeMax = plat::ui::TrackBar(*d.Control(kUpTrack)).GetRangeMax();
        }),
        step::MoveTrack(kUpTrack, 900), step::PressOK()},
       kOffline);
  EXPECT_EQ(types, Rows{"Gear shift calculation"});
  EXPECT_EQ(label, "Type of switch selection (availiable from the calculated input selected)");
  EXPECT_EQ(rangeMax, 1000);
  EXPECT_EQ(Table(kOffline)[18], 900);
  EXPECT_GE(CallCount(fw::ACT_VALUE_TEXT, kShiftVariable), 1u);
}

// The restricted editor: the limits and levels alone; with a logic switch the levels stay those
// of none.
TEST_F(EditorTest, TheRestrictedEditorEditsLimitsOnly) {
  GeaDocument draft;
  draft.gearbox = GearboxWords({{0, 10, 0x7FFF}, {20, 30, 0x8000}, {40, 50, 0x8001}});
  devhost::Document& doc = Write(draft, kOffline);
  doc.accessLevel = 6;
  Loaded(kOffline);
  std::vector<bool> present;
  std::vector<bool> levelsEnabled;
  Edit({step::Inspect([&](plat::ui::Wnd& d) {
          for (int32_t id : {kCountCombo, kNameCombo, kGapTime, kUpRpm, kPedalEdit, kDownRpm, kSwitchType})
            present.push_back(d.Control(id) != nullptr);
        }),
        step::SelectTab(kCliTabs, 2), step::MoveTrack(kCliMinTrack, 45), step::ActivatePage(1),
        step::Inspect([&](plat::ui::Wnd& d) {
          for (int32_t id : {kCliUpTrack, kCliUpSpin, kCliUpText, kCliDownTrack, kCliDownSpin, kCliDownText})
            levelsEnabled.push_back(Enabled(d, id));
        }),
        step::PressOK()},
       kOffline);
  EXPECT_EQ(present, std::vector<bool>(7, false));
  EXPECT_EQ(levelsEnabled, std::vector<bool>(6, false));
  const devhost::Words& t = Table(kOffline);
  EXPECT_EQ(GearOf(t, 2), (Gear{45, 50, 0x8001}));
  EXPECT_EQ((devhost::Words{t[16], t[17], t[18]}), (devhost::Words{1, 0, 0xFFFF}));
}

// The restricted editor's analog levels move within the range.
TEST_F(EditorTest, TheRestrictedEditorMovesAnalogLevels) {
  GeaDocument draft;
  draft.inputs.back().type = kAnalogInput;
  draft.gearbox[16] = 2;
  draft.gearbox[17] = 1000;
  draft.gearbox[18] = 4000;
  devhost::Document& doc = Write(draft, kOffline);
  doc.accessLevel = 6;
  Loaded(kOffline);
  std::string upText;
  Edit({step::ActivatePage(1), step::Inspect([&](plat::ui::Wnd& d) { upText = Text(d, kCliUpText); }),
        step::MoveTrack(kCliDownTrack, 1500), step::Spin(kCliUpSpin, step::SpinDirection::Down), step::PressOK()},
       kOffline);
  EXPECT_EQ(upText, "4000");
  const devhost::Words& t = Table(kOffline);
  EXPECT_EQ((devhost::Words{t[16], t[17], t[18]}), (devhost::Words{2, 1500, 3999}));
}

struct HelpCase {
  const char* what;
  int32_t access;
  int32_t page;
  int32_t control;
  const char* opening;  // of the popup's text
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.what; }

class EditorHelpTest : public EditorTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(EditorHelpTest, ShowsTheControlsText) {
  const HelpCase& c = GetParam();
  devhost::Document& doc = Write(GeaDocument(), kOffline);
  doc.accessLevel = c.access;
  Loaded(kOffline);
  Steps steps;
  if (c.page) steps.push_back(step::ActivatePage(c.page));
  steps.push_back(step::Help(c.control));
  steps.push_back(step::PressCancel());
  Edit(steps, kOffline);
  const auto popups = plat::ui::test::Journal::Instance().Of("help-popup");
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_TRUE(plat::text::ToUtf8(popups[0].text).starts_with(c.opening)) << plat::text::ToUtf8(popups[0].text);
}

// The openings of the help texts.
constexpr const char* kGearCountHelp = "Total number of gears";             // 19000
constexpr const char* kGearTabsHelp = "One tab per gear, in the order";     // 19001
constexpr const char* kLimitsHelp = "Position measurement window";         // 19002
constexpr const char* kUpRpmHelp = "Engine speed under which no intervention is made when shifting up";  // 19004
constexpr const char* kGapHelp = "Time after a gear shift";                 // 19006
constexpr const char* kTypeHelp = "Kind of gear shift switch";              // 19007
constexpr const char* kNameHelp = "Name of the selected gear";              // 19008
constexpr const char* kUpLevelHelp = "Switch level outside of which the gear shift switch state is up";      // 19009
constexpr const char* kDownLevelHelp = "Switch level outside of which the gear shift switch state is down";  // 19010
constexpr const char* kRecordHelp = "Records the gear position";            // 19011
constexpr const char* kFullHelp = "Gearbox setting: the gears";             // 19100
constexpr const char* kCliTabsHelp = "One tab per gear of the gearbox";     // 21000
constexpr const char* kCliHelp = "Gearbox setting: the position limits";    // 21001

INSTANTIATE_TEST_SUITE_P(
    Controls, EditorHelpTest,
    ::testing::Values(HelpCase{"FullMinimumTrack", 5, 0, 1125, kLimitsHelp},
                      HelpCase{"FullGearTabs", 5, 0, 1049, kGearTabsHelp},
                      HelpCase{"FullOk", 5, 0, 1, kFullHelp},
                      HelpCase{"FullCountLabel", 5, 0, 1081, kGearCountHelp},
                      HelpCase{"FullNameCombo", 5, 0, 1051, kNameHelp},
                      HelpCase{"FullMaximumLabel", 5, 0, 1060, kLimitsHelp},
                      HelpCase{"FullRecordLabel", 5, 0, 1083, kRecordHelp},
                      HelpCase{"FullNote", 5, 0, 1112, kFullHelp},
                      HelpCase{"FullUpRpm", 5, 1, 1061, kUpRpmHelp},
                      HelpCase{"FullGapTime", 5, 1, 1066, kGapHelp},
                      HelpCase{"FullSwitchLabel", 5, 2, 1098, kTypeHelp},
                      HelpCase{"FullUpLevelGroup", 5, 2, 1101, kUpLevelHelp},
                      HelpCase{"FullDownLevelLabel", 5, 2, 1110, kDownLevelHelp},
                      HelpCase{"RestrictedTabs", 6, 0, 1133, kCliTabsHelp},
                      HelpCase{"RestrictedLimitsGroup", 6, 0, 1146, kLimitsHelp},
                      HelpCase{"RestrictedRecord", 6, 0, 1143, kRecordHelp},
                      HelpCase{"RestrictedUpLevel", 6, 1, 1151, kUpLevelHelp},
                      HelpCase{"RestrictedDownLevel", 6, 1, 1152, kDownLevelHelp},
                      HelpCase{"RestrictedOk", 6, 0, 1, kCliHelp},
                      HelpCase{"RestrictedNote", 6, 0, 1145, kCliHelp}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace geatest
