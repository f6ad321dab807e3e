// The motor potentiometer calibration dialogs: on "Run calibration" the machine drives the
// actuator to its maximum end through the calibration's force datum, the live input is averaged
// there once it has settled, then the same at the minimum end, and the actuator is released. The
// procedure advances on the action's timer ticks and measures time with the machine clock. The
// EGR valve is driven straight to each end; the motors and the throttle are ramped from the
// middle.
#pragma once

#include "pot_dialog.h"

namespace tqzcal {

enum class ForceShape { Direct, Ramped };

class CMotorDialog : public CPotDialog {
 public:
  bool OnInitDialog() override;
  void OnOK() override;
  void TimerStep() override;

 protected:
  CMotorDialog(const void* parent, CCalSession& session, std::u16string title, int32_t itemIndex, CalId calibration,
               ForceShape shape, int32_t helpId);

 private:
  void OnRun();
  // The ramped shape's wait toward one end: the command follows the ramp on every tick. False
  // when a write failed.
  bool FollowRamp(int64_t target);
  uint32_t SettleTime() const;

  ForceShape shape_;
  int32_t helpId_;
  // The sums of the samples while an end is averaged, and their counts.
  int64_t minSum_ = 0;
  int32_t minCount = 0;
  int64_t maxSum_ = 0;
  int32_t maxCount = 0;
  int32_t command = 0x4000;  // the last value a ramp wrote
  uint32_t stepStart = 0;
};

class CZelCalEgrDialog final : public CMotorDialog {
 public:
  CZelCalEgrDialog(const void* parent, CCalSession& session, std::u16string title, int32_t itemIndex);
};

class CZelCalPapDialog final : public CMotorDialog {
 public:
  CZelCalPapDialog(const void* parent, CCalSession& session, std::u16string title, int32_t itemIndex);
};

class CZelCalPe0Dialog final : public CMotorDialog {
 public:
  CZelCalPe0Dialog(const void* parent, CCalSession& session, std::u16string title, int32_t itemIndex);
};

class CZelCalPe1Dialog final : public CMotorDialog {
 public:
  CZelCalPe1Dialog(const void* parent, CCalSession& session, std::u16string title, int32_t itemIndex);
};

}  // namespace tqzcal
