#include "cmd_scale_dialogs.h"

#include "cmd_ids.h"
#include "cmd_session.h"
#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "fw/scale_combo.h"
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
    FillScaleCombo(scales_[k]);
    fw::BindScaleCombo(*this, scales_[k].comboId, scales_[k].combo, [this, k](int32_t) { OnSelected(scales_[k]); });
  }
  InitFixedScales();
  return true;
}

void CZelCalScaleDialog::FillScaleCombo(Scale& scale) {
  plat::ui::Combo combo(Item(scale.comboId));
  std::string name;
  if (!session_.GetDataNameById(scale.id, name)) name.clear();
  scale.combo = fw::FillScaleCombo(session_, combo, name, candidates_, Masks().restricted, session_.fullAccess != 0,
                                   {NoDataText(), NoDataText()});
}

void CZelCalScaleDialog::OnSelected(Scale& scale) {
  if (scale.combo.locked) return;  // the single row keeps the current variable
  const int32_t row = scale.combo.row;
  scale.name = row >= 1 && std::size_t(row) <= candidates_.size() ? candidates_[std::size_t(row - 1)] : NoDataText();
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
