// The OK of the command settings dialog: the edited output's numbers, modes and scale inputs
// settled, its twin brought in line with it, and both handed to the session's write; and the
// nested Peak and Hold dialog.
#include "cmd_ids.h"
#include "cmd_peakhold_dialog.h"
#include "cmd_session.h"
#include "cmd_settings_dialog.h"
#include "cmd_types.h"
#include "fw/messages.h"
#include "plat/module.h"
#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"

namespace tqzcmd {

void CZelCalAffDialog::OnOK() {
  if (validate_) {
    if (!UpdateData(true)) return;
    if (parameter_ < min_ || parameter_ > max_) {
      plat::ui::MessageBox(GetWnd(), fw::LoadResString(IDS_VALUE_EDITION_ERROR), plat::ui::Icon::Error,
                           plat::ui::Buttons::Ok);
      GotoControl(IDC_PARAMETER);
      return;
    }
  }
  SettleNumbers();
  SettleModes();
  SettleTwin();
  if (TwinPresent()) {
    // The session writes the copies in increasing output order.
    const auto i = uint32_t(output_);
    session_.WriteEditedConfigs(i < twinIndex_ ? std::vector<CommandConfig>{work_, twin_}
                                               : std::vector<CommandConfig>{twin_, work_},
                                session_.EditSelection({output_, int32_t(twinIndex_)}));
  } else {
    session_.WriteEditedConfigs({work_}, session_.EditSelection({output_}));
  }
  EndDialog(plat::ui::IDOK);
}

void CZelCalAffDialog::SettleNumbers() {
  if (negativeHalf_) {
    work_[cfg::kParameter] = Number() == kNotUsedCommand ? uint16_t(parameter_) : twin_[cfg::kParameter];
    return;
  }
  const int32_t kind = KindOf(Number());
  if (kind == 2 || kind == 3) {
    // The asynchronous pair is stored with its positive number here and its partner on the twin.
    Number() = PartnerOf(Number());
    if (TwinPresent()) twin_[cfg::kNumber] = PartnerOf(Number());
  } else if (kind == 1 && TwinPresent()) {
    twin_[cfg::kNumber] = kNotUsedCommand;
  }
  work_[cfg::kParameter] = uint16_t(parameter_);
}

void CZelCalAffDialog::SettleModes() {
  const uint32_t R = capability_.modeMask;
  Mode() = uint16_t(R & (kModePushPullImposed | kModePeakHoldImposed));
  if (Number() == kNotUsedCommand) {
    const bool imposed = (Mode() & kModePeakHoldImposed) != 0;
    work_[cfg::kPeakHoldFirst] = imposed ? uint16_t(bounds_.firstHighest) : uint16_t(0);
    work_[cfg::kPeakHoldSecond] = work_[cfg::kPeakHoldThird] = imposed ? uint16_t(bounds_.lowest) : uint16_t(0);
  } else {
    if ((R & kModePushPullChosen) && Checked(IDC_PUSH_PULL)) Mode() |= kModePushPullChosen;
    if ((R & kModePeakHoldChosen) && Checked(IDC_PEAK_HOLD)) Mode() |= kModePeakHoldChosen;
  }
  // A hidden inversion box belongs to an earlier number: it does not count.
  if (!negativeHalf_ && Number() >= 0x1000 && Item(IDC_INVERSION).IsVisible() && Checked(IDC_INVERSION))
    Mode() |= kModeInverted;
  const uint32_t a12 = uint32_t(Attribute(ATTR_MAP_BITS, Number()));
  if (!(a12 & kMapBitsPilotInputs)) ClearScaleInputs(work_, {cfg::kPilotVertical, cfg::kPilotHorizontal});
  if (!(a12 & kMapBitsSecondInputs)) ClearScaleInputs(work_, {cfg::kSecondVertical, cfg::kSecondHorizontal});
}

void CZelCalAffDialog::SettleTwin() {
  if (!TwinPresent() || negativeHalf_) return;
  const uint32_t T = twinCapability_.modeMask;
  uint16_t& twinNumber = twin_[cfg::kNumber];
  uint16_t& twinMode = twin_[cfg::kMode];
  if (KindOf(Number()) == 1) {
    if (twinNumber != PartnerOf(Number())) twinNumber = kNotUsedCommand;
    twinMode = uint16_t(T & (kModePushPullImposed | kModePeakHoldImposed));
    if (twinNumber != kNotUsedCommand) twinMode |= uint16_t(Mode() & (kModePushPullChosen | kModePeakHoldChosen));
    ClearAllScaleInputs(twin_);
    twin_[cfg::kParameter] = twinNumber == kNotUsedCommand ? uint16_t(0) : work_[cfg::kParameter];
    for (std::size_t w : {cfg::kPeakHoldFirst, cfg::kPeakHoldSecond, cfg::kPeakHoldThird}) twin_[w] = work_[w];
    return;
  }
  const int32_t twinKind = KindOf(twinNumber);
  if (twinKind != 2 && twinKind != 3) return;
  // The twin was this output's asynchronous half: released, it is no longer used.
  twinNumber = kNotUsedCommand;
  twinMode = uint16_t(T & (kModePushPullImposed | kModePeakHoldImposed));
  ClearAllScaleInputs(twin_);
  twin_[cfg::kParameter] = 0;
  const bool imposed = (twinMode & kModePeakHoldImposed) != 0;
  twin_[cfg::kPeakHoldFirst] = imposed ? uint16_t(bounds_.firstHighest) : uint16_t(0);
  twin_[cfg::kPeakHoldSecond] = twin_[cfg::kPeakHoldThird] = imposed ? uint16_t(bounds_.lowest) : uint16_t(0);
}

void CZelCalAffDialog::OnPeakHoldTuning() {
  PeakHoldParameters p{uint16_t(bounds_.firstHighest), uint16_t(bounds_.firstLowest), uint16_t(bounds_.secondHighest),
                       uint16_t(bounds_.thirdHighest), uint16_t(bounds_.lowest),       uint16_t(bounds_.step),
                       work_[cfg::kPeakHoldFirst],     work_[cfg::kPeakHoldSecond],    work_[cfg::kPeakHoldThird]};
  CZelPeakHoldDialog dialog(p, plat::App::MainWindow(),
                            fw::LoadResString(IDS_PEAK_HOLD_TITLE) + u" " + session_.GetMachineName());
  if (dialog.DoModal() != plat::ui::IDOK) return;
  work_[cfg::kPeakHoldFirst] = p[6];
  work_[cfg::kPeakHoldSecond] = p[7];
  work_[cfg::kPeakHoldThird] = p[8];
}

}  // namespace tqzcmd
