// Each control kind in a dialog from a resource script: the notifications a person's action
// sends, in the fixed orders, with the state the handlers see and the results they give.
#include <gtest/gtest.h>

#include "plat/ui/controls.h"
#include "plat/ui/shell.h"
#include "plat/ui/styles.h"
#include "plat/ui/window_object.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

using Log = std::vector<std::string>;

std::string Entry(int32_t id, int32_t code) { return std::to_string(id) + " " + CodeName(code); }

// The controls dialog with its list, combo and tabs filled as a plug-in would fill them.
class ControlsDialog : public RecordingDialog {
 public:
  ControlsDialog() : RecordingDialog(IDD_CONTROLS) {}
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    ui::Combo combo(Item(IDC_COMBO));
    for (const char16_t* s : {u"Zero", u"One", u"Two"}) combo.Add(s);
    combo.SetCurSel(0);
    ui::ListView list(Item(IDC_LIST));
    list.InsertColumn(0, u"Name", ui::LVCFMT_LEFT, 50);
    list.InsertColumn(1, u"Value", ui::LVCFMT_LEFT, 60);
    list.InsertColumn(2, u"Note", ui::LVCFMT_LEFT, 70);
    for (int r = 0; r < 3; ++r) {
      list.InsertItem(r, u"row" + U(std::to_string(r)));
      list.SetItemText(r, 2, u"note" + U(std::to_string(r)));
    }
    ui::Tab tabs(Item(IDC_TABS));
    for (const char16_t* s : {u"First", u"Second", u"Third"}) tabs.Insert(tabs.Count(), s);
    ui::Button(Item(IDC_RADIO_A)).SetCheck(1);
    ui::Button(Item(IDC_RADIO_D)).SetCheck(1);
    return true;
  }
};

class ControlsTest : public UiTest {
 protected:
  // Runs the dialog with `steps`, then Cancel.
  void Run(std::vector<t::Step> steps) {
    steps.push_back(t::PressCancel());
    Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS), std::move(steps));
    dlg.DoModal();
  }
  ControlsDialog dlg;
};

// ---- drop-down lists ----------------------------------------------------------------------------

struct ComboCase {
  const char* what;
  t::Step step;
  Log log;
  int32_t selection;
};

