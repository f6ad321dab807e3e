// The driving wheels dialog: the source of the driving wheels' speed and that of the non-driving
// wheels' speed, one radio group each. Sources whose measurement is not configured cannot be
// chosen, a choice clears the sources of the other group that read the same wheels, and OK has
// the session write the new mask. The dialog scrolls when the screen is too short for it.
#pragma once

#include <cstdint>
#include <string>

#include "fw/scrollable_dialog.h"

namespace tqzwhl {

class CWhlSession;

class CZelCalWhlDialog : public fw::ScrollableDialog {
 public:
  // The dialog starts from `mask` only when the session's last check passed; otherwise from no
  // source at all.
  CZelCalWhlDialog(const void* parent, CWhlSession& session, std::u16string title, int32_t mask, int32_t front,
                   int32_t rear, int32_t vehicleSpeed);

  bool OnInitDialog() override;
  void OnOK() override;

  CWhlSession* session;
  std::u16string title;
  int32_t workingMask = 0;
  int32_t frontMeasured = 0;
  int32_t rearMeasured = 0;
  int32_t vehicleSpeedMeasured = 0;

 private:
  void Choose(int32_t mask);
  void UpdateRadios();
};

}  // namespace tqzwhl
