#include "vgt_dialog.h"

#include <algorithm>

#include "cal_ids.h"
#include "cal_session.h"
#include "fw/messages.h"
#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"

namespace tqzcal {
namespace {

// The states of the step machine.
constexpr int32_t VGT_IDLE = 0;
constexpr int32_t VGT_START = 1;
constexpr int32_t VGT_MIDDLE = 2;
constexpr int32_t VGT_DRIVE_HIGH = 4;
constexpr int32_t VGT_AVERAGE_HIGH = 8;
constexpr int32_t VGT_RECOVER_HIGH = 0x10;
constexpr int32_t VGT_PAUSE = 0x20;
constexpr int32_t VGT_DRIVE_LOW = 0x40;
constexpr int32_t VGT_AVERAGE_LOW = 0x80;
constexpr int32_t VGT_RECOVER_LOW = 0x100;
constexpr int32_t VGT_RETURN = 0x200;

// The lowest and highest values seen, emptied: the first value tracked replaces both.
constexpr int32_t kNoLowSeen = 0x10000;
constexpr int32_t kNoHighSeen = -1;

// How far an end may move inwards: a recovered end by a fiftieth of the full scale, a measured
// end by a hundredth.
constexpr int64_t kRecoveryShare = 50;
constexpr int64_t kNarrowingShare = 100;

constexpr uint32_t kMiddleCommand = 0x4000;

}  // namespace

// The two ways of commanding the turbo's actuator: its radio button, and the run's parameters.
struct CVgtDialog::CommandMode {
  int32_t button;
  int32_t otherButton;
  int32_t soft;
  uint32_t settleTime;
  uint32_t averageTime;
  uint32_t highCommand;
  uint32_t lowCommand;
};

namespace {
// An electric motor goes straight to each end; a solenoid valve is ramped from the middle.
constexpr CVgtDialog::CommandMode kSoftCommand{IDC_VGT_SOFT, IDC_VGT_STRONG, 1, 3000, 500, 0x6000, 0x2000};
constexpr CVgtDialog::CommandMode kStrongCommand{IDC_VGT_STRONG, IDC_VGT_SOFT, 0, 2000, 500, 0x8000, 0};
}  // namespace

CVgtDialog::CVgtDialog(const void* parent, CCalSession& session_, std::u16string title_, int32_t itemIndex_,
                       CalId calibration_)
    : CPotDialog(IDD_VGT, parent, session_, calibration_, std::move(title_), itemIndex_,
                 {IDC_VGT_LIVE, IDC_VGT_MINIMUM, IDC_VGT_MAXIMUM}) {
  // The scale of the input: a later kind overrides an earlier one.
  if (hostTextKind) {
    jumpThreshold = 2000;
    fullScale = 0xFFFF;
  }
  if (dutyCycleKind) {
    jumpThreshold = int32_t(2 * int64_t(session->maxInpRco) / 5);
    fullScale = session->maxInpRco;
  }
  if (frequencyKind) {
    jumpThreshold = int32_t(2 * int64_t(session->maxInpFrq) / 5);
    fullScale = session->maxInpFrq;
  }
  if (fullScaleKind) {
    jumpThreshold = 0x6666;
    fullScale = 0xFFFF;
  }
}

CZelCalVG0Dialog::CZelCalVG0Dialog(const void* parent, CCalSession& s, std::u16string t, int32_t item)
    : CVgtDialog(parent, s, std::move(t), item, CalId::VG0) {}
CZelCalVG1Dialog::CZelCalVG1Dialog(const void* parent, CCalSession& s, std::u16string t, int32_t item)
    : CVgtDialog(parent, s, std::move(t), item, CalId::VG1) {}
CZelCalVG2Dialog::CZelCalVG2Dialog(const void* parent, CCalSession& s, std::u16string t, int32_t item)
    : CVgtDialog(parent, s, std::move(t), item, CalId::VG2) {}

bool CVgtDialog::OnInitDialog() {
  CPotDialog::OnInitDialog();
  Item(IDC_VGT_NOTE).SetText(fw::LoadResString(IDS_VGT_NOTE));
  // Nothing runs before the person has said how the actuator is commanded.
  Item(IDC_VGT_RUN).Enable(false);
  plat::ui::Button(Item(IDC_VGT_SOFT)).SetCheck(0);
  plat::ui::Button(Item(IDC_VGT_STRONG)).SetCheck(0);
  OnClicked(IDC_VGT_SOFT, [this] { ChooseMode(kSoftCommand); });
  OnClicked(IDC_VGT_STRONG, [this] { ChooseMode(kStrongCommand); });
  OnClicked(IDC_VGT_RUN, [this] { OnRun(); });
  return true;
}

void CVgtDialog::ChooseMode(const CommandMode& mode) {
  softCommand = mode.soft;
  settleTime = mode.settleTime;
  averageTime = mode.averageTime;
  highCommand = mode.highCommand;
  lowCommand = mode.lowCommand;
  command = kMiddleCommand;
  Item(IDC_VGT_RUN).Enable(true);
  plat::ui::Button(Item(mode.button)).SetCheck(1);
  plat::ui::Button(Item(mode.otherButton)).SetCheck(0);
}

void CVgtDialog::OnRun() {
  // Pressed again during a run, the run starts over; the ends of the last run stay until replaced.
  step = VGT_START;
  Item(IDC_VGT_MINIMUM).SetText(u"");
  Item(IDC_VGT_MAXIMUM).SetText(u"");
  EnableModes(false);
}

void CVgtDialog::EnableModes(bool enable) {
  Item(IDC_VGT_SOFT).Enable(enable);
  Item(IDC_VGT_STRONG).Enable(enable);
}

bool CVgtDialog::Write(uint32_t c) {
  command = c;
  return Force(int32_t(c));
}

bool CVgtDialog::Set(uint32_t c) { return c == command || Write(c); }

uint32_t CVgtDialog::Rising(uint32_t elapsed) const {
  if (softCommand) return highCommand;
  return uint32_t(RampedCommand(Middle(), highCommand, elapsed, settleTime / 2));
}

uint32_t CVgtDialog::Falling(uint32_t elapsed) const {
  if (softCommand) return lowCommand;
  return uint32_t(RampedCommand(Middle(), lowCommand, elapsed, settleTime / 2));
}

void CVgtDialog::Follow() {
  previousValue = liveValue;
  lowSeen = std::min(lowSeen, liveValue);
  highSeen = std::max(highSeen, liveValue);
}

bool CVgtDialog::OutsideWindow() const { return liveValue < lowSeen || liveValue > highSeen; }

bool CVgtDialog::Jumped() const {
  // A calculated input's values are the host's, and a ramp moves the actuator too fast to tell.
  if (hostTextKind || !softCommand) return false;
  const int64_t change = int64_t(liveValue) - int64_t(previousValue);
  return change >= jumpThreshold || -change >= jumpThreshold;
}

void CVgtDialog::StartRecovery(uint32_t now) {
  stepStart = now;
  // The window the value is to come back into: from the far bound of its travel to half-way
  // between the jump and the other side of what was seen before it.
  if (liveValue > previousValue) {
    highSeen = int32_t((int64_t(lowSeen) + liveValue) / 2);
    lowSeen = 0;
  } else {
    lowSeen = int32_t((int64_t(highSeen) + liveValue) / 2);
    highSeen = fullScale;
  }
  const bool high = step == VGT_DRIVE_HIGH || step == VGT_AVERAGE_HIGH;
  step = high ? VGT_RECOVER_HIGH : VGT_RECOVER_LOW;
  if (high) highJump = 1;
  Write(Middle());
}

int32_t CVgtDialog::Recovered(int32_t value) const {
  const int64_t v = value;
  const int64_t f = fullScale;
  if (lowSeen == 0) return int32_t(v + std::min(v / 2, f / kRecoveryShare));
  return int32_t(v - std::min((f - v) / 2, f / kRecoveryShare));
}

void CVgtDialog::Narrow(bool minimumToo) {
  const int64_t f = fullScale;
  const int64_t shift = f / kNarrowingShare;
  const int64_t low = minTension;
  const int64_t high = maxTension;
  const bool rising = low < high;
  int64_t newLow = low;
  int64_t newHigh = high;
  if (minimumToo) newLow = rising ? low + std::min(low / 2, shift) : low - std::min((f - low) / 2, shift);
  if (!highJump) newHigh = rising ? high - std::min((f - high) / 2, shift) : high + std::min(high / 2, shift);
  if (rising ? newLow < newHigh : newLow > newHigh) {
    minTension = int32_t(newLow);
    maxTension = int32_t(newHigh);
  }
}

void CVgtDialog::ShowEnds() {
  ShowValue(IDC_VGT_MINIMUM, minTension);
  ShowValue(IDC_VGT_MAXIMUM, maxTension);
}

void CVgtDialog::TimerStep() {
  uint32_t now = 0;
  uint32_t elapsed = 0;
  if (!TickClock(now, elapsed)) return;
  // Each state is set before the write that follows it: a failed write stops the run, and
  // nothing may start it again.
  switch (step) {
    case VGT_START:
      lowSeen = kNoLowSeen;
      highSeen = kNoHighSeen;
      stepStart = now;
      highJump = 0;
      step = VGT_MIDDLE;
      Write(Middle());
      return;
    case VGT_RETURN: {
      previousValue = liveValue;
      const int64_t middle = (int64_t(minTension) + maxTension) / 2;
      const bool past = (maxTension > minTension && liveValue > middle) ||
                        (maxTension < minTension && liveValue < middle) || elapsed >= settleTime;
      if (!past) {
        Set(highCommand);
        return;
      }
      step = VGT_IDLE;
      stepStart = now;
      // The run is complete: the actuator goes back to the machine (a failure has ended the
      // action; there is nothing more to release).
      Force(kActuatorRelease);
      EnableModes(true);
      GotoControl(plat::ui::IDOK);
      return;
    }
    case VGT_MIDDLE:
    case VGT_PAUSE:
      Follow();
      if (elapsed < averageTime) return;
      stepStart = now;
      step = step == VGT_MIDDLE ? VGT_DRIVE_HIGH : VGT_DRIVE_LOW;
      return;
    case VGT_RECOVER_HIGH:
    case VGT_RECOVER_LOW: {
      previousValue = liveValue;
      const bool high = step == VGT_RECOVER_HIGH;
      // Backing off: away from the end it was driven to.
      if (OutsideWindow() && elapsed < settleTime) {
        Set(high ? lowCommand : highCommand);
        return;
      }
      stepStart = now;
      if (high) {
        maxTension = Recovered(liveValue);
        lowSeen = kNoLowSeen;
        highSeen = kNoHighSeen;
        step = VGT_PAUSE;
        ShowValue(IDC_VGT_MAXIMUM, maxTension);
      } else {
        minTension = Recovered(liveValue);
        Narrow(false);
        step = VGT_RETURN;
        ShowEnds();
        EnableModes(true);
      }
      Write(Middle());
      return;
    }
    case VGT_DRIVE_HIGH:
    case VGT_AVERAGE_HIGH:
    case VGT_DRIVE_LOW:
    case VGT_AVERAGE_LOW:
      if (Jumped()) {
        StartRecovery(now);
        return;
      }
      break;
    default:
      return;
  }
  switch (step) {
    case VGT_DRIVE_HIGH:
    case VGT_DRIVE_LOW: {
      const bool high = step == VGT_DRIVE_HIGH;
      Follow();
      if (!Set(high ? Rising(elapsed) : Falling(elapsed))) return;
      if (elapsed < settleTime) return;
      stepStart = now;
      (high ? maxSamples : minSamples).Start(liveValue);
      step = high ? VGT_AVERAGE_HIGH : VGT_AVERAGE_LOW;
      return;
    }
    case VGT_AVERAGE_HIGH:
      if (elapsed < averageTime) {
        Follow();
        maxSamples.Add(liveValue);
        return;
      }
      stepStart = now;
      maxTension = maxSamples.Average();
      lowSeen = kNoLowSeen;
      highSeen = kNoHighSeen;
      step = VGT_PAUSE;
      ShowValue(IDC_VGT_MAXIMUM, maxTension);
      Write(Middle());
      return;
    case VGT_AVERAGE_LOW:
      if (elapsed < averageTime) {
        Follow();
        minSamples.Add(liveValue);
        return;
      }
      stepStart = now;
      minTension = minSamples.Average();
      // A calculated input's values are the host's own.
      if (!hostTextKind) Narrow(true);
      step = VGT_RETURN;
      ShowEnds();
      Write(Middle());
      return;
    default:
      return;
  }
}

void CVgtDialog::OnOK() {
  // A run still going stops and gives the actuator back before its values are judged.
  CutShort();
  EnableModes(true);
  int64_t span = 0;
  if (!SpanAccepted(span)) return;
  // The ends were moved inwards as they were measured.
  StoreEnds(0);
}

}  // namespace tqzcal