class ComboTest : public ControlsTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(ComboTest, APickOrADismissSendsItsNotificationsInOrder) {
  const auto& c = GetParam();
  std::vector<int32_t> selectionSeen;
  for (int32_t code : {ui::CBN_SELCHANGE, ui::CBN_SELENDOK, ui::CBN_SELENDCANCEL, ui::CBN_CLOSEUP})
    dlg.Record(IDC_COMBO, code, 0, [&](ui::Notify& n) { selectionSeen.push_back(ui::Combo(*n.from).GetCurSel()); });
  int32_t after = -2;
  Run({c.step, t::Inspect([&](ui::Wnd& w) { after = ui::Combo(*w.Child(IDC_COMBO)).GetCurSel(); })});
  EXPECT_EQ(dlg.log, c.log);
  // The handlers already see the new selection.
  for (int32_t s : selectionSeen) EXPECT_EQ(s, c.selection);
  EXPECT_EQ(after, c.selection);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComboTest,
    ::testing::Values(
        ComboCase{"pick_another",
                  t::Pick(IDC_COMBO, 2),
                  {Entry(IDC_COMBO, ui::CBN_SELCHANGE), Entry(IDC_COMBO, ui::CBN_SELENDOK), Entry(IDC_COMBO, ui::CBN_CLOSEUP)},
                  2},
        ComboCase{"pick_by_text", t::Pick(IDC_COMBO, "One"),
                  {Entry(IDC_COMBO, ui::CBN_SELCHANGE), Entry(IDC_COMBO, ui::CBN_SELENDOK), Entry(IDC_COMBO, ui::CBN_CLOSEUP)},
                  1},
        // The same entry again: no selection change.
        ComboCase{"pick_the_same", t::Pick(IDC_COMBO, 0),
                  {Entry(IDC_COMBO, ui::CBN_SELENDOK), Entry(IDC_COMBO, ui::CBN_CLOSEUP)}, 0},
        ComboCase{"dismiss", t::Dismiss(IDC_COMBO),
                  {Entry(IDC_COMBO, ui::CBN_SELENDCANCEL), Entry(IDC_COMBO, ui::CBN_CLOSEUP)}, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ControlsTest, PickingAnEntryThatIsNotThereFails) {
  Run({t::Pick(IDC_COMBO, 3), t::Pick(IDC_COMBO, "Three")});
  EXPECT_EQ(TakeFailures().size(), 2u);
}

// ---- buttons --------------------------------------------------------------------------------------

TEST_F(ControlsTest, ACheckBoxChangesItsStateBeforeTheClickArrives) {
  std::vector<int32_t> autoSeen, plainSeen;
  dlg.Record(IDC_AUTOCHECK, ui::BN_CLICKED, 0, [&](ui::Notify& n) { autoSeen.push_back(ui::Button(*n.from).GetCheck()); });
  dlg.Record(IDC_CHECK, ui::BN_CLICKED, 0, [&](ui::Notify& n) { plainSeen.push_back(ui::Button(*n.from).GetCheck()); });
  Run({t::Click(IDC_AUTOCHECK), t::Click(IDC_AUTOCHECK), t::Click(IDC_CHECK),
       // Already in the asked state: a person does not click.
       t::Check(IDC_AUTOCHECK, false), t::Check(IDC_AUTOCHECK, true)});
  EXPECT_EQ(autoSeen, (std::vector<int32_t>{1, 0, 1}));
  // A plain check box leaves its state to its handler.
  EXPECT_EQ(plainSeen, (std::vector<int32_t>{0}));
}

TEST_F(ControlsTest, AnAutoRadioButtonUnchecksTheOthersOfItsGroupOnly) {
  std::vector<std::vector<int32_t>> seen;
  auto states = [&](ui::Notify& n) {
    ui::Wnd& d = *n.from->Parent();
    std::vector<int32_t> s;
    for (int32_t id : {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C, IDC_RADIO_D}) s.push_back(ui::Button(*d.Child(id)).GetCheck());
    seen.push_back(s);
  };
  dlg.Record(IDC_RADIO_B, ui::BN_CLICKED, 0, states);
  dlg.Record(IDC_RADIO_C, ui::BN_CLICKED, 0, states);
  Run({t::Click(IDC_RADIO_B), t::Check(IDC_RADIO_C, true)});
  EXPECT_EQ(seen, (std::vector<std::vector<int32_t>>{{0, 1, 0, 1}, {0, 0, 1, 1}}));
}

TEST_F(ControlsTest, NothingReachesADisabledOrHiddenControl) {
  int clicks = 0;
  dlg.OnClicked(IDC_DISABLED, [&] { ++clicks; });
  dlg.OnClicked(IDC_HIDDEN, [&] { ++clicks; });
  Run({t::Click(IDC_DISABLED), t::Click(IDC_HIDDEN), t::Help(IDC_HIDDEN)});
  EXPECT_EQ(clicks, 0);
  auto failures = TakeFailures();
  ASSERT_EQ(failures.size(), 3u);
  EXPECT_NE(failures[0].find("disabled"), std::string::npos) << failures[0];
  EXPECT_NE(failures[1].find("hidden"), std::string::npos) << failures[1];
}

TEST_F(ControlsTest, AControlInADisabledDialogCannotBeReached) {
  Run({t::Inspect([](ui::Wnd& w) { w.Enable(false); }), t::Click(IDC_PUSH),
       t::Inspect([](ui::Wnd& w) { w.Enable(true); })});
  EXPECT_EQ(TakeFailures().size(), 1u);
}

class ClickedObject : public ui::ControlObject {
 public:
  bool OnLButtonDown(ui::Point pt) override {
    clicks.push_back(pt);
    return true;
  }
  bool OnSetCursor() override {
    ui::SetCursor(ui::HandCursor());
    return true;
  }
  std::vector<ui::Point> clicks;
};

TEST_F(ControlsTest, AClickOnAStaticGoesToTheObjectAttachedToIt) {
  ClickedObject note;
  Run({t::Inspect([&](ui::Wnd& w) { ASSERT_TRUE(note.SubclassWindow(*w.Child(IDC_NOTE))); }), t::Click(IDC_NOTE),
       t::Click(IDC_LABEL)});
  ASSERT_EQ(note.clicks.size(), 1u);
  // LTEXT 80 x 20 dialog units: 120 x 33 pixels, clicked in the middle.
  EXPECT_EQ(note.clicks[0], (ui::Point{60, 16}));
}

TEST_F(ControlsTest, TheMouseOverAStaticAsksItsObjectForTheCursor) {
  ClickedObject note;
  Run({t::Inspect([&](ui::Wnd& w) { ASSERT_TRUE(note.SubclassWindow(*w.Child(IDC_NOTE))); }), t::Hover(IDC_NOTE),
       t::Hover(IDC_LABEL)});
  auto cursors = Journal().Of("cursor");
  ASSERT_EQ(cursors.size(), 1u);
  EXPECT_EQ(cursors[0].detail, u"hand");
}

TEST_F(ControlsTest, ListsOfEntriesKeepTheirSelectionOnTheSameEntry) {
  std::vector<int32_t> got;
  Run({t::Inspect([&](ui::Wnd& w) {
    ui::Combo combo(*w.Child(IDC_COMBO));  // Zero, One, Two; Zero selected
    combo.SetCurSel(1);
    combo.Insert(0, u"Before");
    got.push_back(combo.GetCurSel());   // One moved to 2
    combo.Insert(-1, u"Last");
    got.push_back(combo.GetCurSel());
    combo.Delete(2);
    got.push_back(combo.GetCurSel());   // the selected entry went
    got.push_back(combo.SetCurSel(9) ? 1 : 0);
    got.push_back(combo.GetCurSel());
    ui::Tab tabs(*w.Child(IDC_TABS));  // First, Second, Third; First selected
    tabs.DeleteAll();
    got.push_back(tabs.GetCurSel());
    tabs.Insert(0, u"Only");
    got.push_back(tabs.GetCurSel());  // the first tab is selected
    tabs.Insert(0, u"New first");
    got.push_back(tabs.GetCurSel());
  })});
  EXPECT_EQ(got, (std::vector<int32_t>{2, 2, -1, 0, -1, -1, 0, 1}));
}

// ---- edits --------------------------------------------------------------------------------------------

TEST_F(ControlsTest, ANumberEditRefusesWhatIsNoDigitAndAReadOnlyEditTakesNothing) {
  std::u16string number, readOnly;
  Run({t::SetText(IDC_NUMBER, "12ab3"), t::SetText(IDC_READONLY, "x"), t::Inspect([&](ui::Wnd& w) {
         number = w.Child(IDC_NUMBER)->GetText();
         readOnly = w.Child(IDC_READONLY)->GetText();
       })});
  EXPECT_EQ(number, u"123");
  EXPECT_EQ(readOnly, u"");
  auto refused = Journal().Of("refused-input");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].text, u"ab");
  EXPECT_EQ(TakeFailures().size(), 1u);  // the read-only edit
}

