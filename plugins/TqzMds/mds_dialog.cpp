#include "mds_dialog.h"

#include <utility>

#include "activation_table.h"
#include "fw/messages.h"
#include "fw/plugin_app.h"
#include "fw/scale_candidates.h"
#include "mds_ids.h"
#include "mds_session.h"
#include "plat/sys.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/help.h"

namespace tqzmds {
namespace {

namespace ui = plat::ui;

// The controls that set the limits, and the check box: usable only while a variable is chosen.
constexpr int32_t kLimitControls[] = {IDC_MIN_TRACK, IDC_MAX_TRACK, IDC_MIN_SPIN, IDC_MAX_SPIN, IDC_SAME_VARIABLE};

int32_t HelpOf(int32_t id) {
  if (id == IDC_VARIABLE || id == IDC_VARIABLE_LABEL || id == IDC_GROUP_TABS) return IDS_HELP_VARIABLE;
  if ((id >= IDC_MIN_GROUP && id <= IDC_MIN_TRACK) || (id >= IDC_MAX_GROUP && id <= IDC_MAX_TRACK))
    return IDS_HELP_LIMITS;
  if (id == IDC_SAME_VARIABLE || id == IDC_SAME_VARIABLE_LABEL) return IDS_HELP_SAME_VARIABLE;
  return 0;
}

fw::ScaleComboTexts ComboTexts() {
  const std::string notEnabled = fw::LoadResStringA(IDS_NOT_ENABLED);
  return {notEnabled, notEnabled};
}

}  // namespace

CZelCalMdsDialog::CZelCalMdsDialog(const void* parent, CMdsSession& owner, std::u16string title_,
                                   const std::vector<uint16_t>& sessionTable)
    : Dialog(IDD_ACTIVATION, parent), session(&owner), title(std::move(title_)) {
  PrepareTable(sessionTable);
}

void CZelCalMdsDialog::PrepareTable(const std::vector<uint16_t>& sessionTable) {
  CMdsSession& s = *session;
  // Words 5 to 16 mean something only in a table of the known length.
  if (s.checkState == fw::CHECK_UNKNOWN_FORMAT || !HasGroupWords(sessionTable)) {
    table = DefaultActivationTable();
    return;
  }
  table = sessionTable;
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    if (s.checkState == fw::CHECK_ERRORS && GroupEnabled(table, g)) {
      std::string name;
      int32_t rmin = 0, rmax = 0;
      if (!s.GetDataNameById(GroupVariableId(table, g), name)) {
        SetGroupVariable(table, g, -1);
      } else if (s.ReadDataRange(name, rmin, rmax)) {
        BringGroupIntoRange(table, g, rmin, rmax);
      }
    }
    if (!GroupEnabled(table, g)) table[MinWord(g)] = table[MaxWord(g)] = 0;
  }
}

bool CZelCalMdsDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title);
  Item(IDC_NOTE).SetText(fw::LoadResString(IDS_EDITOR_NOTE));
  for (fw::CColorStatic* text : {&minValueText, &maxValueText}) {
    text->SubclassDlgItem(text == &minValueText ? IDC_MIN_TEXT : IDC_MAX_TEXT, *this);
    text->enabledBack = plat::sys::SysColor(plat::sys::SysColorId::Window);
    if (text->GetWnd()) text->GetWnd()->Invalidate();
  }
  CollectCandidates();
  ui::Tab tabs(Item(IDC_GROUP_TABS));
  for (std::size_t g = 0; g < kGroupCount; ++g)
    tabs.Insert(int32_t(g), fw::LoadResString(IDS_GROUP_TAB) + u"  " + plat::text::FormatW("%.1u", unsigned(g + 1)));
  const bool same = table[IdLowWord(0)] == table[IdLowWord(1)] && table[IdLowWord(1)] == table[IdLowWord(2)] &&
                    table[IdLowWord(0)] != 0 && table[IdHighWord(0)] == table[IdHighWord(1)] &&
                    table[IdHighWord(1)] == table[IdHighWord(2)];
  ui::Button(Item(IDC_SAME_VARIABLE)).SetCheck(same ? 1 : 0);
  Listen();
  currentGroup = 0;
  ShowGroup();
  return true;
}

