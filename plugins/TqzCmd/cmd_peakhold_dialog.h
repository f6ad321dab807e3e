// The dialog that sets an output's three Peak and Hold values (peak duration, peak current with
// its type of regulation, hold current) with spin buttons, each kept within the descriptor's
// bounds. It writes only into the list of values it was given.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "fw/color_static.h"
#include "plat/ui/dialog.h"

namespace tqzcmd {

// The bounds B4 to B9 of the descriptor (highest and lowest duration, highest peak current,
// highest hold current, lowest current, current step), then configuration words 17 to 19.
using PeakHoldParameters = std::array<uint16_t, 9>;

class CZelPeakHoldDialog : public plat::ui::Dialog {
 public:
  CZelPeakHoldDialog(PeakHoldParameters& parameters, const void* parent, std::u16string title);

  bool OnInitDialog() override;
  void OnOK() override;
  void PostNcDestroy() override;

 private:
  void ShowDuration(uint32_t value);
  void ShowPeakCurrent(uint32_t value);
  void ShowHoldCurrent(uint32_t value);
  // Each value within its bounds, the currents on multiples of the step.
  void ClampValues();

  PeakHoldParameters& parameters_;
  std::u16string title_;
  fw::CColorStatic durationText_, peakText_, holdText_;
  uint32_t highestDuration_, lowestDuration_, highestPeak_, highestHold_, lowestCurrent_, step_;
  uint32_t duration_, peak_, hold_;
};

}  // namespace tqzcmd