// ---- list views --------------------------------------------------------------------------------------

TEST_F(ControlsTest, AListClickFocusesSelectsAndClicksInThatOrder) {
  std::vector<ui::Point> positions;
  dlg.Record(IDC_LIST, ui::NM_SETFOCUS);
  dlg.Record(IDC_LIST, ui::LVN_ITEMCHANGED);
  dlg.Record(IDC_LIST, ui::NM_CLICK, 0, [&](ui::Notify& n) { positions.push_back(n.from->ScreenToClient(ui::MessagePos())); });
  Run({t::ClickCell(IDC_LIST, 1, 2), t::ClickCell(IDC_LIST, 2, 0)});

  EXPECT_EQ(dlg.log, (Log{Entry(IDC_LIST, ui::NM_SETFOCUS), Entry(IDC_LIST, ui::LVN_ITEMCHANGED), Entry(IDC_LIST, ui::NM_CLICK),
                          // The focus stays: the old row is unselected, then the new one selected.
                          Entry(IDC_LIST, ui::LVN_ITEMCHANGED), Entry(IDC_LIST, ui::LVN_ITEMCHANGED),
                          Entry(IDC_LIST, ui::NM_CLICK)}));
  const auto& s = dlg.seen;
  EXPECT_EQ(s[1].item, 1);
  EXPECT_EQ(s[1].newState, ui::LVIS_SELECTED | ui::LVIS_FOCUSED);
  EXPECT_EQ(s[3].item, 1);
  EXPECT_EQ(s[3].newState, 0u);
  EXPECT_EQ(s[4].item, 2);
  // The message position is the cell's centre: the hit test finds the cell again.
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_EQ(s[2].item, 1);
  EXPECT_EQ(s[2].subItem, 2);
}

