// The dialog that chooses the vertical and horizontal scale inputs of one map: two lists of the
// variables a user may choose, "NO DATA" first, on a copy of the configuration table whose
// signature it repairs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/scale_combo.h"
#include "plat/ui/dialog.h"
#include "speed_design.h"

namespace speedctl {

class CSpeedSession;

class CZelCalMapDialog : public plat::ui::Dialog {
 public:
  CZelCalMapDialog(const void* parent, CSpeedSession& session, std::u16string title, EditedMap map);

  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CSpeedSession& session_;
  std::u16string title_;
  EditedMap map_;
  std::vector<uint16_t> table_;
  std::vector<std::string> candidates_;
  fw::ScaleCombo vertical_;
  fw::ScaleCombo horizontal_;
};

}  // namespace speedctl
