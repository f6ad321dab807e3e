// What the session's verbs reach of a calibration's open dialog: the timer tick of the live
// procedure and the live value of the datum it watches.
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
};

}  // namespace tqzcal
