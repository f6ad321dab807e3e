// The vehicle speed limiter: the speed control design with the pit-lane input, three maps (speed
// limit target, PID integral reset, PID maximum RCO) and the vehicle speed source.
#pragma once

#include "speed_session.h"
#include "speed_source_dialog.h"

namespace tqzptl {

inline const speedctl::SpeedDesign& PtlDesign() {
  static const speedctl::SpeedDesign design = [] {
    speedctl::SpeedDesign d;
    d.descriptorWords = 12;
    // Words 5 and 6 name the target and maximum RCO maps, 10 the integral reset map; 7, 8, 9 and
    // 11 name data that must exist.
    d.maps = {{5, 8}, {10, 12}, {6, 16}};
    d.tableWords = 21;
    d.signature = {6, 7, 9, 11, 13, 15, 17};
    d.speedSourceWord = 20;
    d.firstScaleMessage = 18010;
    d.fixedInputs = {"PIT_LANE_0"};
    d.scan = speedctl::InputScan::FirstRecord;
    d.requiredInputs = {0};
    d.actionName = "REXE_PITLANE";
    return d;
  }();
  return design;
}

class CPtlSession : public speedctl::CSpeedSession {
 public:
  CPtlSession(int32_t index, fw::CPluginApp& app) : CSpeedSession(index, app, PtlDesign()) {}
};

using CZelCalPtlDialog = speedctl::CSpeedSourceDialog;

}  // namespace tqzptl