TEST_F(ControlsTest, TheMessagePositionOfAListClickHitsTheClickedCell) {
  ui::HitTestResult hit;
  dlg.Record(IDC_LIST, ui::NM_CLICK, 0, [&](ui::Notify& n) {
    hit = ui::ListView(*n.from).SubItemHitTest(n.from->ScreenToClient(ui::MessagePos()));
  });
  Run({t::ClickCell(IDC_LIST, 2, 1)});
  EXPECT_EQ(hit.item, 2);
  EXPECT_EQ(hit.subItem, 1);
}

TEST_F(ControlsTest, CustomDrawColoursTheCellsTheHandlerAsksFor) {
  constexpr uint32_t kRed = ui::Rgb(255, 0, 0);
  dlg.On(IDC_LIST, ui::NM_CUSTOMDRAW, [](ui::Notify& n) -> int32_t {
    if (n.drawStage == ui::CDDS_PREPAINT) return ui::CDRF_NOTIFYITEMDRAW;
    if (n.drawStage == ui::CDDS_ITEMPREPAINT) return n.item == 1 ? ui::CDRF_NOTIFYSUBITEMDRAW : ui::CDRF_DODEFAULT;
    if (n.drawStage == (ui::CDDS_ITEMPREPAINT | ui::CDDS_SUBITEM) && n.subItem == 2) n.textColor = kRed;
    return ui::CDRF_DODEFAULT;
  });
  std::vector<uint32_t> colours;
  Run({t::Inspect([&](ui::Wnd& w) {
    ui::ListView list(*w.Child(IDC_LIST));
    colours = {list.CellColor(1, 2), list.CellColor(1, 0), list.CellColor(0, 2)};
  })});
  EXPECT_EQ(colours, (std::vector<uint32_t>{kRed, 0u, 0u}));
}

TEST_F(ControlsTest, TheEndOfAScrollIsNotified) {
  dlg.Record(IDC_LIST, ui::LVN_ENDSCROLL);
  Run({t::ScrollList(IDC_LIST)});
  EXPECT_EQ(dlg.log, (Log{Entry(IDC_LIST, ui::LVN_ENDSCROLL)}));
}

TEST_F(ControlsTest, CellRectanglesAndHitTestsFollowTheColumnsBelowTheHeader) {
  ui::Rect cell;
  std::vector<std::pair<int32_t, int32_t>> hits;
  Run({t::Inspect([&](ui::Wnd& w) {
    ui::ListView list(*w.Child(IDC_LIST));
    cell = list.SubItemRect(1, 2);
    for (ui::Point p : {ui::Point{115, 40}, ui::Point{185, 40}, ui::Point{10, 10}, ui::Point{10, 21 + 5 * 17}}) {
      ui::HitTestResult h = list.SubItemHitTest(p);
      hits.push_back({h.item, h.subItem});
    }
  })});
  // Header 21 pixels, rows 17, columns 50, 60 and 70 wide.
  EXPECT_EQ(cell, (ui::Rect{110, 38, 180, 55}));
  EXPECT_EQ(hits, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {-1, -1}, {-1, -1}, {-1, -1}}));
}

// ---- tabs -----------------------------------------------------------------------------------------

struct TabCase {
  const char* what;
  int32_t changingResult;
  Log log;
  int32_t selectionAfter;
};

