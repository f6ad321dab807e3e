#include "gea_gear_page.h"

#include "fw/limit_editor.h"
#include "fw/messages.h"
#include "gea_editor.h"
#include "gea_ids.h"
#include "gea_session.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"

namespace tqzgea {
namespace {

namespace ui = plat::ui;

// The limit controls of the restricted page, hidden while its tabs are rebuilt.
constexpr int32_t kCliLimitControls[] = {1134, 1135, 1136, 1137, 1138, 1139, 1140, 1141, 1142, 1146};

}  // namespace

CGearLimitsPage::CGearLimitsPage(CGeaEditor& editor_, const GearPageControls& controls)
    : PropertyPage(controls.page), editor(&editor_), ids(controls) {}

uint16_t& CGearLimitsPage::Word(int32_t gear, std::size_t field) {
  return editor->workTable[kHeaderWords + kGearWords * std::size_t(gear) + field];
}

bool CGearLimitsPage::OnInitDialog() {
  PropertyPage::OnInitDialog();
  Item(ids.note).SetText(fw::LoadResString(ids.noteText));
  minText.SubclassDlgItem(ids.minText, *this);
  maxText.SubclassDlgItem(ids.maxText, *this);
  const ValueRange range = editor->session.PositionRange();
  rangeMin = range.min;
  rangeMax = range.max;
  gearCount = int32_t(GearCount(editor->workTable));
  currentGear = 0;
  BuildTabs();
  ui::TrackBar(Item(ids.minTrack)).SetRange(rangeMin, rangeMax);
  ui::TrackBar(Item(ids.maxTrack)).SetRange(rangeMin, rangeMax);
  On(ids.tabs, ui::TCN_SELCHANGE, [this](ui::Notify&) {
    OnTabChange();
    return 0;
  });
  On(ids.minTrack, ui::NM_CUSTOMDRAW, [this](ui::Notify&) {
    OnTrack(false);
    return ui::CDRF_DODEFAULT;
  });
  On(ids.maxTrack, ui::NM_CUSTOMDRAW, [this](ui::Notify&) {
    OnTrack(true);
    return ui::CDRF_DODEFAULT;
  });
  On(ids.minSpin, ui::UDN_DELTAPOS, [this](ui::Notify& n) {
    OnSpin(false, n.delta);
    return 0;
  });
  On(ids.maxSpin, ui::UDN_DELTAPOS, [this](ui::Notify& n) {
    OnSpin(true, n.delta);
    return 0;
  });
  OnClicked(ids.record, [this] { OnRecord(); });
  if (gearCount > 0) ShowCurrentGear();
  return true;
}

void CGearLimitsPage::BuildTabs() {
  ui::Tab tabs(Item(ids.tabs));
  tabs.DeleteAll();
  for (int32_t g = 0; g < gearCount; ++g) tabs.Insert(g, GearDisplayName(Word(g, kGearName)));
  tabs.SetCurSel(currentGear);
}

void CGearLimitsPage::ShowLimit(bool maximum) {
  const int32_t value = Word(currentGear, maximum ? kGearMaximum : kGearMinimum);
  Item(maximum ? ids.maxText : ids.minText).SetText(editor->PositionText(value));
}

void CGearLimitsPage::ShowCurrentGear() {
  ui::TrackBar(Item(ids.maxTrack)).SetPos(Word(currentGear, kGearMaximum));
  ui::TrackBar(Item(ids.minTrack)).SetPos(Word(currentGear, kGearMinimum));
  ShowLimit(true);
  ShowLimit(false);
}

bool CGearLimitsPage::LimitsInverted() {
  return currentGear < gearCount && Word(currentGear, kGearMaximum) < Word(currentGear, kGearMinimum);
}

void CGearLimitsPage::RefuseInvertedLimits(const std::function<void()>& undo) {
  GotoControl(ids.minTrack);
  if (undo) undo();
  editor->session.ShowMessage(IDS_GEAR_LIMITS_INVERTED, ui::Icon::Error, ui::Buttons::Ok, fw::BoxHead::None);
}

bool CGearLimitsPage::OnKillActive() {
  if (editor->pagesReady == 1 && LimitsInverted()) {
    RefuseInvertedLimits();
    return false;
  }
  return PropertyPage::OnKillActive();
}

void CGearLimitsPage::OnTabChange() {
  ui::Tab tabs(Item(ids.tabs));
  const int32_t chosen = tabs.GetCurSel();
  if (LimitsInverted()) {
    RefuseInvertedLimits([&] { tabs.SetCurSel(currentGear); });
    return;
  }
  if (chosen < 0 || chosen >= gearCount) return;
  currentGear = chosen;
  ShowCurrentGear();
}

void CGearLimitsPage::OnTrack(bool maximum) {
  if (currentGear >= gearCount) return;
  const int32_t pos = ui::TrackBar(Item(maximum ? ids.maxTrack : ids.minTrack)).GetPos();
  Word(currentGear, maximum ? kGearMaximum : kGearMinimum) = uint16_t(pos);
  ShowLimit(maximum);
}

void CGearLimitsPage::OnSpin(bool maximum, int32_t delta) {
  if (currentGear >= gearCount) return;
  uint16_t& word = Word(currentGear, maximum ? kGearMaximum : kGearMinimum);
  int32_t value = word;
  if (!fw::StepLimit(value, delta, 1, rangeMin, rangeMax)) return;
  word = uint16_t(value);
  ui::TrackBar(Item(maximum ? ids.maxTrack : ids.minTrack)).SetPos(value);
  ShowLimit(maximum);
}

void CGearLimitsPage::OnRecord() {
  // Every limit may have changed.
  if (editor->RecordGears() && currentGear < gearCount) ShowCurrentGear();
}

// ---- The full editor's page ----

CZelCalGeaPGear::CZelCalGeaPGear(CGeaEditor& editor)
    : CGearLimitsPage(editor, {IDD_GEARS_PAGE, IDC_GEAR_TABS, IDC_MIN_TRACK, IDC_MIN_SPIN, IDC_MIN_TEXT, IDC_MAX_TRACK,
                               IDC_MAX_SPIN, IDC_MAX_TEXT, IDC_RECORD_GEARS, IDC_GEARS_NOTE, IDS_GEARS_NOTE}) {}

bool CZelCalGeaPGear::OnInitDialog() {
  const int32_t maxGears = editor->session.maxGears;
  ui::Combo count(Item(IDC_GEAR_COUNT));
  count.Reset();
  countValues.clear();
  for (int32_t k = 1; k <= maxGears; ++k) {
    count.Add(plat::text::FormatW("%.2u", unsigned(k)));
    countValues.push_back(uint16_t(k));
  }
  ui::Combo names(Item(IDC_GEAR_NAME));
  names.Reset();
  nameCodes = {kReverseGear, kNeutralGear};
  names.Add(fw::LoadResString(IDS_REVERSE));
  names.Add(fw::LoadResString(IDS_NEUTRAL));
  for (int32_t k = 1; k <= maxGears; ++k) {
    names.Add(plat::text::FormatW("%.2u", unsigned(k)));
    nameCodes.push_back(uint16_t(kNeutralGear + k));
  }
  CGearLimitsPage::OnInitDialog();
  count.SetCurSel(gearCount - 1);
  On(IDC_GEAR_COUNT, ui::CBN_SELENDOK, [this](ui::Notify&) {
    OnCountChosen();
    return 0;
  });
  On(IDC_GEAR_COUNT, ui::CBN_SELENDCANCEL, [this](ui::Notify&) {
    ui::Combo(Item(IDC_GEAR_COUNT)).SetCurSel(gearCount - 1);
    return 0;
  });
  On(IDC_GEAR_NAME, ui::CBN_SELENDOK, [this](ui::Notify&) {
    OnNameChosen();
    return 0;
  });
  On(IDC_GEAR_NAME, ui::CBN_SELENDCANCEL, [this](ui::Notify&) {
    ui::Combo(Item(IDC_GEAR_NAME)).SetCurSel(nameIndex);
    return 0;
  });
  GotoControl(IDC_GEAR_COUNT);
  return true;
}

void CZelCalGeaPGear::ShowCurrentGear() {
  CGearLimitsPage::ShowCurrentGear();
  const uint16_t code = Word(currentGear, kGearName);
  nameIndex = 1;  // a code no entry has shows as neutral
  for (std::size_t i = 0; i < nameCodes.size(); ++i)
    if (nameCodes[i] == code) nameIndex = int32_t(i);
  ui::Combo(Item(IDC_GEAR_NAME)).SetCurSel(nameIndex);
}

void CZelCalGeaPGear::OnCountChosen() {
  ui::Combo count(Item(IDC_GEAR_COUNT));
  const int32_t entry = count.GetCurSel();
  if (LimitsInverted()) {
    RefuseInvertedLimits([&] { count.SetCurSel(gearCount - 1); });
    return;
  }
  if (entry < 0 || entry >= int32_t(countValues.size())) return;
  const int32_t wanted = countValues[std::size_t(entry)];
  if (wanted == gearCount) return;
  SetGearCount(editor->workTable, std::size_t(wanted), {rangeMin, rangeMax});
  ui::Tab tabs(Item(ids.tabs));
  for (; gearCount < wanted; ++gearCount) tabs.Insert(gearCount, GearDisplayName(Word(gearCount, kGearName)));
  for (; gearCount > wanted; --gearCount) tabs.Delete(gearCount - 1);
  if (currentGear >= gearCount) {
    currentGear = gearCount - 1;
    tabs.SetCurSel(currentGear);
    ShowCurrentGear();
  }
}

void CZelCalGeaPGear::OnNameChosen() {
  const int32_t entry = ui::Combo(Item(IDC_GEAR_NAME)).GetCurSel();
  if (entry < 0 || entry >= int32_t(nameCodes.size()) || currentGear >= gearCount) return;
  nameIndex = entry;
  Word(currentGear, kGearName) = nameCodes[std::size_t(entry)];
  ui::Tab(Item(ids.tabs)).SetItemText(currentGear, GearDisplayName(nameCodes[std::size_t(entry)]));
}

// ---- The restricted editor's page ----

CZelCliGeaPGear::CZelCliGeaPGear(CGeaEditor& editor)
    : CGearLimitsPage(editor, {IDD_CLI_GEARS_PAGE, IDC_CLI_GEAR_TABS, IDC_CLI_MIN_TRACK, IDC_CLI_MIN_SPIN,
                               IDC_CLI_MIN_TEXT, IDC_CLI_MAX_TRACK, IDC_CLI_MAX_SPIN, IDC_CLI_MAX_TEXT,
                               IDC_CLI_RECORD_GEARS, IDC_CLI_GEARS_NOTE, IDS_CLI_GEARS_NOTE}) {}

void CZelCliGeaPGear::BuildTabs() {
  for (int32_t id : kCliLimitControls) Item(id).Show(false);
  CGearLimitsPage::BuildTabs();
  for (int32_t id : kCliLimitControls) Item(id).Show(true);
}

}  // namespace tqzgea
