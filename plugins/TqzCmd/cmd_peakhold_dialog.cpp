#include "cmd_peakhold_dialog.h"

#include <algorithm>

#include "cmd_config.h"
#include "cmd_ids.h"
#include "fw/messages.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

namespace tqzcmd {
namespace {

std::u16string Amperes(uint32_t milliamperes, int32_t noneId) {
  if (milliamperes == 0) return fw::LoadResString(noneId);
  return plat::text::FormatW("%u.%03u", unsigned(milliamperes / 1000), unsigned(milliamperes % 1000));
}

}  // namespace

CZelPeakHoldDialog::CZelPeakHoldDialog(PeakHoldParameters& parameters, const void* parent, std::u16string title)
    : Dialog(IDD_PEAK_HOLD, parent),
      parameters_(parameters),
      title_(std::move(title)),
      highestDuration_(parameters[0]),
      lowestDuration_(parameters[1]),
      highestPeak_(parameters[2]),
      highestHold_(parameters[3]),
      lowestCurrent_(parameters[4]),
      step_(parameters[5]),
      duration_(parameters[6]),
      peak_(parameters[7]),
      hold_(parameters[8]) {}

bool CZelPeakHoldDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  durationText_.SubclassDlgItem(IDC_DURATION_TEXT, *this);
  peakText_.SubclassDlgItem(IDC_PEAK_TEXT, *this);
  holdText_.SubclassDlgItem(IDC_HOLD_TEXT, *this);
  const bool switches = (peak_ & kPeakSwitchesFlag) != 0;
  plat::ui::Button(Item(IDC_PEAK_SWITCHES)).SetCheck(switches ? 1 : 0);
  plat::ui::Button(Item(IDC_PEAK_REGULATED)).SetCheck(switches ? 0 : 1);
  peak_ &= ~kPeakSwitchesFlag;
  ClampValues();
  ShowDuration(duration_);
  ShowPeakCurrent(peak_);
  ShowHoldCurrent(hold_);

  using Self = CZelPeakHoldDialog;
  struct SpinRule {
    int32_t id;
    uint32_t* value;
    uint32_t change;
    void (Self::*show)(uint32_t);
  };
  const SpinRule rules[] = {
      {IDC_DURATION_BY_100, &duration_, 100, &Self::ShowDuration},
      {IDC_DURATION_BY_10, &duration_, 10, &Self::ShowDuration},
      {IDC_DURATION_BY_1, &duration_, 1, &Self::ShowDuration},
      {IDC_PEAK_SPIN, &peak_, step_, &Self::ShowPeakCurrent},
      {IDC_HOLD_SPIN, &hold_, step_, &Self::ShowHoldCurrent},
  };
  for (const SpinRule& r : rules) {
    // A negative delta raises the value, a positive one lowers it, never below 0.
    On(r.id, plat::ui::UDN_DELTAPOS, [this, r](plat::ui::Notify& n) {
      if (n.delta < 0) *r.value += r.change;
      else if (n.delta > 0) *r.value = *r.value > r.change ? *r.value - r.change : 0;
      ClampValues();
      (this->*r.show)(*r.value);
      return 0;
    });
  }
  return true;
}

void CZelPeakHoldDialog::ClampValues() {
  duration_ = std::max(lowestDuration_, std::min(duration_, highestDuration_));
  peak_ = ClampCurrentToStep(peak_, lowestCurrent_, highestPeak_, step_);
  hold_ = ClampCurrentToStep(hold_, lowestCurrent_, highestHold_, step_);
}

void CZelPeakHoldDialog::ShowDuration(uint32_t value) {
  Item(IDC_DURATION_TEXT)
      .SetText(value == 0 ? fw::LoadResString(IDS_NO_PEAK) : plat::text::FormatW("%u", unsigned(value)));
}

void CZelPeakHoldDialog::ShowPeakCurrent(uint32_t value) {
  Item(IDC_PEAK_TEXT).SetText(Amperes(value, IDS_NO_PEAK_REGULATION));
}

void CZelPeakHoldDialog::ShowHoldCurrent(uint32_t value) {
  Item(IDC_HOLD_TEXT).SetText(Amperes(value, IDS_NO_HOLD_REGULATION));
}

void CZelPeakHoldDialog::OnOK() {
  Dialog::OnOK();
  uint32_t peak = peak_;
  if (plat::ui::Button(Item(IDC_PEAK_SWITCHES)).GetCheck() == 1) peak |= kPeakSwitchesFlag;
  parameters_[6] = uint16_t(duration_);
  parameters_[7] = uint16_t(peak);
  parameters_[8] = uint16_t(hold_);
}

void CZelPeakHoldDialog::PostNcDestroy() {
  durationText_.UnsubclassWindow();
  peakText_.UnsubclassWindow();
  holdText_.UnsubclassWindow();
  Dialog::PostNcDestroy();
}

}  // namespace tqzcmd
