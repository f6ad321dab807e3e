// What the verb protocol needs of the modal dialog of an edit action: run it, and end it from a
// re-entrant RST. A plug-in's dialog class implements this, or is held by ModalActionDialog.
#pragma once

#include <memory>
#include <utility>

#include "plat/module.h"

namespace fw {

class ActionDialog {
 public:
  virtual ~ActionDialog() = default;
  // Runs the dialog; IDOK or IDCANCEL. On OK the dialog has written what changed into the
  // document (WriteEdited, or its own writes with the action's table-written and reset bits).
  virtual int DoModal() = 0;
  // Ends a running dialog with `result`; the run returns once the handler that is running when
  // this is called has returned. RST ends an open dialog with IDCANCEL.
  virtual void EndDialog(int result) = 0;
};

// An action dialog that holds a dialog of the platform's model (anything with DoModal and
// EndDialog), built in place from the dialog's own arguments.
template <class DialogT, class NamedT = DialogT>
class ModalActionDialog final : public ActionDialog {
 public:
  template <class... Args>
  explicit ModalActionDialog(Args&&... args) : dialog_(std::forward<Args>(args)...) {}

  // While the modal run lasts, `slot` names the dialog (as a NamedT, a base of DialogT): a
  // session's member for the open dialog of one kind of action, through which the verbs that
  // arrive meanwhile reach it. Once the run returns, the slot names what it named before.
  void NameWhileRunning(NamedT*& slot) { slot_ = &slot; }

  int DoModal() override {
    if (!slot_) return dialog_.DoModal();
    NamedT* outer = std::exchange(*slot_, &dialog_);
    const int result = dialog_.DoModal();
    *slot_ = outer;
    return result;
  }
  void EndDialog(int result) override { dialog_.EndDialog(result); }

 private:
  DialogT dialog_;
  NamedT** slot_ = nullptr;
};

// An action dialog owned by the host's main window (none when there is none), built from the
// dialog's other arguments.
template <class DialogT, class... Args>
std::unique_ptr<ActionDialog> MakeModalActionDialog(Args&&... args) {
  return std::make_unique<ModalActionDialog<DialogT>>(plat::App::MainWindow(), std::forward<Args>(args)...);
}

}  // namespace fw
