// The dialog that chooses the scale inputs of one of the six intervention maps: a vertical and a
// horizontal combo of candidate variables. Maps 1 and 2 store only their vertical input; their
// horizontal combo shows the gear-position input, disabled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/scale_combo.h"
#include "plat/ui/dialog.h"

namespace tqzgea {

class CGeaSession;

class CZelCalMapDialog : public plat::ui::Dialog {
 public:
  // On a copy of the session's gearbox table, for its map `mapIndex` (0..5).
  CZelCalMapDialog(const void* owner, CGeaSession& session, std::u16string title, int32_t mapIndex);

  bool OnInitDialog() override;
  void OnOK() override;

 private:
  // The map stores its horizontal input (maps 3 to 6).
  bool StoresHorizontal() const;

  CGeaSession& session_;
  std::u16string title_;
  std::vector<uint16_t> workTable_;
  int32_t mapIndex_;
  std::vector<std::string> candidates_;
  fw::ScaleCombo vertical_;
  fw::ScaleCombo horizontal_;
};

}  // namespace tqzgea
