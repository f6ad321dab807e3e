// The traction control: the speed control design without a speed source or action, with three
// maps (slip target, PID integral reset, PID maximum RCO) and a gear map whose horizontal input
// follows the gear position while the gear switch inputs are configured.
#pragma once

#include "speed_session.h"

namespace tqzctc {

inline const speedctl::SpeedDesign& CtcDesign() {
  static const speedctl::SpeedDesign design = [] {
    speedctl::SpeedDesign d;
    d.descriptorWords = 13;
    // Word 5 names the gear map, 6 and 7 the slip target and maximum RCO maps, 11 the integral
    // reset map; 8, 9, 10 and 12 name data that must exist.
    d.maps = {{6, 8}, {11, 12}, {7, 16}};
    d.gearMapWord = 5;
    d.tableWords = 20;
    d.signature = {6, 7, 9, 11, 13, 15, 17};
    d.firstScaleMessage = 18002;
    d.fixedInputs = {"GEAR_POS_0", "PSH_SWITCH_0", "TRC_CTRL_0"};
    d.requiredInputs = {2};
    d.gearInputs = {0, 1};
    return d;
  }();
  return design;
}

class CCtcSession : public speedctl::CSpeedSession {
 public:
  CCtcSession(int32_t index, fw::CPluginApp& app) : CSpeedSession(index, app, CtcDesign()) {}
};

}  // namespace tqzctc
