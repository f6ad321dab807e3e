// The engine's groups of the machine configuration list: cylinders; flywheel, camshaft phase,
// top dead centre advance and synchronisation; RPM sensors.
#include <cstdlib>
#include <string>
#include <vector>

#include "eta_dialog.h"
#include "eta_ids.h"
#include "eta_session.h"
#include "fw/cycle_angle.h"
#include "fw/messages.h"
#include "plat/text.h"

namespace etak7q {

namespace {

constexpr std::size_t kCylinderWords = 3;
constexpr std::size_t kFlywheelWords = 17;
constexpr std::size_t kRpmSensorWords = 2;

constexpr int32_t kPhaseDynamicSearch = 6;

// Hundredths of a degree as degrees with two decimals.
std::u16string Degrees(int32_t hundredths) {
  const uint32_t h = uint32_t(hundredths);
  return plat::text::Widen1252(plat::text::FormatA("%u.%.2u", h / 100, h % 100));
}

// Word 1 of the flywheel table: the tooth positions N, the teeth present T and the groups g of
// gaps (or of extra teeth), written as N, then g times the teeth each group lacks or adds.
std::u16string FlywheelText(uint16_t word) {
  const int32_t positions = word >> 8;
  const int32_t present = word & 0x3F;
  const int32_t groups = ((word >> 6) & 3) + 1;
  const int32_t perGroup = (present - positions) / groups;
  std::u16string text = Decimal(uint32_t(positions));
  if (perGroup != 0) {
    const std::u16string sign = perGroup < 0 ? u"-" : u"+";
    for (int32_t i = 0; i < groups; ++i) text += sign + Decimal(uint32_t(std::abs(perGroup)));
  }
  return text + u" " + fw::LoadResString(perGroup != 0 ? IDS_TEETH : IDS_TEETH_ALL_SAME);
}

// The camshaft phase mark (word 11) and its count (word 13).
std::u16string PhaseText(int32_t type, uint32_t count) {
  if (type == 0 || count == 0) return fw::LoadResString(IDS_PHASE_NONE);
  if (type < kPhaseDynamicSearch)
    return fw::LoadResString(IDS_PHASE_NONE + type) + u", " + Decimal(count) + u" " +
           fw::LoadResString(count > 1 ? IDS_CAMSHAFT_TEETH : IDS_CAMSHAFT_TOOTH);
  if (type == kPhaseDynamicSearch)
    return fw::LoadResString(IDS_PHASE_DYNAMIC) + u", " + Decimal(count) + u" " + fw::LoadResString(IDS_ENGINE_ROUNDS);
  return fw::LoadResString(IDS_PHASE_UNKNOWN);
}

int32_t PhaseType(const std::vector<uint16_t>& flywheel) { return flywheel[11] & 0xFF; }

bool IsBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

std::u16string Trimmed(const std::u16string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace

void CZelCalEtaDialog::AddCylinderRows() {
  std::vector<uint16_t> cylinders;
  if (!ReadTable("TAB_CNFCYL", kCylinderWords, cylinders)) return;
  AddRow(IDS_CYLINDERS, Decimal(cylinders[1]));
  if (cylinders[2] != 0) AddRow(IDS_CYLINDER_ANGLE, Degrees(fw::RawToCycleAngle(cylinders[2])));
  AddBlankRow();
}

void CZelCalEtaDialog::AddFlywheelRows() {
  std::vector<uint16_t> flywheel;
  if (!ReadTable("TAB_CNFVLM", kFlywheelWords, flywheel)) return;
  AddRow(IDS_FLYWHEEL, FlywheelText(flywheel[1]));
  AddRow(IDS_PHASE, PhaseText(PhaseType(flywheel), flywheel[13] & 0xFFu));
  std::u16string advance;
  if (session_.DataExists("AVANCE_RPMH_0") && session_.ReadCellText("AVANCE_RPMH_0", 0, 0, advance))
    AddRow(IDS_TDC_ADVANCE, Trimmed(advance) + u" \u00B0");
  AddRow(IDS_SYNC_LOST_RPM, Decimal(flywheel[3]));
  AddBlankRow();
}

void CZelCalEtaDialog::AddSensorKindRow(const std::string& name, const std::vector<uint16_t>& words) {
  // A label that cannot be read leaves the row without one (its box has been shown).
  std::string label;
  session_.ReadLabelText(name, label);
  AddRow(plat::text::Widen1252(label), fw::LoadResString((words[1] & 1) ? IDS_INDUCTIVE : IDS_HALL_EFFECT));
}

void CZelCalEtaDialog::AddRpmSensorRows() {
  bool added = false;
  std::vector<uint16_t> sensor;
  if (ReadOwnedTable("TAB_CNFSRNREG", kRpmSensorWords, sensor)) {
    AddSensorKindRow("TAB_CNFSRNREG", sensor);
    added = true;
  }
  // A phase sensor reads marks on teeth; the dynamic search needs none.
  std::vector<uint16_t> flywheel, phase;
  if (ReadTable("TAB_CNFVLM", kFlywheelWords, flywheel) && PhaseType(flywheel) >= 1 &&
      PhaseType(flywheel) < kPhaseDynamicSearch && ReadOwnedTable("TAB_CNFSRNPHA", kRpmSensorWords, phase)) {
    AddSensorKindRow("TAB_CNFSRNPHA", phase);
    added = true;
  }
  if (added) AddBlankRow();
}

}  // namespace etak7q