class TabTest : public ControlsTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabTest, ATabChangeAsksFirstAndARefusalKeepsTheOldTab) {
  const auto& c = GetParam();
  std::vector<int32_t> seen;
  auto sel = [&](ui::Notify& n) { seen.push_back(ui::Tab(*n.from).GetCurSel()); };
  dlg.Record(IDC_TABS, ui::TCN_SELCHANGING, c.changingResult, sel);
  dlg.Record(IDC_TABS, ui::TCN_SELCHANGE, 0, sel);
  int32_t after = -2;
  Run({t::SelectTab(IDC_TABS, 2), t::Inspect([&](ui::Wnd& w) { after = ui::Tab(*w.Child(IDC_TABS)).GetCurSel(); })});
  EXPECT_EQ(dlg.log, c.log);
  EXPECT_EQ(seen.front(), 0);  // still the old tab while asked
  if (seen.size() > 1) {
    EXPECT_EQ(seen[1], 2);
  }
  EXPECT_EQ(after, c.selectionAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, TabTest,
                         ::testing::Values(TabCase{"accepted", 0,
                                                   {Entry(IDC_TABS, ui::TCN_SELCHANGING), Entry(IDC_TABS, ui::TCN_SELCHANGE)}, 2},
                                           TabCase{"refused", 1, {Entry(IDC_TABS, ui::TCN_SELCHANGING)}, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ControlsTest, ARightClickOnATabLeavesItsPositionForTheHitTest) {
  int32_t hit = -2;
  dlg.Record(IDC_TABS, ui::NM_RCLICK, 0, [&](ui::Notify& n) {
    hit = ui::Tab(*n.from).HitTest(n.from->ScreenToClient(ui::MessagePos()));
  });
  dlg.Record(IDC_TABS, ui::TCN_SELCHANGING);
  Run({t::RightClickTab(IDC_TABS, 1), t::SelectTab(IDC_TABS, 0)});
  EXPECT_EQ(hit, 1);
  // Selecting the tab already shown sends nothing.
  EXPECT_EQ(dlg.log, (Log{Entry(IDC_TABS, ui::NM_RCLICK)}));
}

// ---- up-down, track bar, progress -----------------------------------------------------------------

TEST_F(ControlsTest, SpinUpSendsANegativeDeltaAndARefusalKeepsThePosition) {
  std::vector<int32_t> deltas;
  int32_t refuse = 0;
  dlg.On(IDC_SPIN, ui::UDN_DELTAPOS, [&](ui::Notify& n) {
    deltas.push_back(n.delta);
    return refuse;
  });
  std::vector<int32_t> positions;
  auto pos = [&](ui::Wnd& w) { positions.push_back(ui::UpDown(*w.Child(IDC_SPIN)).GetPos()); };
  Run({t::Inspect([](ui::Wnd& w) {
         ui::UpDown spin(*w.Child(IDC_SPIN));
         spin.SetRange(0, 10);
         spin.SetPos(5);
       }),
       t::Spin(IDC_SPIN, t::SpinDirection::Up), t::Inspect(pos), t::Spin(IDC_SPIN, t::SpinDirection::Down),
       t::Spin(IDC_SPIN, t::SpinDirection::Down), t::Inspect(pos), t::Inspect([&](ui::Wnd&) { refuse = 1; }),
       t::Spin(IDC_SPIN, t::SpinDirection::Down), t::Inspect(pos)});
  EXPECT_EQ(deltas, (std::vector<int32_t>{-1, 1, 1, 1}));
  EXPECT_EQ(positions, (std::vector<int32_t>{4, 6, 6}));
}

TEST_F(ControlsTest, AMovedTrackBarIsPositionedThenRepaintedWithOneCustomDraw) {
  std::vector<int32_t> seen;
  dlg.Record(IDC_TRACK, ui::NM_CUSTOMDRAW, 0, [&](ui::Notify& n) {
    EXPECT_EQ(n.drawStage, ui::CDDS_PREPAINT);
    seen.push_back(ui::TrackBar(*n.from).GetPos());
  });
  Run({t::Inspect([&](ui::Wnd&) { seen.clear(); }), t::MoveTrack(IDC_TRACK, 40), t::Inspect([&](ui::Wnd& w) {
         // Programmatic changes: one repaint before the next step, however many.
         ui::TrackBar bar(*w.Child(IDC_TRACK));
         bar.SetRange(0, 200);
         bar.SetPos(150);
         bar.SetPos(300);
       }),
       t::Inspect([&](ui::Wnd&) { seen.push_back(-1); })});
  EXPECT_EQ(seen, (std::vector<int32_t>{40, 200, -1}));
}

TEST_F(ControlsTest, AProgressBarKeepsItsPositionWithinItsRange) {
  std::vector<int32_t> got;
  Run({t::Inspect([&](ui::Wnd& w) {
    ui::Progress bar(*w.Child(IDC_PROGRESS));
    bar.SetRange(0, 5000);
    got.push_back(bar.SetPos(2500));
    got.push_back(bar.SetPos(9000));
    got.push_back(bar.GetPos());
  })});
  EXPECT_EQ(got, (std::vector<int32_t>{0, 2500, 5000}));
}

}  // namespace
}  // namespace uitest
