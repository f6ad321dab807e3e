#include "ffl_dialog.h"

#include "ffl_copy.h"
#include "ffl_ids.h"
#include "ffl_session.h"
#include "ffl_table.h"
#include "fw/host_api.h"
#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "fw/variable_id.h"
#include "plat/ui/controls.h"
#include "plat/ui/help.h"
#include "plat/ui/notify.h"

namespace tqzffl {
namespace {

constexpr std::array<int32_t, 3> kSpinSteps{100, 10, 1};

int32_t HelpOf(int32_t id) {
  if (id == IDC_VARIABLE_COMBO || id == IDC_VARIABLE_TEXT || id == IDC_RESET_GROUP) return IDS_HELP_VARIABLE;
  if ((id >= IDC_MIN_GROUP && id <= IDC_MIN_TRACK) || (id >= IDC_MAX_GROUP && id <= IDC_MAX_TRACK))
    return IDS_HELP_LIMITS;
  if (id == IDC_ACTIVATION_GROUP || id == IDC_ACTIVATION_CHECK) return IDS_HELP_ACTIVATION;
  return 0;
}

// The variable of a person without full rights stays when its categories are one of these.
uint32_t LockedCategories(const fw::ScaleListMasks& m) { return m.szc | m.pid | m.syc | m.sxc | m.pil; }

}  // namespace

CZelCalFflDialog::CZelCalFflDialog(const void* owner, CFflSession& session, std::u16string title,
                                   const std::vector<uint16_t>& table)
    : ScrollableDialog(IDD_EDITOR, owner),
      session_(session),
      title_(std::move(title)),
      copy_(DialogTableCopy(session, table, CopyFor::Editor)),
      limits_{Limit{kWordResetMin, {IDC_MIN_SPIN_100, IDC_MIN_SPIN_10, IDC_MIN_SPIN_1},
                    fw::LimitEditor(IDC_MIN_VALUE, IDC_MIN_TRACK)},
              Limit{kWordResetMax, {IDC_MAX_SPIN_100, IDC_MAX_SPIN_10, IDC_MAX_SPIN_1},
                    fw::LimitEditor(IDC_MAX_VALUE, IDC_MAX_TRACK)}} {
  lineStep = 10;
  OnClicked(IDC_ACTIVATION_CHECK, [this] {
    copy_[kWordActivation] = plat::ui::Button(Item(IDC_ACTIVATION_CHECK)).GetCheck() == 1 ? 1 : 0;
    Refresh();
  });
  OnClicked(IDC_EDITOR_RESET_NOW, [this] {
    Item(IDC_EDITOR_RESET_NOW).Enable(false);
    session_.ResetConsumptionNow();
  });
  fw::BindScaleCombo(*this, IDC_VARIABLE_COMBO, combo_, [this](int32_t previous) { ChooseVariable(previous); });
  for (Limit& l : limits_) {
    On(l.editor.TrackId(), plat::ui::NM_CUSTOMDRAW, [this, &l](plat::ui::Notify&) {
      // A disabled track bar is painted at whatever position it had: only one the person can
      // move stands for its word.
      if (!ready_ || !Item(l.editor.TrackId()).IsEnabled()) return 0;
      const int32_t pos = l.editor.TrackPos(*this);
      if (pos != copy_[l.word]) {
        copy_[l.word] = uint16_t(pos);
        l.editor.ShowText(*this, session_, variable_, pos);
      }
      return 0;
    });
    for (std::size_t s = 0; s < kSpinSteps.size(); ++s) {
      On(l.spinIds[s], plat::ui::UDN_DELTAPOS, [this, &l, step = kSpinSteps[s]](plat::ui::Notify& n) {
        int32_t value = copy_[l.word];
        if (fw::StepLimit(value, n.delta, step, min_, max_)) {
          copy_[l.word] = uint16_t(value);
          l.editor.Move(*this, session_, variable_, value);
        }
        return 0;
      });
    }
  }
}

bool CZelCalFflDialog::OnInitDialog() {
  ScrollableDialog::OnInitDialog();
  SetWindowText(title_);
  Item(IDC_EDITOR_NOTE).SetText(fw::LoadResString(IDS_EDITOR_NOTE));
  for (Limit& l : limits_) l.editor.Attach(*this);
  const fw::CandidateMasks masks{session_.listMasks.sel, LockedCategories(session_.listMasks)};
  fw::CollectScaleCandidates(session_, masks, session_.fullRights != 0, candidates_);
  Refresh();
  return true;
}

std::string CZelCalFflDialog::VariableName() {
  std::string name;
  if (copy_[kWordResetIdLow] == 0 || !session_.GetDataNameById(ResetVariableId(copy_), name)) name.clear();
  return name;
}

void CZelCalFflDialog::Refresh() {
  ready_ = false;
  plat::ui::Combo combo(Item(IDC_VARIABLE_COMBO));
  if (copy_[kWordActivation] & kActiveBit) {
    plat::ui::Button(Item(IDC_ACTIVATION_CHECK)).SetCheck(1);
    Item(IDC_EDITOR_RESET_NOW).Enable(session_.index >= fw::kFirstLiveHandle);
    variable_ = VariableName();
    const std::string none = fw::LoadResStringA(IDS_NO_RESET_VARIABLE);
    combo_ = fw::FillScaleCombo(session_, combo, variable_, candidates_, LockedCategories(session_.listMasks),
                                session_.fullRights != 0, {none, none});
    Item(IDC_VARIABLE_COMBO).Enable(true);
    if (variable_.empty() || !session_.ResetVariableRange(variable_, min_, max_)) min_ = max_ = 0;
    const bool editable = combo_.row != fw::kNoDataRow;
    for (Limit& l : limits_) {
      l.editor.Show(*this, session_, variable_, min_, max_, variable_.empty() ? 0 : copy_[l.word]);
      Item(l.editor.TrackId()).Enable(editable);
      for (int32_t spin : l.spinIds) Item(spin).Enable(editable);
    }
  } else {
    plat::ui::Button(Item(IDC_ACTIVATION_CHECK)).SetCheck(0);
    Item(IDC_EDITOR_RESET_NOW).Enable(false);
    combo.Reset();
    combo_ = {};
    Item(IDC_VARIABLE_COMBO).Enable(false);
    for (Limit& l : limits_) {
      Item(l.editor.TrackId()).Enable(false);
      for (int32_t spin : l.spinIds) Item(spin).Enable(false);
      l.editor.ClearText(*this);
    }
  }
  ready_ = true;
}

void CZelCalFflDialog::ChooseVariable(int32_t previousRow) {
  const int32_t row = combo_.row;
  // The single row of a variable the person may not change stands for it as it is.
  if (combo_.locked || row == previousRow) return;
  int32_t id = -1;
  std::string name;
  if (row > 0 && std::size_t(row) <= candidates_.size()) {
    name = candidates_[std::size_t(row) - 1];
    id = fw::GetVariableId(session_, name);
  }
  if (id != -1) {
    int32_t min = 0, max = 0;
    if (!session_.ResetVariableRange(name, min, max)) min = max = 0;
    fw::StoreVariableIdAt(copy_, kWordResetIdLow, id);
    ClampResetLimits(copy_, min, max);
  } else {
    ClearResetVariable(copy_);
  }
  Refresh();
  Item(IDC_VARIABLE_COMBO).SetFocus();
}

void CZelCalFflDialog::OnOK() {
  if (copy_[kWordActivation] == 0) ClearResetVariable(copy_);
  if (copy_[kWordResetMax] >= copy_[kWordResetMin]) {
    session_.WriteIfChanged(session_.tableName, copy_, session_.table);
    ScrollableDialog::OnOK();
    return;
  }
  Refresh();
  session_.ShowMessage(IDS_LIMITS_CROSSED, plat::ui::Icon::Error, plat::ui::Buttons::Ok, fw::BoxHead::None);
}

bool CZelCalFflDialog::OnHelp(const plat::ui::HelpInfo& info) {
  const int32_t text = HelpOf(info.ctrlId);
  if (text == 0) return false;
  plat::ui::HelpPopup(GetWnd(), fw::LoadResString(text), info.mousePos);
  return true;
}

void CZelCalFflDialog::EnableResetNow() { Item(IDC_EDITOR_RESET_NOW).Enable(true); }

}  // namespace tqzffl
