// The dialog that chooses the vertical and horizontal scale inputs of one entry's minimum or
// maximum speed limit map, on a working copy of the entry's configuration table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/scale_combo.h"
#include "plat/ui/dialog.h"
#include "vit_entry.h"

namespace tqzvit {

class CVitSession;

class CZelCalMapDialog : public plat::ui::Dialog {
 public:
  CZelCalMapDialog(const void* owner, CVitSession& session, std::u16string title, int32_t entry, LimitMap map);

  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CVitSession& session_;
  std::u16string title_;
  LimitMap map_;
  std::vector<uint16_t> workTable_;
  std::vector<std::string> candidates_;
  fw::ScaleCombo vertical_;
  fw::ScaleCombo horizontal_;
};

}  // namespace tqzvit
