// The dialog of the DPF regeneration permission: one check box, and a note on what it allows.
// Its OK writes the permission when the box says otherwise.
#pragma once

#include <cstdint>
#include <string>

#include "plat/ui/dialog.h"

namespace tqzrgn {

class CRgnSession;

class CZelCalRgnDialog : public plat::ui::Dialog {
 public:
  CZelCalRgnDialog(const void* owner, CRgnSession& session, std::u16string title, int32_t permission);

  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CRgnSession& session_;
  std::u16string title_;
  int32_t initial_;
};

}  // namespace tqzrgn
