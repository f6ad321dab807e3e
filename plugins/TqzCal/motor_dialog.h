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

  // A tick of the wait toward one end: the ramped shape's command follows the ramp toward
  // `target` on every tick. True once the actuator has had the time to settle; false while it
  // has not, or when a write failed.
  bool Settled(uint32_t elapsed, int64_t target);

  ForceShape shape_;
  int32_t helpId_;
  int32_t command = 0x4000;  // the last value a ramp wrote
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
