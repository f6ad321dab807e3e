#include "cmd_revcounter_dialog.h"

#include <algorithm>

#include "cmd_ids.h"
#include "cmd_session.h"
#include "cmd_types.h"
#include "fw/messages.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

namespace tqzcmd {
namespace {

// Push-Pull chosen and the imposed bits: what the rev-counter keeps of the output's modes.
constexpr uint32_t kRevCounterModes = 0x8C00;

}  // namespace

CZelCalCtoDialog::CZelCalCtoDialog(const void* parent, CCmdSession& session, std::u16string title, int32_t output,
                                   std::size_t outputCount)
    : Dialog(IDD_REV_COUNTER, parent),
      session_(session),
      title_(std::move(title)),
      output_(output),
      outputCount_(outputCount) {
  const auto i = std::size_t(output);
  if (output >= 0 && i < session.capabilities.size()) capability_ = session.capabilities[i];
  if (output >= 0 && i < session.configs.size()) work_ = session.configs[i];
  // Every word the dialog sets exists, whatever the copy held.
  if (work_.size() < cfg::kWords) work_.resize(cfg::kWords, 0);
}

void CZelCalCtoDialog::DoDataExchange(plat::ui::DX& dx) {
  Dialog::DoDataExchange(dx);
  dx.ComboText(IDC_PULSE_COMBO, comboText_);
}

bool CZelCalCtoDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  const uint32_t twin = capability_.twinIndex;
  if (twin < outputCount_ && twin < session_.configs.size() && session_.GetCommandState(twin) == fw::CHECK_OK &&
      session_.CommandAttribute(ATTR_TWIN_KIND, NumberOf(session_.configs[twin])) != 0) {
    plat::ui::MessageBox(nullptr, title_ + u"\n" + fw::LoadResString(IDS_TWIN_FORBIDS_REV_COUNTER),
                         plat::ui::Icon::Error, plat::ui::Buttons::Ok);
    EndDialog(plat::ui::IDCANCEL);
    return true;
  }
  SetWindowText(title_);
  std::string label;
  Item(IDC_REV_COUNTER_GROUP)
      .SetText(session_.ReadLabelText(fw::GetNameAt(session_.configNames, output_), label)
                   ? plat::text::Widen1252(label)
                   : fw::LoadResString(IDS_OUTPUT_TITLE));
  work_[cfg::kNumber] = kRevCounterNumber;
  min_ = session_.CommandAttribute(ATTR_PARAMETER_LOW, kRevCounterNumber);
  max_ = session_.CommandAttribute(ATTR_PARAMETER_HIGH, kRevCounterNumber);
  if (min_ <= max_) work_[cfg::kParameter] = uint16_t(std::clamp(int32_t(work_[cfg::kParameter]), min_, max_));
  Item(IDC_NOTE_TEXT)
      .SetText(fw::LoadResString(session_.CommandAttribute(ATTR_USAGE_NOTE, kRevCounterNumber)));
  FillPulseCombo();
  GotoControl(IDC_PULSE_COMBO);
  return false;
}

void CZelCalCtoDialog::FillPulseCombo() {
  plat::ui::Combo combo(Item(IDC_PULSE_COMBO));
  combo.Reset();
  int32_t chosen = 0;
  for (int32_t v = min_; v <= max_; ++v) {
    const int32_t row = combo.Add(plat::text::Widen1252(plat::text::FormatA("%.2u", unsigned(v))));
    if (v == work_[cfg::kParameter]) chosen = row;
  }
  combo.SetCurSel(chosen);
}

void CZelCalCtoDialog::OnOK() {
  if (!UpdateData(true)) return;
  EndDialog(plat::ui::IDOK);
  int32_t pulses = 0;
  // An empty pulse list (bounds the wrong way round) stores the lower bound.
  if (!plat::text::ParseIntEx(comboText_, pulses)) pulses = min_;
  work_[cfg::kParameter] = uint16_t(pulses);
  std::copy(cfg::kSignature.begin(), cfg::kSignature.end(), work_.begin() + 1);
  work_[cfg::kMode] = uint16_t(capability_.modeMask & kRevCounterModes);
  ClearAllScaleInputs(work_);
  if (!(work_[cfg::kMode] & kModePeakHoldImposed)) {
    work_[cfg::kPeakHoldFirst] = work_[cfg::kPeakHoldSecond] = work_[cfg::kPeakHoldThird] = 0;
  }
  session_.WriteEditedConfigs({work_}, session_.EditSelection({output_}));
}

}  // namespace tqzcmd
