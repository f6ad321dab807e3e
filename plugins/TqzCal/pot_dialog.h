// What the dialogs of the potentiometer calibrations share: the working copy of the item's
// calibration table, the kind of its input and how its values are shown, the check of the span
// between the two ends with its three boxes, the two ends written as the map's input points, and
// the actuator driven by a procedure released when the procedure is cut short.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "cal_calibrations.h"
#include "cal_dialog.h"
#include "fw/color_static.h"
#include "plat/ui/dialog.h"

namespace tqzcal {

class CCalSession;

// The three value fields of a dialog: the live input, the minimum end and the maximum end.
struct PotFields {
  int32_t live;
  int32_t minimum;
  int32_t maximum;
};

// The table a dialog starts from when the item's own cannot serve: a 1x2 map whose input points
// 0 and 5000 give 0 and 1000.
inline const std::vector<uint16_t>& DefaultPotTable() {
  static const std::vector<uint16_t> table{28, 1, 2, 0, 0, 0, 0, 0, 1000, 0, 0, 5000, 0, 1000};
  return table;
}

// The command of a ramp that leaves `from` and covers the distance to `to` in `rampMs`
// milliseconds, then holds `to`.
constexpr int64_t RampedCommand(int64_t from, int64_t to, uint32_t elapsed, uint32_t rampMs) {
  const int64_t moved = from + (to - from) * int64_t(elapsed) / int64_t(rampMs);
  return to >= from ? std::min(moved, to) : std::max(moved, to);
}

class CPotDialog : public plat::ui::Dialog, public CCalDialog {
 public:
  ~CPotDialog() override;

  void ShowLiveValue(int32_t value) override;
  void TimerStep() override {}
  void StopRun() override;
  void ReleaseActuator() override;

 protected:
  CPotDialog(int32_t templateId, const void* parent, CCalSession& session, CalId calibration, std::u16string title,
             int32_t itemIndex, PotFields fields);

  // The samples of the live input at one end: their sum and how many.
  struct Samples {
    int64_t sum = 0;
    int32_t count = 0;
    void Start(int32_t value) {
      sum = value;
      count = 1;
    }
    void Add(int32_t value) {
      sum += value;
      ++count;
    }
    int32_t Average() const { return int32_t(sum / count); }
  };

  // The title and the three colour fields; the dialog then sets its own texts and focus.
  bool OnInitDialog() override;
  void PostNcDestroy() override;
  // Cancel cuts a running procedure short.
  void OnCancel() override;

  // A value as the item's input shows it: the host's text of its conversion datum, a duty cycle
  // as a fraction of 1, else at least four digits.
  std::u16string ValueText(int32_t value);
  void ShowValue(int32_t field, int32_t value);
  // The OK check of the two ends: a missing end, or a span too small for the input, refuses with
  // its box (the dialog stays open); a small span on a special input is taken after its box.
  // True with the span when the ends may be stored.
  bool SpanAccepted(int64_t& span);
  // Words 10 to 13 from the two ends, each point moved `margin` inwards, the minimum end mapped
  // to 0 and the maximum end to 1000; then the table goes to the action and the dialog closes.
  void StoreEnds(int64_t margin);
  // One value of the procedure written to the calibration's force datum and transmitted; a
  // failure has ended the action, and the procedure stops and releases the actuator.
  bool Force(int32_t value);
  // Whether the procedure may drive the machine now: its action runs and has not ended.
  bool MayForce() const;
  // The opening of a procedure's tick: false when no procedure runs or it may not drive the
  // machine, before the clock is read or after (its box may have let the procedure stop).
  // Otherwise `now` is the machine clock (0 when it cannot be read, which ends the current wait
  // at once) and `elapsed` the time since `stepStart`, modulo 2^32 as the clock wraps.
  bool TickClock(uint32_t& now, uint32_t& elapsed);

  CCalSession* session;
  const Calibration* calibration;
  std::u16string title;
  std::vector<uint16_t> table;
  int32_t itemIndex;
  int32_t liveValue = -1;
  int32_t minTension = -1;
  int32_t maxTension = -1;
  // The kind of the item's input.
  int32_t hostTextKind = 0;   // its values are shown as the host formats its conversion datum
  int32_t dutyCycleKind = 0;
  int32_t frequencyKind = 0;
  int32_t fullScaleKind = 0;
  int32_t specialKind = 0;    // any of the four
  // The state of a live procedure, 0 when none runs.
  int32_t step = 0;
  uint32_t stepStart = 0;
  Samples minSamples;
  Samples maxSamples;

 private:
  PotFields fields_;
  // A procedure was stopped while it drove the actuator: the release is still to be sent.
  bool releaseOwed_ = false;
  fw::CColorStatic valueStatic;
  fw::CColorStatic minStatic;
  fw::CColorStatic maxStatic;
};

}  // namespace tqzcal