void CZelCalMdsDialog::Listen() {
  fw::BindScaleCombo(*this, IDC_VARIABLE, selection, [this](int32_t previous) { OnVariableSelected(previous); });
  OnClicked(IDC_SAME_VARIABLE, [this] { OnSameVariableClicked(); });
  On(IDC_MIN_TRACK, ui::NM_CUSTOMDRAW, [this](ui::Notify&) {
    OnSliderDraw(false);
    return ui::CDRF_DODEFAULT;
  });
  On(IDC_MAX_TRACK, ui::NM_CUSTOMDRAW, [this](ui::Notify&) {
    OnSliderDraw(true);
    return ui::CDRF_DODEFAULT;
  });
  On(IDC_MIN_SPIN, ui::UDN_DELTAPOS, [this](ui::Notify& n) {
    OnSpin(false, n.delta);
    return 0;
  });
  On(IDC_MAX_SPIN, ui::UDN_DELTAPOS, [this](ui::Notify& n) {
    OnSpin(true, n.delta);
    return 0;
  });
  On(IDC_GROUP_TABS, ui::TCN_SELCHANGING, [this](ui::Notify&) { return OnGroupChanging() ? 1 : 0; });
  On(IDC_GROUP_TABS, ui::TCN_SELCHANGE, [this](ui::Notify&) {
    OnGroupChanged();
    return 0;
  });
}

void CZelCalMdsDialog::PostNcDestroy() {
  minValueText.UnsubclassWindow();
  maxValueText.UnsubclassWindow();
  Dialog::PostNcDestroy();
}

void CZelCalMdsDialog::CollectCandidates() {
  fw::CollectScaleCandidates(*session, fw::PidMapScaleMasks(session->listMasks), session->highAccess != 0, candidates);
}

int32_t CZelCalMdsDialog::FillVariableCombo(int32_t id) {
  shownName_.clear();
  if (id != -1 && !session->GetDataNameById(id, shownName_)) shownName_.clear();
  ui::Combo combo(Item(IDC_VARIABLE));
  selection = fw::FillScaleCombo(*session, combo, shownName_, candidates,
                                 fw::PidMapScaleMasks(session->listMasks).restricted, session->highAccess != 0,
                                 ComboTexts(), false);
  return selection.row;
}

void CZelCalMdsDialog::ShowGroup() {
  updatesEnabled = 0;
  const std::size_t g = std::size_t(currentGroup);
  const int32_t id = GroupEnabled(table, g) ? GroupVariableId(table, g) : -1;
  FillVariableCombo(id);
  rangeMin = rangeMax = 0;
  if (id != -1 && !shownName_.empty() && !session->ReadDataRange(shownName_, rangeMin, rangeMax)) rangeMin = rangeMax = 0;
  ui::TrackBar minTrack(Item(IDC_MIN_TRACK));
  minTrack.SetRange(rangeMin, rangeMax, true);
  minTrack.SetPos(id == -1 ? 0 : table[MinWord(g)]);
  UpdateMinText();
  ui::TrackBar maxTrack(Item(IDC_MAX_TRACK));
  maxTrack.SetRange(rangeMin, rangeMax, true);
  maxTrack.SetPos(id == -1 ? 0 : table[MaxWord(g)]);
  UpdateMaxText();
  for (int32_t control : kLimitControls) Item(control).Enable(selection.row != 0);
  updatesEnabled = 1;
}

void CZelCalMdsDialog::UpdateMinText() { UpdateLimitText(false); }
void CZelCalMdsDialog::UpdateMaxText() { UpdateLimitText(true); }

void CZelCalMdsDialog::UpdateLimitText(bool maximum) {
  const std::size_t g = std::size_t(currentGroup);
  std::u16string text;
  std::string name;
  if (GroupEnabled(table, g) && session->GetDataNameById(GroupVariableId(table, g), name)) {
    const uint16_t value = table[maximum ? MaxWord(g) : MinWord(g)];
    if (!session->ReadValueText(name, 0, 0, value, text)) text.clear();
  }
  Item(maximum ? IDC_MAX_TEXT : IDC_MIN_TEXT).SetText(text);
}

std::vector<std::size_t> CZelCalMdsDialog::ChangedGroups() {
  if (ui::Button(Item(IDC_SAME_VARIABLE)).GetCheck() != 0) return {0, 1, 2};
  return {std::size_t(currentGroup)};
}

