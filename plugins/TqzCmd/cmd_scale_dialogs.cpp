#include "cmd_scale_dialogs.h"

#include "cmd_ids.h"
#include "cmd_session.h"
#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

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

void CZelCalScaleDialog::AddScale(int32_t comboId, std::size_t lowWord) {
  fw::ScaleComboRules rules;
  rules.restricted = Masks().restricted;
  rules.mayChangeRestricted = session_.fullAccess != 0;
  const std::string noData = fw::LoadResStringA(IDS_SCALE_NO_DATA);
  rules.texts = {noData, noData};
  rules.selectLastEqual = true;
  Scale& s = scales_.emplace_back(Scale{fw::ScaleCombo(*this, session_, candidates_, comboId, rules), lowWord});
  int32_t stored = -1;
  if (lowWord + 1 < work_.size()) stored = int32_t((uint32_t(work_[lowWord + 1]) << 16) | work_[lowWord]);
  s.combo.SetStored(stored);
}

bool CZelCalScaleDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  fw::CollectScaleCandidates(session_, Masks(), session_.fullAccess != 0, candidates_);
  for (Scale& s : scales_) {
    s.combo.Fill();
    s.combo.Listen();
  }
  InitFixedScales();
  return true;
}

void CZelCalScaleDialog::OnOK() {
  Dialog::OnOK();
  for (const Scale& s : scales_) {
    if (s.lowWord + 1 >= work_.size()) continue;
    const fw::VariableIdWords w = fw::StoreVariableId(s.combo.id);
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
