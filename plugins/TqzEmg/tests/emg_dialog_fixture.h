// The scene of the engine configuration dialog tests: the controls of the dialog and its pages, a
// look at what a person sees in them, and documents whose configuration the dialog starts from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "emg_fixture.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"

namespace emgtest {

namespace step = plat::ui::test;

// The dialog.
inline constexpr int32_t kTabs = 1046;
inline constexpr int32_t kNote = 1030;
inline constexpr int32_t kEngineTab = 0;
inline constexpr int32_t kPhaseTab = 1;
// The engine page.
inline constexpr int32_t kEngineGroup = 1041;
inline constexpr int32_t kCylinderCombo = 1052;
inline constexpr int32_t kRegularAngle = 1025;
inline constexpr int32_t kSpecificAngle = 1032;
inline constexpr int32_t kAngleEdit = 1042;
inline constexpr int32_t kSameTeeth = 1021;
inline constexpr int32_t kOneMissing = 1022;
inline constexpr int32_t kTwoMissing = 1023;
inline constexpr int32_t kThreeMissing = 1034;
inline constexpr int32_t kFourMissing = 1036;
inline constexpr int32_t kOneExtra = 1024;
inline constexpr int32_t kReferenceCombo = 1029;
inline constexpr int32_t kTeethCombo = 1026;
inline constexpr int32_t kRpmEdit = 1050;
// The phase page.
inline constexpr int32_t kPhaseGroup = 1044;
inline constexpr int32_t kPhaseTypeCombo = 1040;
inline constexpr int32_t kCamCombo = 1033;
inline constexpr int32_t kCamLabel = 1038;
inline constexpr int32_t kStartCombo = 1035;

inline constexpr int32_t kFlywheelButtons[] = {kSameTeeth,   kOneMissing,  kTwoMissing,
                                               kThreeMissing, kFourMissing, kOneExtra};

inline constexpr const char* kRpmRange = "The RPM synchronization test value must be between 0 and 65535";
inline constexpr const char* kAngleImpossible = "The requested specific angle between cylinders is impossible";
inline constexpr const char* kCamLabelText = "Actual phase marks number on intake camshaft";
inline constexpr const char* kRoundsLabelText = "Maximum engine rounds number for dynamic synchronization";

using devhost::ButtonCheck;
using devhost::ControlItems;
using devhost::ControlEnabled;
using devhost::ControlShown;
using devhost::ControlText;

// The flywheel button checked, or 0 when none is (or several are).
inline int32_t FlywheelCheckedIn(const plat::ui::Wnd& dialog) {
  int32_t checked = 0;
  for (int32_t id : kFlywheelButtons) {
    if (ButtonCheck(dialog, id) != 1) continue;
    if (checked != 0) return 0;
    checked = id;
  }
  return checked;
}

// The numbers of a combo as the pages show them, from `first` to `last` by `step`.
inline std::vector<std::string> NumberItems(int32_t first, int32_t last, int32_t by = 1) {
  std::vector<std::string> items;
  for (int32_t v = first; v <= last; v += by) items.push_back(plat::text::FormatA("%.2u", unsigned(v)));
  return items;
}

// A 60 - 2 wheel on `count` cylinders (with the specific angle `angle`), its phase on marks
// position and its description current.
inline EmgDocument Wheel60Minus2On(uint16_t count, uint16_t angle = 0) {
  EmgDocument d = StaleWheel60Minus2();
  d.cylinders = {6, count, angle};
  return WithCurrentDescription(d);
}

// A document of flywheel word `word1` with the phase `type` on `cam` camshaft marks at mark tooth
// `markTooth`, on 4 cylinders, its description current.
inline EmgDocument WheelDocument(uint16_t word1, uint16_t type, uint16_t cam, uint16_t markTooth) {
  EmgDocument d;
  d.flywheel = FlywheelTable(word1, type, cam, markTooth);
  for (auto& t : d.description) t = {4, 0};
  return WithCurrentDescription(d);
}

}  // namespace emgtest