void CZelCalMdsDialog::OnVariableSelected(int32_t previousRow) {
  if (selection.row == previousRow) return;
  const int32_t row = selection.row;
  const bool candidate = row >= 1 && std::size_t(row) <= candidates.size();
  const std::string name = candidate ? candidates[std::size_t(row) - 1] : std::string();
  const int32_t id = candidate ? fw::GetVariableId(*session, name) : -1;
  if (id == -1) {
    rangeMin = rangeMax = 0;
    for (std::size_t g : ChangedGroups()) {
      SetGroupVariable(table, g, -1);
      table[MinWord(g)] = table[MaxWord(g)] = 0;
    }
  } else {
    // A range that cannot be read (its box shown) keeps the last one.
    int32_t rmin = 0, rmax = 0;
    if (session->ReadDataRange(name, rmin, rmax)) {
      rangeMin = rmin;
      rangeMax = rmax;
    }
    for (std::size_t g : ChangedGroups()) {
      SetGroupVariable(table, g, id);
      BringGroupIntoRange(table, g, rangeMin, rangeMax);
    }
  }
  ShowGroup();
  GotoControl(IDC_VARIABLE);
}

void CZelCalMdsDialog::OnSameVariableClicked() {
  if (ui::Button(Item(IDC_SAME_VARIABLE)).GetCheck() == 0) return;
  const std::size_t shown = std::size_t(currentGroup);
  const int32_t id = GroupVariableId(table, shown);
  const bool enabled = GroupEnabled(table, shown) && uint32_t(id) != 0xFFFFFFFFu;
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    if (enabled) {
      SetGroupVariable(table, g, id);
      BringGroupIntoRange(table, g, rangeMin, rangeMax);
    } else {
      SetGroupVariable(table, g, -1);
      table[MinWord(g)] = uint16_t(rangeMin);
      table[MaxWord(g)] = uint16_t(rangeMax);
    }
  }
}

void CZelCalMdsDialog::OnSliderDraw(bool maximum) {
  if (!updatesEnabled) return;
  const int32_t pos = ui::TrackBar(Item(maximum ? IDC_MAX_TRACK : IDC_MIN_TRACK)).GetPos();
  uint16_t& limit = table[maximum ? MaxWord(std::size_t(currentGroup)) : MinWord(std::size_t(currentGroup))];
  if (pos == int32_t(limit)) return;
  limit = uint16_t(pos);
  UpdateLimitText(maximum);
}

// The up arrow reports a negative step: it raises the limit.
void CZelCalMdsDialog::OnSpin(bool maximum, int32_t delta) {
  uint16_t& limit = table[maximum ? MaxWord(std::size_t(currentGroup)) : MinWord(std::size_t(currentGroup))];
  if (delta < 0 && int64_t(limit) < rangeMax) {
    ++limit;
  } else if (delta > 0 && int64_t(limit) > rangeMin) {
    --limit;
  } else {
    return;
  }
  ui::TrackBar(Item(maximum ? IDC_MAX_TRACK : IDC_MIN_TRACK)).SetPos(limit);
  UpdateLimitText(maximum);
}

// The message is about the values the dialog edits: no machine line.
void CZelCalMdsDialog::RefuseCrossedLimits() {
  session->ShowMessage(IDS_LIMITS_CROSSED, ui::Icon::Error, ui::Buttons::Ok, fw::BoxHead::None);
}

bool CZelCalMdsDialog::OnGroupChanging() {
  const std::size_t g = std::size_t(currentGroup);
  if (!GroupEnabled(table, g) || !LimitsCrossed(table, g)) return false;
  RefuseCrossedLimits();
  return true;
}

void CZelCalMdsDialog::OnGroupChanged() {
  const int32_t chosen = ui::Tab(Item(IDC_GROUP_TABS)).GetCurSel();
  if (chosen >= 0 && chosen < int32_t(kGroupCount)) currentGroup = chosen;
  ShowGroup();
}

void CZelCalMdsDialog::OnOK() {
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    if (!LimitsCrossed(table, g)) continue;
    currentGroup = int32_t(g);
    ui::Tab(Item(IDC_GROUP_TABS)).SetCurSel(currentGroup);
    ShowGroup();
    RefuseCrossedLimits();
    return;
  }
  CMdsSession& s = *session;
  const fw::ActionKind& kind = s.app->traits.action;
  // A write that failed has shown its box and ended the action; the dialog closes either way.
  if ((s.flags & kind.action) && s.WriteEdited(kind, s.tableName, table, s.table)) s.editOpen = 0;
  EndDialog(ui::IDOK);
}

bool CZelCalMdsDialog::OnHelp(const ui::HelpInfo& info) {
  const int32_t text = HelpOf(info.ctrlId);
  if (text == 0) return false;
  ui::HelpPopup(GetWnd(), fw::LoadResString(text), info.mousePos);
  return true;
}

}  // namespace tqzmds
