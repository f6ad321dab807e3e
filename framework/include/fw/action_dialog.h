// What the verb protocol needs of the modal dialog of an edit action: run it, and end it from a
// re-entrant RST. A plug-in's dialog class (or an adapter over it) implements this.
#pragma once

namespace fw {

class ActionDialog {
 public:
  virtual ~ActionDialog() = default;
  // Runs the dialog; IDOK or IDCANCEL. On OK the dialog has written what changed into the
  // document and set the action's table-written (and reset-needed) bits.
  virtual int DoModal() = 0;
  // Ends a running dialog with `result`; the run returns once the handler that is running when
  // this is called has returned. RST ends an open dialog with IDCANCEL.
  virtual void EndDialog(int result) = 0;
};

}  // namespace fw
