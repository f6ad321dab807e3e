// What the session's verbs reach of a calibration's open dialog: the timer tick of the live
// procedure and the live value of the datum it watches.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "fw/action_dialog.h"

namespace tqzcal {

class CCalDialog {
 public:
  virtual ~CCalDialog() = default;
  // A TIMSETCAL tick of the calibration's action; the dialog reads the machine clock itself.
  virtual void TimerStep() = 0;
  // A value of the watched datum, notified by the calibration's VALSET verb.
  virtual void ShowLiveValue(int32_t value) = 0;
};

// The modal run of a calibration's dialog for the framework's action flow: while it lasts, the
// session's member for that calibration's dialog names it (and what it named before once more
// when the run returns).
template <class DialogT>
class CalDialogRun final : public fw::ActionDialog {
 public:
  template <class... Args>
  explicit CalDialogRun(CCalDialog*& member, Args&&... args) : member_(member), dialog_(std::forward<Args>(args)...) {}

  int DoModal() override {
    CCalDialog* outer = std::exchange(member_, &dialog_);
    const int result = dialog_.DoModal();
    member_ = outer;
    return result;
  }
  void EndDialog(int result) override { dialog_.EndDialog(result); }

 private:
  CCalDialog*& member_;
  DialogT dialog_;
};

}  // namespace tqzcal
