// What the session's verbs reach of a calibration's open dialog: the timer tick of the live
// procedure, the live value of the datum it watches, and the end of a procedure cut short.
#pragma once

#include <cstdint>

namespace tqzcal {

class CCalDialog {
 public:
  virtual ~CCalDialog() = default;
  // A TIMSETCAL tick of the calibration's action; the dialog reads the machine clock itself.
  virtual void TimerStep() = 0;
  // A value of the watched datum, notified by the calibration's VALSET verb.
  virtual void ShowLiveValue(int32_t value) = 0;
  // A running procedure stops where it stands: nothing more is forced on the machine.
  virtual void StopRun() {}
  // The actuator that a stopped procedure left driven is given back to the machine, once.
  virtual void ReleaseActuator() {}
  // The host's reset of a modeless dialog's action: what the dialog still holds on the machine is
  // given back, then its window goes.
  virtual void Dismiss() {}
  // The procedure ends before its own completion (the dialog or the action ends, the machine is
  // lost).
  void CutShort() {
    StopRun();
    ReleaseActuator();
  }
};

}  // namespace tqzcal
