// The pedal calibration dialog: nothing is forced; the person releases the pedal and records the
// live input, pushes it fully down and records it again, and validates.
#pragma once

#include "pot_dialog.h"

namespace tqzcal {

class CZelCalPedDialog final : public CPotDialog {
 public:
  CZelCalPedDialog(const void* parent, CCalSession& session, std::u16string title, int32_t itemIndex);

  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void OnRecordMini();
  void OnRecordMaxi();
};

}  // namespace tqzcal
