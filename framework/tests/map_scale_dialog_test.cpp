// The map scale dialog: the stored inputs it shows from the table's words, the words OK writes for
// the chosen ones, a fixed horizontal input shown disabled and left alone, a table too short for
// its words, and Cancel that hands nothing over.
#include <gtest/gtest.h>

#include <optional>

#include "fw/map_scale_dialog.h"
#include "fw/variable_id.h"
#include "plat/ui/controls.h"
#include "plat/ui/test.h"
#include "ui_module_fixture.h"

namespace uitests {
namespace {

namespace ui = plat::ui;
namespace t = plat::ui::test;
using Rows = std::vector<std::string>;
using Words = std::vector<uint16_t>;

constexpr uint32_t SEL = 0x1, PID = 0x20;
constexpr int32_t kAlphaId = 0x20001, kBetaId = 0x20002, kPilotId = 0x20003, kGearId = 0x20004;
constexpr uint16_t kKept = 0x1111;  // a word that belongs to no input

uint16_t Low(int32_t id) { return fw::StoreVariableId(id).low; }
uint16_t High(int32_t id) { return fw::StoreVariableId(id).high; }

// Vertical input Alpha at word 2, horizontal input Beta at word 4.
Words StoredTable() { return {14, kKept, Low(kAlphaId), High(kAlphaId), Low(kBetaId), High(kBetaId), kKept}; }

fw::MapScaleLayout Layout(Words table, std::optional<std::size_t> horizontalWord = 4) {
  fw::MapScaleLayout l;
  l.templateId = IDD_SCALES;
  l.verticalComboId = IDC_SCALE_VERTICAL;
  l.horizontalComboId = IDC_SCALE_HORIZONTAL;
  l.title = u"ECU-1 - Map scales";
  l.masks = {SEL, PID};
  l.noDataText = "NO DATA";
  l.table = std::move(table);
  l.verticalWord = 2;
  l.horizontalWord = horizontalWord;
  l.fixedHorizontalName = horizontalWord ? "" : "V_GEAR";
  return l;
}

// Keeps each table handed over.
class MapDialog : public fw::MapScaleDialog {
 public:
  MapDialog(fw::CSettingSession& session, fw::MapScaleLayout layout)
      : MapScaleDialog(nullptr, session, std::move(layout)) {}
  std::vector<Words> edited;

 protected:
  void OnTableEdited(const Words& table) override { edited.push_back(table); }
};

// What the person saw as the dialog opened.
struct Shown {
  std::string title;
  Rows vertical, horizontal;
  int32_t verticalRow = -1, horizontalRow = -1;
  bool horizontalEnabled = false;
};

class MapScaleDialogTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    Variable("V_ALPHA", kAlphaId, "Alpha", SEL);
    Variable("V_BETA", kBetaId, "Beta", SEL);
    Variable("V_PILOT", kPilotId, "Pilot", SEL | PID);
    Variable("V_GEAR", kGearId, "Gear", SEL);
  }
  // Opens the dialog, lets the person do `steps`, then closes it with `close`.
  Shown Run(MapDialog& dialog, std::vector<t::Step> steps, t::Step close, int expected) {
    Shown shown;
    steps.insert(steps.begin(), t::Inspect([&](ui::Wnd& w) {
      shown.title = Utf8(w.GetText());
      ui::Combo v(dialog.Item(IDC_SCALE_VERTICAL)), h(dialog.Item(IDC_SCALE_HORIZONTAL));
      for (const auto& item : v.Items()) shown.vertical.push_back(Utf8(item));
      for (const auto& item : h.Items()) shown.horizontal.push_back(Utf8(item));
      shown.verticalRow = v.GetCurSel();
      shown.horizontalRow = h.GetCurSel();
      shown.horizontalEnabled = dialog.Item(IDC_SCALE_HORIZONTAL).IsEnabled();
    }));
    steps.push_back(std::move(close));
    t::Script::Instance().OnDialog(t::DialogMatch::Template(IDD_SCALES), steps);
    EXPECT_EQ(dialog.DoModal(), expected);
    return shown;
  }
};

const Rows kOffered{"NO DATA", "Alpha", "Beta", "Gear"};  // the protected Pilot is not offered

TEST_F(MapScaleDialogTest, ShowsTheStoredInputsAmongTheOfferedVariables) {
  MapDialog dialog(*session, Layout(StoredTable()));
  const Shown shown = Run(dialog, {}, t::PressOK(), ui::IDOK);
  EXPECT_EQ(shown.title, "ECU-1 - Map scales");
  EXPECT_EQ(shown.vertical, kOffered);
  EXPECT_EQ(shown.horizontal, kOffered);
  EXPECT_EQ(shown.verticalRow, 1);
  EXPECT_EQ(shown.horizontalRow, 2);
  EXPECT_TRUE(shown.horizontalEnabled);
  // Nothing chosen: the table comes back as it was.
  EXPECT_EQ(dialog.edited, (std::vector<Words>{StoredTable()}));
}

struct ChoiceCase {
  const char* what;
  std::optional<std::size_t> horizontalWord;
  int32_t verticalPick, horizontalPick;  // -1: no pick
  Words table;                           // handed over
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.what; }

