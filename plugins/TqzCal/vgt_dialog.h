// The variable-geometry turbo calibration dialogs: the person chooses how the turbo's actuator is
// commanded (soft: straight to each end, watching for jumps of the input; strong: ramped from the
// middle) and presses "Run calibration". On the action's ticks the actuator is then held at the
// middle, driven to its maximum end and averaged there, paused at the middle, driven to its
// minimum end and averaged there, and brought back past the middle before it is released. A jump
// of the input while driving stops at the middle and backs off until the input is back in the
// window it came from; the end is then taken from that value. Both ends move a little inwards,
// so that the map stays inside the travel the potentiometer really covers.
#pragma once

#include "pot_dialog.h"

namespace tqzcal {

class CVgtDialog : public CPotDialog {
 public:
  struct CommandMode;

  bool OnInitDialog() override;
  void OnOK() override;
  void TimerStep() override;

 protected:
  CVgtDialog(const void* parent, CCalSession& session, std::u16string title, int32_t itemIndex, CalId calibration);

 private:
  void ChooseMode(const CommandMode& mode);
  void OnRun();
  void EnableModes(bool enable);

  // `command` written to the turbo's force datum (`Write`), or only when it changes (`Set`);
  // false when the write failed and the run has stopped.
  bool Write(uint32_t c);
  bool Set(uint32_t c);
  uint32_t Middle() const { return (lowCommand + highCommand) / 2; }
  uint32_t Rising(uint32_t elapsed) const;
  uint32_t Falling(uint32_t elapsed) const;
  // The live value taken as the previous one, and into the lowest and highest seen.
  void Follow();
  bool OutsideWindow() const;
  // A change between two ticks that the actuator cannot have made: the value has jumped.
  bool Jumped() const;
  void StartRecovery(uint32_t now);
  // The end at which the input came back into its window, moved inwards from that value.
  int32_t Recovered(int32_t value) const;
  // Both ends, or the maximum alone, moved inwards when their order stays.
  void Narrow(bool minimumToo);
  void ShowEnds();

  int32_t previousValue = -1;
  int32_t lowSeen = -1;
  int32_t highSeen = -1;
  int32_t jumpThreshold = 2000;
  int32_t fullScale = 5000;
  uint32_t command = 0x4000;
  uint32_t settleTime = 3000;
  uint32_t averageTime = 500;
  uint32_t highCommand = 0x6000;
  uint32_t lowCommand = 0x2000;
  int32_t softCommand = 1;
  int32_t highJump = 0;  // the maximum already carries its recovery shift
};

class CZelCalVG0Dialog final : public CVgtDialog {
 public:
  CZelCalVG0Dialog(const void* parent, CCalSession& session, std::u16string title, int32_t itemIndex);
};

class CZelCalVG1Dialog final : public CVgtDialog {
 public:
  CZelCalVG1Dialog(const void* parent, CCalSession& session, std::u16string title, int32_t itemIndex);
};

class CZelCalVG2Dialog final : public CVgtDialog {
 public:
  CZelCalVG2Dialog(const void* parent, CCalSession& session, std::u16string title, int32_t itemIndex);
};

}  // namespace tqzcal
