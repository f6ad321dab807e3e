// The scene of the knock calibration tests: DEB on a loaded document, what the person does in the
// dialog and its calculator, what the controls showed, and what was written and transmitted.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fw/host_api.h"
#include "knk_fixture.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/test.h"
#include "plat/ui/wnd.h"

namespace knktest {

namespace step = plat::ui::test;

inline constexpr const char* kDebKey = "DEB_KNK";
inline constexpr int32_t kKnockDialog = 1011;
inline constexpr int32_t kCalculatorDialog = 1015;
inline constexpr const char* kKnockTitle = "Knock management configuration ECU-1";
inline constexpr const char* kCalculatorTitle = "ECU-1 Filtering center frequency calculation";
inline constexpr const char* kBusy = "This function can not be executed\nAn other action is running on this machine";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kRpm = "ENGINE_RPMMES_0";

// The tabs of the pages and the controls the tests touch.
inline constexpr int32_t kTabs = 1022;
inline constexpr int32_t kNote = 1021;
inline constexpr int32_t kThresholdText = 1106, kThresholdSpin = 1107;
inline constexpr int32_t kFrequencyText = 1110, kFrequencySpin1000 = 1111, kFrequencySpin100 = 1112, kFrequencySpin10 = 1113;
inline constexpr int32_t kCalculate = 1115;
inline constexpr int32_t kAngleText = 1117, kAngleSpin100 = 1118, kAngleSpin10 = 1119;
inline constexpr int32_t kMaximumMap = 1122, kPhaseMap = 1123;
inline constexpr int32_t kDiameter = 1126, kDiameterSpin100 = 1127, kDiameterSpin10 = 1128, kDiameterSpin1 = 1129;
inline constexpr int32_t kStartStop = 1093, kAutomatic = 1094, kSendCorrection = 1095;
inline int32_t Sensor1(std::size_t i) { return 1026 + int32_t(i); }
inline int32_t Sensor2(std::size_t i) { return 1034 + int32_t(i); }
inline int32_t CoefficientOf(std::size_t i) { return 1051 + 2 * int32_t(i); }
inline int32_t LevelOf(std::size_t i) { return 1052 + 2 * int32_t(i); }
inline int32_t CoefficientSpin(std::size_t i, int step) {
  return 1067 + 3 * int32_t(i) + (step == 256 ? 0 : step == 16 ? 1 : 2);
}

// What a person sees of one control of the open dialog.
struct Seen {
  std::string text;
  bool enabled = false;
  bool shown = false;
  int32_t check = 0;

  static Seen Of(plat::ui::Wnd& dialog, int32_t id) {
    Seen s;
    plat::ui::Wnd* c = dialog.Control(id);
    if (!c) {
      s.text = "<missing>";
      return s;
    }
    s.text = plat::text::ToUtf8(c->GetText());
    s.enabled = c->IsEnabled();
    s.shown = c->IsShown();
    s.check = c->State().check;
    return s;
  }
};

inline step::Step Up(int32_t id) { return step::Spin(id, step::SpinDirection::Up); }
inline step::Step Down(int32_t id) { return step::Spin(id, step::SpinDirection::Down); }
// `n` presses of an up-down.
inline void Press(std::vector<step::Step>& steps, int32_t id, bool up, int n) {
  for (int k = 0; k < n; ++k) steps.push_back(up ? Up(id) : Down(id));
}

class KnkDialogTest : public KnkTest {
 protected:
  void Deb(uint32_t h = kLive, const std::string& key = kDebKey) { Verb("DEBSET", key, h); }
  // What the person does in the next knock dialog, and in the next calculator.
  void OnKnock(std::vector<step::Step> steps) {
    step::Script::Instance().OnDialog(step::DialogMatch::Template(kKnockDialog), std::move(steps));
  }
  void OnCalculator(std::vector<step::Step> steps) {
    step::Script::Instance().OnDialog(step::DialogMatch::Template(kCalculatorDialog), std::move(steps));
  }
  // A look at a control of the open dialog, kept in `out`.
  static step::Step See(int32_t id, Seen& out) {
    return step::Inspect([id, &out](plat::ui::Wnd& w) { out = Seen::Of(w, id); });
  }
  // The knock tables written, in order.
  std::vector<devhost::Words> Written() { return WrittenTables(kKnockTable); }
  // A datum the document did not have: the engine speed.
  void EngineSpeed(int32_t rpm, uint32_t h = kLive) {
    Doc(h).Add(KnkDocument::Datum(kRpm, 0x00020050, 0, rpm));
  }
};

}  // namespace knktest