class MapScaleChoiceTest : public MapScaleDialogTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MapScaleChoiceTest, OkStoresEachChosenInputInItsWords) {
  const ChoiceCase& c = GetParam();
  MapDialog dialog(*session, Layout(StoredTable(), c.horizontalWord));
  std::vector<t::Step> steps;
  if (c.verticalPick >= 0) steps.push_back(t::Pick(IDC_SCALE_VERTICAL, c.verticalPick));
  if (c.horizontalPick >= 0) steps.push_back(t::Pick(IDC_SCALE_HORIZONTAL, c.horizontalPick));
  Run(dialog, steps, t::PressOK(), ui::IDOK);
  EXPECT_EQ(dialog.edited, (std::vector<Words>{c.table}));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, MapScaleChoiceTest,
    ::testing::Values(
        ChoiceCase{"BothInputs", 4, 3, 1,
                   {14, kKept, Low(kGearId), High(kGearId), Low(kAlphaId), High(kAlphaId), kKept}},
        // No variable is stored as the pair 0, 0xFFFF.
        ChoiceCase{"NoData", 4, 0, 0, {14, kKept, 0x0000, 0xFFFF, 0x0000, 0xFFFF, kKept}},
        ChoiceCase{"VerticalOnly", 4, 2, -1,
                   {14, kKept, Low(kBetaId), High(kBetaId), Low(kBetaId), High(kBetaId), kKept}},
        // A fixed horizontal input is not stored: its words keep what they held.
        ChoiceCase{"FixedHorizontal", std::nullopt, 0, -1,
                   {14, kKept, 0x0000, 0xFFFF, Low(kBetaId), High(kBetaId), kKept}}));

TEST_F(MapScaleDialogTest, AFixedHorizontalInputIsShownDisabled) {
  MapDialog dialog(*session, Layout(StoredTable(), std::nullopt));
  const Shown shown = Run(dialog, {}, t::PressOK(), ui::IDOK);
  EXPECT_EQ(shown.horizontal, kOffered);
  EXPECT_EQ(shown.horizontalRow, 3);
  EXPECT_FALSE(shown.horizontalEnabled);
  EXPECT_EQ(dialog.Horizontal().name, "V_GEAR");
  EXPECT_EQ(dialog.Horizontal().id, kGearId);
}

// Words past the table's end: the inputs are no variable and a choice writes nothing.
TEST_F(MapScaleDialogTest, ATableTooShortForItsWordsStoresNothing) {
  const Words shortTable{6, kKept, Low(kAlphaId)};
  MapDialog dialog(*session, Layout(shortTable));
  const Shown shown =
      Run(dialog, {t::Pick(IDC_SCALE_VERTICAL, 2), t::Pick(IDC_SCALE_HORIZONTAL, 2)}, t::PressOK(), ui::IDOK);
  EXPECT_EQ(shown.verticalRow, 0);
  EXPECT_EQ(shown.horizontalRow, 0);
  EXPECT_EQ(dialog.edited, (std::vector<Words>{shortTable}));
}

// Without a vertical word the template's vertical combo is left as it is and its words are kept.
TEST_F(MapScaleDialogTest, WithoutAVerticalInputOnlyTheHorizontalIsStored) {
  fw::MapScaleLayout layout = Layout(StoredTable());
  layout.verticalWord.reset();
  MapDialog dialog(*session, std::move(layout));
  const Shown shown = Run(dialog, {t::Pick(IDC_SCALE_HORIZONTAL, 3)}, t::PressOK(), ui::IDOK);
  EXPECT_TRUE(shown.vertical.empty());
  EXPECT_EQ(shown.horizontal, kOffered);
  EXPECT_EQ(dialog.Vertical(), nullptr);
  EXPECT_EQ(dialog.edited,
            (std::vector<Words>{{14, kKept, Low(kAlphaId), High(kAlphaId), Low(kGearId), High(kGearId), kKept}}));
}

TEST_F(MapScaleDialogTest, CancelHandsNothingOver) {
  MapDialog dialog(*session, Layout(StoredTable()));
  Run(dialog, {t::Pick(IDC_SCALE_VERTICAL, 0)}, t::PressCancel(), ui::IDCANCEL);
  EXPECT_TRUE(dialog.edited.empty());
}

// The lists' masks and access right reach both the candidates and the lock of a protected input.
TEST_F(MapScaleDialogTest, TheAccessRightDecidesWhatAProtectedInputShows) {
  Words table = StoredTable();
  table[2] = Low(kPilotId);
  table[3] = High(kPilotId);
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full);
    fw::MapScaleLayout layout = Layout(table);
    layout.fullAccess = full;
    MapDialog dialog(*session, std::move(layout));
    const Shown shown = Run(dialog, {}, t::PressOK(), ui::IDOK);
    EXPECT_EQ(shown.vertical, full ? (Rows{"NO DATA", "Alpha", "Beta", "Pilot", "Gear"}) : (Rows{"Pilot"}));
    EXPECT_EQ(shown.verticalRow, full ? 3 : 0);
    EXPECT_EQ(dialog.edited, (std::vector<Words>{table}));
  }
}

}  // namespace
}  // namespace uitests
