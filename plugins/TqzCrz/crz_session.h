// The cruise control: the speed control design with its four inputs (brake pedal, switch,
// increase, decrease), one map (PID integral reset) and the vehicle speed source.
#pragma once

#include "speed_session.h"
#include "speed_source_dialog.h"

namespace tqzcrz {

inline const speedctl::SpeedDesign& CrzDesign() {
  static const speedctl::SpeedDesign design = [] {
    speedctl::SpeedDesign d;
    d.descriptorWords = 8;
    // Word 7 names the integral reset map; 5 and 6 name data that must exist.
    d.maps = {{7, 4}};
    d.mapByKey = false;
    d.tableWords = 9;
    d.signature = {2, 3, 5};
    d.speedSourceWord = 8;
    d.firstScaleMessage = 18005;
    d.fixedInputs = {"POS_BREAKPED_0", "CRUIZE_CTRL_0", "CRUIZE_INC_0", "CRUIZE_DEC_0"};
    d.requiredInputs = {0, 1, 2, 3};
    d.actionName = "REXE_CRUIZE";
    return d;
  }();
  return design;
}

class CCrzSession : public speedctl::CSpeedSession {
 public:
  CCrzSession(int32_t index, fw::CPluginApp& app) : CSpeedSession(index, app, CrzDesign()) {}
};

using CZelCalCrzDialog = speedctl::CSpeedSourceDialog;

}  // namespace tqzcrz
