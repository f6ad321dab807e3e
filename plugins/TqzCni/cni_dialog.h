// The selection dialog of the selection action: its one button loads a pack file, which replaces
// the document's pack table when it is sound. Neither OK nor the Enter key closes it: a loaded
// pack or Cancel does.
#pragma once

#include <string>

#include "fw/action_dialog.h"
#include "plat/ui/dialog.h"

namespace tqzcni {

class CCniSession;

class CZelCalCniDialog : public plat::ui::Dialog, public fw::ActionDialog {
 public:
  CZelCalCniDialog(CCniSession& session, std::u16string title);

  int DoModal() override { return plat::ui::Dialog::DoModal(); }
  void EndDialog(int result) override { plat::ui::Dialog::EndDialog(result); }

  bool OnInitDialog() override;
  void OnOK() override {}

  // The button "Injectors selection".
  void LoadPackFile();

 private:
  // A refusal of the load, shown with the string's own text; the dialog stays open.
  void Refuse(int32_t messageId);

  CCniSession& session_;
  std::u16string title_;
};

}  // namespace tqzcni
