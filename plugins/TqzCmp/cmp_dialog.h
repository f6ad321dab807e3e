// The editor of one command's pilot map scale inputs, on a working copy of the command's
// configuration table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/scale_combo.h"
#include "plat/ui/dialog.h"

namespace tqzcmp {

class CCmpSession;

class CZelCalMapDialog : public plat::ui::Dialog {
 public:
  CZelCalMapDialog(const void* owner, CCmpSession& session, std::u16string title, int32_t command);

  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CCmpSession& session_;
  std::u16string title_;
  std::vector<uint16_t> table_;
  std::vector<std::string> candidates_;
  fw::ScaleCombo vertical_;
  fw::ScaleCombo horizontal_;
};

}  // namespace tqzcmp
