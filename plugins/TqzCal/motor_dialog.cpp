#include "motor_dialog.h"

#include "cal_ids.h"
#include "cal_session.h"
#include "fw/messages.h"
#include "plat/ui/msgbox.h"

namespace tqzcal {
namespace {

// The steps of the procedure.
constexpr int32_t kStart = 1;
constexpr int32_t kSettleHigh = 2;
constexpr int32_t kAverageHigh = 4;
constexpr int32_t kSettleLow = 8;
constexpr int32_t kAverageLow = 0x10;

// The commands: the two ends of the direct shape, the middle the ramps start from, and their ends.
constexpr int32_t kDirectHigh = 0x6000;
constexpr int32_t kDirectLow = 0x2000;
constexpr int64_t kMiddle = 0x4000;
constexpr int64_t kRampHigh = 0x8000;
constexpr int64_t kRampLow = 0;
// A ramp covers the distance from the middle to its end in this many milliseconds, then holds.
constexpr uint32_t kRampMs = 1000;

constexpr uint32_t kDirectSettleMs = 3000;
constexpr uint32_t kRampedSettleMs = 2000;
constexpr uint32_t kAverageMs = 500;

}  // namespace

CMotorDialog::CMotorDialog(const void* parent, CCalSession& session_, std::u16string title_, int32_t itemIndex_,
                           CalId calibration_, ForceShape shape, int32_t helpId)
    : CPotDialog(IDD_MOTOR, parent, session_, calibration_, std::move(title_), itemIndex_,
                 {IDC_MOTOR_LIVE, IDC_MOTOR_MINIMUM, IDC_MOTOR_MAXIMUM}),
      shape_(shape),
      helpId_(helpId) {}

CZelCalEgrDialog::CZelCalEgrDialog(const void* parent, CCalSession& s, std::u16string t, int32_t item)
    : CMotorDialog(parent, s, std::move(t), item, CalId::EGR, ForceShape::Direct, IDS_EGR_HELP) {}
CZelCalPapDialog::CZelCalPapDialog(const void* parent, CCalSession& s, std::u16string t, int32_t item)
    : CMotorDialog(parent, s, std::move(t), item, CalId::PAP, ForceShape::Ramped, IDS_THROTTLE_HELP) {}
CZelCalPe0Dialog::CZelCalPe0Dialog(const void* parent, CCalSession& s, std::u16string t, int32_t item)
    : CMotorDialog(parent, s, std::move(t), item, CalId::PE0, ForceShape::Ramped, IDS_MOTOR_HELP) {}
CZelCalPe1Dialog::CZelCalPe1Dialog(const void* parent, CCalSession& s, std::u16string t, int32_t item)
    : CMotorDialog(parent, s, std::move(t), item, CalId::PE1, ForceShape::Ramped, IDS_MOTOR_HELP) {}

bool CMotorDialog::OnInitDialog() {
  CPotDialog::OnInitDialog();
  Item(IDC_MOTOR_HELP).SetText(fw::LoadResString(helpId_));
  OnClicked(IDC_RUN_CALIBRATION, [this] { OnRun(); });
  GotoControl(IDC_RUN_CALIBRATION);
  return false;
}

void CMotorDialog::OnRun() {
  // Pressed again during a run, the run starts over; the last averages stay until replaced.
  step = kStart;
  Item(IDC_MOTOR_MINIMUM).SetText(u"");
  Item(IDC_MOTOR_MAXIMUM).SetText(u"");
}

bool CMotorDialog::Settled(uint32_t elapsed, int64_t target) {
  if (shape_ == ForceShape::Direct) return elapsed >= kDirectSettleMs;
  if (target != command) {
    command = int32_t(target);
    if (!Force(command)) return false;
  }
  return elapsed >= kRampedSettleMs;
}

void CMotorDialog::TimerStep() {
  uint32_t now = 0;
  uint32_t elapsed = 0;
  if (!TickClock(now, elapsed)) return;
  switch (step) {
    case kStart: {
      stepStart = now;
      const int32_t first = shape_ == ForceShape::Direct ? kDirectHigh : int32_t(kMiddle);
      command = int32_t(kMiddle);
      if (Force(first)) step = kSettleHigh;
      return;
    }
    case kSettleHigh:
      if (!Settled(elapsed, RampedCommand(kMiddle, kRampHigh, elapsed, kRampMs))) return;
      stepStart = now;
      maxSamples.Start(liveValue);
      step = kAverageHigh;
      return;
    case kAverageHigh:
      if (elapsed < kAverageMs) {
        maxSamples.Add(liveValue);
        return;
      }
      stepStart = now;
      step = kSettleLow;
      maxTension = maxSamples.Average();
      ShowValue(IDC_MOTOR_MAXIMUM, maxTension);
      // The ramps start again from the middle.
      command = int32_t(kMiddle);
      Force(shape_ == ForceShape::Direct ? kDirectLow : command);
      return;
    case kSettleLow:
      if (!Settled(elapsed, RampedCommand(kMiddle, kRampLow, elapsed, kRampMs))) return;
      stepStart = now;
      minSamples.Start(liveValue);
      step = kAverageLow;
      return;
    case kAverageLow:
      if (elapsed < kAverageMs) {
        minSamples.Add(liveValue);
        return;
      }
      stepStart = now;
      step = 0;
      minTension = minSamples.Average();
      // The run is complete: the actuator goes back to the machine (a failure has ended the
      // action; there is nothing more to release).
      Force(kActuatorRelease);
      ShowValue(IDC_MOTOR_MINIMUM, minTension);
      GotoControl(plat::ui::IDOK);
      return;
    default:
      return;
  }
}

void CMotorDialog::OnOK() {
  // A run still going stops and gives the actuator back before its values are judged.
  CutShort();
  int64_t span = 0;
  if (!SpanAccepted(span)) return;
  // A calculated input's values are the host's own; the others move inwards by a hundredth.
  StoreEnds(hostTextKind ? 0 : span / 100);
}

}  // namespace tqzcal
