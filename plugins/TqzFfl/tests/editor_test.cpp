// The dispatch between the two dialogs, and the full editor: the activation, the list of reset
// variables, the range of the chosen one, the limits' spins and track bars, what OK writes or
// refuses, and the help.
#include <gtest/gtest.h>

#include <optional>

#include "ffl_fixture.h"
#include "plat/text.h"
#include "plat/ui/geometry.h"
#include "plat/ui/notify.h"
#include "plat/ui/wnd.h"

namespace ffltest {
namespace {

namespace step = plat::ui::test;
using plat::ui::test::Journal;
using plat::ui::test::SpinDirection;

constexpr int32_t kLimitControls[] = {1076, 1077, 1078, 1079, 1084, 1085, 1086, 1087};

// What the person sees of the editor.
struct Seen {
  std::string title, note, minText, maxText;
  std::vector<std::string> rows;
  int32_t selected = -2, checked = -1;
  int32_t trackMin = -1, trackMax = -1, minPos = -1, maxPos = -1;
  bool comboEnabled = false, resetEnabled = false;
  std::vector<bool> limitsEnabled;
};

step::Step Look(Seen& seen) {
  return step::Inspect([&seen](plat::ui::Wnd& d) {
    auto text = [&d](int32_t id) { return plat::text::ToUtf8(d.Control(id)->GetText()); };
    seen.title = plat::text::ToUtf8(d.GetText());
    seen.note = text(1089);
    seen.minText = text(1074);
    seen.maxText = text(1082);
    seen.rows.clear();
    for (const auto& item : d.Control(1072)->State().items) seen.rows.push_back(plat::text::ToUtf8(item));
    seen.selected = d.Control(1072)->State().curSel;
    seen.checked = d.Control(1092)->State().check;
    seen.trackMin = d.Control(1079)->State().rangeMin;
    seen.trackMax = d.Control(1079)->State().rangeMax;
    seen.minPos = d.Control(1079)->State().pos;
    seen.maxPos = d.Control(1087)->State().pos;
    seen.comboEnabled = d.Control(1072)->IsEnabled();
    seen.resetEnabled = d.Control(1093)->IsEnabled();
    seen.limitsEnabled.clear();
    for (int32_t id : kLimitControls) seen.limitsEnabled.push_back(d.Control(id)->IsEnabled());
  });
}

const std::vector<bool> kAllEnabled(std::size(kLimitControls), true);
const std::vector<bool> kNoneEnabled(std::size(kLimitControls), false);

devhost::Words WithVTable(uint16_t low, uint16_t high, uint16_t active) {
  return {16, 1, 2, Low(kVariableId), High(kVariableId), low, high, active};
}

TEST_F(FflTest, TheEditRightOpensTheEditorAndItsLackTheView) {
  for (int32_t right : {1, 0}) {
    Load(FflDocument{.editRight = right});
    Journal::Instance().Clear();
    step::Script::Instance().OnDialog(step::DialogMatch::Template(right ? kEditor : kView), {step::PressCancel()});
    Begin();
    const auto opened = Journal::Instance().Of("dialog-open");
    ASSERT_EQ(opened.size(), 1u) << right;
    EXPECT_EQ(opened[0].id, right ? kEditor : kView);
    EXPECT_EQ(plat::text::ToUtf8(opened[0].text), std::string("Fuel consumption configuration ") + kMachine);
    EXPECT_EQ(SentInts(fw::ACT_EDIT_RIGHT, kActionKey).size(), 1u);
    Verb("RST", kLive, kActionKey);
  }
}

TEST_F(FflTest, TheEditorListsTheCandidatesWithTheCurrentVariableSelected) {
  Load(FflDocument{});
  Seen seen;
  InDialog({Look(seen), step::PressCancel()});
  Begin();
  EXPECT_EQ(seen.title, std::string("Fuel consumption configuration ") + kMachine);
  EXPECT_EQ(seen.note.rfind("To allow the ECU to perform the fuel consumption calculations, you ought to give", 0), 0u);
  EXPECT_EQ(seen.rows, (std::vector<std::string>{kNoVariable, kVariableLabel, kSwitchLabel, kRestrictedLabel}));
  EXPECT_EQ(seen.selected, 1);
  EXPECT_EQ(seen.checked, 1);
  EXPECT_EQ(seen.trackMin, 0);
  EXPECT_EQ(seen.trackMax, 100);
  EXPECT_EQ(seen.minPos, 10);
  EXPECT_EQ(seen.maxPos, 20);
  EXPECT_EQ(seen.minText, "10 %");
  EXPECT_EQ(seen.maxText, "20 %");
  EXPECT_TRUE(seen.comboEnabled);
  EXPECT_TRUE(seen.resetEnabled);
  EXPECT_EQ(seen.limitsEnabled, kAllEnabled);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(FflTest, WithoutFullRightsARestrictedCurrentVariableIsTheOnlyRow) {
  Load(FflDocument{.table = {16, 1, 2, Low(kRestrictedId), High(kRestrictedId), 10, 20, 1}, .accessLevel = 5});
  Seen seen;
  InDialog({Look(seen), step::PressCancel()});
  Begin();
  EXPECT_EQ(seen.rows, std::vector<std::string>{kRestrictedLabel});
  EXPECT_EQ(seen.selected, 0);
  EXPECT_EQ(seen.limitsEnabled, kNoneEnabled);
}

TEST_F(FflTest, WithoutFullRightsTheRestrictedVariablesAreNoCandidates) {
  Load(FflDocument{.accessLevel = 5});
  Seen seen;
  InDialog({Look(seen), step::PressCancel()});
  Begin();
  EXPECT_EQ(seen.rows, (std::vector<std::string>{kNoVariable, kVariableLabel, kSwitchLabel}));
  EXPECT_EQ(seen.selected, 1);
}

TEST_F(FflTest, TheFirstRowDisablesTheLimits) {
  Load(FflDocument{}, kOffline);
  Seen seen;
  InDialog({step::Pick(1072, 0), Look(seen), step::PressOK()});
  Begin(kOffline);
  EXPECT_EQ(seen.selected, 0);
  EXPECT_EQ(seen.limitsEnabled, kNoneEnabled);
  EXPECT_EQ(seen.minText, "");
  EXPECT_FALSE(seen.resetEnabled);  // no machine on this handle
  EXPECT_EQ(WrittenTables(), (std::vector<devhost::Words>{{16, 1, 2, 0, 0xFFFF, 0, 0, 1}}));
}

TEST_F(FflTest, AnInactiveCalculationEmptiesAndDisablesTheReset) {
  Load(FflDocument{});
  Seen seen;
  InDialog({step::Check(1092, false), Look(seen), step::PressCancel()});
  Begin();
  EXPECT_EQ(seen.checked, 0);
  EXPECT_TRUE(seen.rows.empty());
  EXPECT_FALSE(seen.comboEnabled);
  EXPECT_FALSE(seen.resetEnabled);
  EXPECT_EQ(seen.limitsEnabled, kNoneEnabled);
  EXPECT_EQ(seen.minText, "");
  EXPECT_EQ(seen.maxText, "");
}

TEST_F(FflTest, LimitsHiddenWhileInactiveAreShownAgainWhenTicked) {
  Load(FflDocument{.table = WithVTable(10, 20, 0)}, kOffline);
  Seen seen;
  InDialog({step::Check(1092, true), Look(seen), step::PressCancel()});
  Begin(kOffline);
  EXPECT_EQ(seen.minPos, 10);
  EXPECT_EQ(seen.maxPos, 20);
  EXPECT_EQ(seen.minText, "10 %");
}

TEST_F(FflTest, ASwitchLikeVariableIsEditedOverZeroToOne) {
  Load(FflDocument{}, kOffline);
  Seen seen;
  InDialog({step::Pick(1072, 2), Look(seen), step::PressOK()});
  Begin(kOffline);
  EXPECT_EQ(seen.selected, 2);
  EXPECT_EQ(seen.trackMin, 0);
  EXPECT_EQ(seen.trackMax, 1);
  EXPECT_EQ(seen.minText, "ON");
  EXPECT_EQ(WrittenTables(), (std::vector<devhost::Words>{{16, 1, 2, Low(kSwitchId), High(kSwitchId), 1, 1, 1}}));
}

struct EditCase {
  const char* what;
  devhost::Words table;
  std::vector<step::Step> steps;
  std::optional<devhost::Words> written;
};

devhost::Words WithV(uint16_t low, uint16_t high, uint16_t active = 1) { return WithVTable(low, high, active); }

const EditCase kEdits[] = {
    {"nothing changed", WithV(10, 20), {}, std::nullopt},
    {"a step of 100 stops at the maximum", WithV(70, 100), {step::Spin(1076, SpinDirection::Up)}, WithV(100, 100)},
    {"a step of 10 raises the minimum", WithV(10, 20), {step::Spin(1077, SpinDirection::Up)}, WithV(20, 20)},
    {"a step of 1 lowers the maximum", WithV(10, 20), {step::Spin(1086, SpinDirection::Down)}, WithV(10, 19)},
    {"a step of 10 stops at the minimum", WithV(5, 20), {step::Spin(1077, SpinDirection::Down)}, WithV(0, 20)},
    {"a step up at the maximum changes nothing", WithV(10, 100), {step::Spin(1084, SpinDirection::Up)},
     std::nullopt},
    {"the track bar moves the maximum", WithV(10, 20), {step::MoveTrack(1087, 55)}, WithV(10, 55)},
    {"unticked, the reset is cleared", WithV(10, 20), {step::Check(1092, false)},
     devhost::Words{16, 1, 2, 0, 0xFFFF, 0, 0, 0}},
    {"ticked, the calculation is activated", WithV(10, 20, 0), {step::Check(1092, true)}, WithV(10, 20, 1)},
    {"an activation word of 2 is written as 1", {16, 1, 2, 0, 0xFFFF, 0, 0, 2}, {},
     devhost::Words{16, 1, 2, 0, 0xFFFF, 0, 0, 1}},
    {"the plain variable chosen after the switch", {16, 1, 2, Low(kSwitchId), High(kSwitchId), 1, 1, 1},
     {step::Pick(1072, 1)}, WithV(1, 1)},
    {"limits of a table in error are brought into the range", WithV(30, 20), {}, WithV(30, 30)},
    {"a reset variable without a name is dropped", {16, 1, 2, Low(kUnnamedId), High(kUnnamedId), 30, 20, 1}, {},
     devhost::Words{16, 1, 2, 0, 0xFFFF, 0, 0, 1}},
    {"a table of an unknown format starts from the default", {14, 1, 2, 0, 0xFFFF, 0, 0}, {},
     devhost::Words{16, 1, 2, 0, 0xFFFF, 0, 0, 0}},
    {"a wrong signature is kept", {16, 1, 3, Low(kVariableId), High(kVariableId), 10, 20, 1}, {}, std::nullopt},
};

class FflEditTest : public FflTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(FflEditTest, OkWritesTheEditedTable) {
  const EditCase& c = GetParam();
  Load(FflDocument{.table = c.table}, kOffline);
  std::vector<step::Step> steps = c.steps;
  steps.push_back(step::PressOK());
  InDialog(steps);
  Begin(kOffline);
  const auto written = WrittenTables();
  if (c.written) {
    EXPECT_EQ(written, std::vector<devhost::Words>{*c.written});
  } else {
    EXPECT_TRUE(written.empty());
  }
  ExpectEndAfterOk(kTable, false, kActionKey);
}

INSTANTIATE_TEST_SUITE_P(Edits, FflEditTest, ::testing::ValuesIn(kEdits), CaseName);

TEST_F(FflTest, CrossedLimitsAreRefusedAndTheEditorStays) {
  Load(FflDocument{.link = 1});
  ExpectBox(kLimitsCrossed);
  Seen seen;
  // The maximum stops at the minimum of the range, below the minimum limit.
  InDialog({step::Spin(1084, SpinDirection::Down), step::PressOK(), Look(seen), step::Spin(1085, SpinDirection::Up),
            step::Spin(1085, SpinDirection::Up), step::Spin(1085, SpinDirection::Up), step::PressOK()});
  Begin();
  EXPECT_EQ(seen.maxPos, 0);
  EXPECT_EQ(seen.maxText, "0 %");
  EXPECT_EQ(WrittenTables(), std::vector<devhost::Words>{WithV(10, 30)});
  ExpectEndAfterOk(kTable, true, kActionKey);
}

struct HelpCase {
  const char* what;
  int32_t id;
  const char* opening;
};

const HelpCase kHelps[] = {
    {"the combo", 1072, "To control the reset of the fuel consumption by a device external"},
    {"the reset group", 1090, "To control the reset of the fuel consumption by a device external"},
    {"the minimum group", 1073, "Once selected the variable which controls the activation"},
    {"the minimum track bar", 1079, "Once selected the variable which controls the activation"},
    {"the maximum value", 1082, "Once selected the variable which controls the activation"},
    {"the maximum track bar", 1087, "Once selected the variable which controls the activation"},
    {"the activation box", 1092, "To allow the ECU to perform the fuel consumption calculations, you ought to check"},
    {"the activation group", 1091, "To allow the ECU to perform the fuel consumption calculations, you ought to check"},
    {"the reset button", 1093, nullptr},
    {"the note", 1089, nullptr},
};

class FflHelpTest : public FflTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(FflHelpTest, ShowsTheTextOfTheControlsGroup) {
  const HelpCase& c = GetParam();
  Load(FflDocument{});
  InDialog({step::Help(c.id, {120, 80}), step::PressCancel()});
  Begin();
  ExpectHelpPopup(c.opening, {120, 80});
}

INSTANTIATE_TEST_SUITE_P(Controls, FflHelpTest, ::testing::ValuesIn(kHelps), CaseName);

TEST_F(FflTest, OnASmallDesktopTheEditorIsShortenedAndScrollsByLinesOfTen) {
  plat::ui::CurrentMetrics().desktopHeight = 600;
  Load(FflDocument{});
  std::vector<std::pair<int32_t, int32_t>> seen;  // window height, OK button's top
  auto look = step::Inspect([&seen](plat::ui::Wnd& w) {
    seen.emplace_back(w.WindowRect().Height(), w.Child(plat::ui::IDOK)->WindowRect().top);
  });
  InDialog({look, step::VScroll(plat::ui::SB_LINEDOWN), look, step::PressCancel()});
  Begin();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, 450);
  EXPECT_EQ(seen[1].second, seen[0].second - 10);
}

TEST_F(FflTest, AnUnknownFormatOpensTheEditorFromTheDefault) {
  Load(FflDocument{.table = {14, 1, 2, 0, 0xFFFF, 0, 0}});
  Seen seen;
  InDialog({Look(seen), step::PressCancel()});
  Begin();
  EXPECT_EQ(seen.checked, 0);
  EXPECT_EQ(DialogsOpened(), 1u);
}

TEST_F(FflTest, ATableNotReceivedRefusesTheEdit) {
  Load(FflDocument{.tableFlags = 0});
  ExpectBox(Boxed(kNotReceived));
  Begin();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
  EXPECT_EQ(DialogsOpened(), 0u);
}

}  // namespace
}  // namespace ffltest
