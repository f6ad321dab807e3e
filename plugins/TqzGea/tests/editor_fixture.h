// The scene of the gearbox editor tests: the editor opened by DEBSETGEA with a scripted user, the
// controls of its pages as a person sees them, and the gear recording driven by the host's ticks
// and potentiometer notices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devhost/host.h"
#include "gea_fixture.h"
#include "host_fixture.h"
#include "plat/ui/property_sheet.h"
#include "plat/ui/test.h"

namespace geatest {

namespace step = plat::ui::test;
using Rows = std::vector<std::string>;
using Keys = std::vector<std::string>;
using Steps = std::vector<step::Step>;

inline constexpr int32_t kEditor = 1015;
inline constexpr int32_t kRecording = 1016;
inline constexpr const char* kEditorTitle = "Gearbox setting ECU-1";
// The full editor's controls.
inline constexpr int32_t kCountCombo = 1050, kGearTabs = 1049, kNameCombo = 1051;
inline constexpr int32_t kMinTrack = 1125, kMinSpin = 1123, kMinText = 1053;
inline constexpr int32_t kMaxTrack = 1129, kMaxSpin = 1131, kMaxText = 1054;
inline constexpr int32_t kRecordGears = 1082;
inline constexpr int32_t kUpRpm = 1056, kPedalEdit = 1057, kDownRpm = 1059, kGapTime = 1065;
inline constexpr int32_t kSwitchType = 1097, kSwitchLabel = 1098;
inline constexpr int32_t kUpTrack = 1102, kUpSpin = 1103, kUpText = 1104;
inline constexpr int32_t kDownTrack = 1107, kDownSpin = 1108, kDownText = 1109;
// The restricted editor's.
inline constexpr int32_t kCliTabs = 1133, kCliMinTrack = 1135, kCliMaxTrack = 1139, kCliMinText = 1137;
inline constexpr int32_t kCliRecordGears = 1143;
inline constexpr int32_t kCliUpTrack = 1150, kCliUpSpin = 1151, kCliUpText = 1148;
inline constexpr int32_t kCliDownTrack = 1156, kCliDownSpin = 1155, kCliDownText = 1153;
// The recording's.
inline constexpr int32_t kRecordNext = 1117, kRecordStatus = 1122, kRecordGearName = 1115, kRecordProgress = 1119;

inline constexpr const char* kConnectionOff = "Machine connection switch off\nAction aborted";
inline constexpr const char* kLimitsInverted = "Minimum gear position value higher than the maximum one";
inline constexpr const char* kPotentiometerTooHigh =
    "Gearbox potentiometer value reading error\nThe value is higher than 5 volts\action canceled";

class EditorTest : public GeaTest {
 protected:
  // DEBSETGEA on `h` with the person's steps in the editor.
  void Edit(const Steps& steps, uint32_t h = kLive);
  // The recording's steps in the next recording dialog.
  void Record(const Steps& steps);

  // The property sheet's page labels, the labels of a tab control, the entries of a combo.
  static Rows Pages(plat::ui::Wnd& dialog);
  static Rows Items(plat::ui::Wnd& dialog, int32_t id) { return devhost::ControlItems(dialog, id); }
  static std::string Text(plat::ui::Wnd& dialog, int32_t id) { return devhost::ControlText(dialog, id); }
  static bool Enabled(plat::ui::Wnd& dialog, int32_t id) { return devhost::ControlEnabled(dialog, id); }
  static std::string Selected(plat::ui::Wnd& dialog, int32_t id);
  static int32_t TrackPos(plat::ui::Wnd& dialog, int32_t id);
  static int32_t Focused(plat::ui::Wnd& dialog);

  // Recording one gear: the potentiometer at `value` (told by NIVSETGEA), "Record and Next", then
  // one tick five seconds later.
  Steps RecordGear(uint32_t h, int32_t value);
  // The potentiometer's new value, told to the plug-in.
  void Potentiometer(uint32_t h, int32_t value);
  // A tick of the action `ms` milliseconds after the last one.
  void Tick(uint32_t h, int32_t ms, const std::string& key = kSetKey);

  // The gearbox table the document holds.
  const devhost::Words& Table(uint32_t h = kLive) { return std::get<devhost::Words>(host.Doc(int32_t(h)).At(kGearbox).value); }
  // Gear i of a table: minimum, maximum, name code.
  static Gear GearOf(const devhost::Words& t, std::size_t i) { return {t[39 + 3 * i], t[40 + 3 * i], t[41 + 3 * i]}; }
};

inline bool operator==(const Gear& a, const Gear& b) { return a.min == b.min && a.max == b.max && a.code == b.code; }
inline void PrintTo(const Gear& g, std::ostream* os) { *os << "(" << g.min << ", " << g.max << ", 0x" << std::hex << g.code << std::dec << ")"; }

}  // namespace geatest
