#include "cmd_scale_dialogs.h"

#include <algorithm>

#include "cmd_ids.h"
#include "cmd_session.h"
#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/notify.h"

namespace tqzcmd {
namespace {

// The deviation variable of each PID loop family.
constexpr std::array<const char*, 6> kDeviationVariables{"ECART_ELMOT_0", "ECART_ELMOT_1", "ECART_ELTHR_0",
                                                         "ECART_ELTHR_1", "ECART_VVLFT_0", "ECART_VVLFT_1"};

}  // namespace

CZelCalScaleDialog::CZelCalScaleDialog(const void* parent, CCmdSession& session, std::u16string title,
                                       int32_t target, std::size_t outputCount)
    : Dialog(IDD_MAP_SCALES, parent),
      session_(session),
      title_(std::move(title)),
      output_(target & 0xFFFF),
      outputCount_(outputCount) {
  if (std::size_t(output_) < session.configs.size()) work_ = session.configs[std::size_t(output_)];
}

std::string CZelCalScaleDialog::NoDataText() const { return fw::LoadResStringA(IDS_SCALE_NO_DATA); }

void CZelCalScaleDialog::AddScale(int32_t comboId, std::size_t lowWord) {
  Scale s;
  s.comboId = comboId;
  s.lowWord = lowWord;
  if (lowWord + 1 < work_.size()) s.id = int32_t((uint32_t(work_[lowWord + 1]) << 16) | work_[lowWord]);
  if (!session_.GetDataNameById(s.id, s.name)) {
    s.name = NoDataText();
    s.id = -1;
  }
  scales_.push_back(s);
}

bool CZelCalScaleDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  fw::CollectScaleCandidates(session_, Masks(), session_.fullAccess != 0, candidates_);
  for (std::size_t k = 0; k < scales_.size(); ++k) {
    scales_[k].row = FillScaleCombo(scales_[k]);
    On(scales_[k].comboId, plat::ui::CBN_SELENDOK, [this, k](plat::ui::Notify&) {
      OnSelected(scales_[k]);
      return 0;
    });
    On(scales_[k].comboId, plat::ui::CBN_CLOSEUP, [this, k](plat::ui::Notify&) {
      plat::ui::Combo(Item(scales_[k].comboId)).SetCurSel(scales_[k].row);
      return 0;
    });
  }
  InitFixedScales();
  return true;
}

int32_t CZelCalScaleDialog::FillScaleCombo(Scale& scale) {
  plat::ui::Combo combo(Item(scale.comboId));
  combo.Reset();
  std::string name;
  if (!session_.GetDataNameById(scale.id, name)) name.clear();
  int32_t available = 0, category = 0;
  if (!name.empty() && session_.ReadDataAvailable(name, available) && available != 0 && session_.fullAccess == 0 &&
      (!session_.ReadDataCategory(name, category) || (uint32_t(category) & Masks().restricted) != 0)) {
    scale.locked = true;
    std::string label;
    combo.Add(plat::text::Widen1252(session_.ReadLabelText(name, label) ? label : NoDataText()));
    combo.SetCurSel(0);
    return 0;
  }
  scale.locked = false;
  for (const std::string& row : fw::ScaleRowLabels(session_, candidates_, NoDataText()))
    combo.Add(plat::text::Widen1252(row));
  const auto current = std::find(candidates_.begin(), candidates_.end(), name);
  const int32_t chosen = current == candidates_.end() ? fw::kNoDataRow : int32_t(current - candidates_.begin()) + 1;
  combo.SetCurSel(chosen);
  return chosen;
}

void CZelCalScaleDialog::OnSelected(Scale& scale) {
  scale.row = plat::ui::Combo(Item(scale.comboId)).GetCurSel();
  if (scale.locked) return;  // the single row keeps the current variable
  scale.name = scale.row >= 1 && std::size_t(scale.row) <= candidates_.size() ? candidates_[std::size_t(scale.row - 1)]
                                                                             : NoDataText();
  scale.id = fw::GetVariableId(session_, scale.name);
}

void CZelCalScaleDialog::OnOK() {
  Dialog::OnOK();
  for (const Scale& s : scales_) {
    if (s.lowWord + 1 >= work_.size()) continue;
    const fw::VariableIdWords w = fw::StoreVariableId(s.id);
    work_[s.lowWord] = w.low;
    work_[s.lowWord + 1] = w.high;
  }
  session_.WriteEditedConfigs({work_}, session_.EditSelection({output_}));
}

CZelCalMapDialog::CZelCalMapDialog(const void* parent, CCmdSession& session, std::u16string title, int32_t target,
                                   std::size_t outputCount)
    : CZelCalScaleDialog(parent, session, std::move(title), target, outputCount) {
  const bool second = (uint32_t(target) & kSecondMapBit) != 0;
  AddScale(IDC_VERTICAL_SCALE, second ? cfg::kSecondVertical : cfg::kPilotVertical);
  AddScale(IDC_HORIZONTAL_SCALE, second ? cfg::kSecondHorizontal : cfg::kPilotHorizontal);
}

fw::CandidateMasks CZelCalMapDialog::Masks() const { return fw::PilotMapScaleMasks(session_.listMasks); }

CZelCalMotDialog::CZelCalMotDialog(const void* parent, CCmdSession& session, std::u16string title, int32_t target,
                                   std::size_t outputCount)
    : CZelCalScaleDialog(parent, session, std::move(title), target, outputCount),
      family_(uint32_t(target) >> 24) {
  const bool integral = (uint32_t(target) & kSecondMapBit) != 0;
  AddScale(IDC_HORIZONTAL_SCALE, integral ? cfg::kSecondHorizontal : cfg::kSecondVertical);
}

fw::CandidateMasks CZelCalMotDialog::Masks() const { return fw::PidMapScaleMasks(session_.listMasks); }

void CZelCalMotDialog::InitFixedScales() {
  plat::ui::Combo combo(Item(IDC_VERTICAL_SCALE));
  combo.Reset();
  std::string label;
  const bool known = family_ < kDeviationVariables.size() &&
                     session_.ReadLabelText(kDeviationVariables[family_], label);
  combo.Add(plat::text::Widen1252(known ? label : fw::LoadResStringA(IDS_SCALE_NO_DATA)));
  combo.SetCurSel(0);
  combo.Window().Enable(false);
}

}  // namespace tqzcmd
