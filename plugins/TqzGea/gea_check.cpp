// The check of the gearbox table: its layout, its gears, its gear-change values and its gear-shift
// switch against the inputs the ECU has, then the scale inputs of the six maps. The maps take their
// inputs only from a table found right in every other respect; any earlier finding leaves them
// without input.
#include "fw/item_mask.h"
#include "fw/messages.h"
#include "fw/report.h"
#include "gea_ids.h"
#include "gea_session.h"
#include "input_kinds.h"

namespace tqzgea {
namespace {

void Add(std::u16string& findings, int32_t message) {
  findings += u'\n';
  findings += fw::LoadResString(message);
}

}  // namespace

void CGeaSession::CheckGearbox() {
  // The table as this check found it: a box of a failed call lets the host re-enter, and what it
  // does then (a CLS, a change notice) must not change the table under the check.
  const std::vector<uint16_t> t = gearboxTable;
  std::u16string findings;
  bool markable = false;
  if (CheckTable(t, findings, markable)) {
    checkState = fw::CHECK_OK;
    ApplyMapInputs(t, findings);
  } else {
    ResetMapInputs();
  }
  SetErrorMark(markable);
  ApplyConditionScript();
  if (report) report->SetText(findings.empty() ? findings : findings.substr(1));
}

bool CGeaSession::CheckTable(const std::vector<uint16_t>& t, std::u16string& findings, bool& markable) {
  if (!gearInputPresent) {
    // Without its gear-position input the gearbox cannot be configured: nothing to blame.
    if (GetDataAccess(gearboxTableName, true) != 0) SetDataError(gearboxTableName, 0);
    checkState = fw::CHECK_NOT_RECEIVED;
    return false;
  }
  // A table the host does not mark for checking keeps the state of the last one checked.
  markable = GetDataAccess(gearboxTableName, true) != 0;
  if (!markable) return false;
  if (!GearboxLayoutValid(t)) {
    Add(findings, IDS_LAYOUT_UNKNOWN);
    checkState = fw::CHECK_UNKNOWN_FORMAT;
    return false;
  }
  const std::size_t gears = GearCount(t);
  if (int64_t(gears) > maxGears || gears == 0) {
    Add(findings, gears == 0 ? IDS_NO_GEAR : IDS_TOO_MANY_GEARS);
    checkState = fw::CHECK_ERRORS;
    return false;
  }
  if (const int32_t gearFinding = GearFinding(t, maxGears, RangeOf(gearInputKind, gearVariableName))) {
    Add(findings, gearFinding);
    checkState = fw::CHECK_ERRORS;
  }
  if (!GearChangeValuesValid(t)) {
    Add(findings, IDS_GEAR_CHANGE_VALUES);
    checkState = fw::CHECK_ERRORS;
  }
  return CheckSwitch(t, findings);
}

bool CGeaSession::CheckSwitch(const std::vector<uint16_t>& t, std::u16string& findings) {
  const uint16_t type = t[kSwitchType];
  const bool calculated = (switchInputKind & kCalculatedKind) != 0;
  // A calculated switch is read from its variable: it needs no type of its own.
  if (switchInputPresent && !calculated) {
    if (type & ~uint32_t(allowedSwitchTypes)) {
      Add(findings, IDS_SWITCH_NOT_KNOWN);
      checkState = fw::CHECK_ERRORS;
    }
    const int32_t types = fw::CountSetBits16(type & (kLogicSwitch | kAnalogSwitch));
    if (types != 1) {
      Add(findings, types == 0 ? IDS_NO_SWITCH : IDS_MORE_THAN_ONE_SWITCH);
      checkState = fw::CHECK_ERRORS;
      return false;
    }
  }
  if (!findings.empty()) return false;
  if (!switchInputPresent) return true;
  const bool analog = (type & kAnalogSwitch) != 0;
  if ((analog && !(switchInputKind & kAnalogSwitchKinds)) ||
      (!analog && (type & kLogicSwitch) && !(switchInputKind & kLogicSwitchKinds))) {
    Add(findings, IDS_INVALID_SWITCH);
    checkState = fw::CHECK_ERRORS;
    return false;
  }
  if (analog || calculated) {
    const ValueRange levels = RangeOf(switchInputKind, switchVariableName);
    if (!levels.Holds(t[kDownshiftLevel]) || !levels.Holds(t[kUpshiftLevel])) {
      Add(findings, IDS_GEAR_CHANGE_VALUES);
      checkState = fw::CHECK_ERRORS;
      return false;
    }
  }
  return true;
}

ValueRange CGeaSession::RangeOf(uint32_t kind, const std::string& variable) {
  // A calculated input gives the range of its variable; one that cannot be read (the host error
  // box shown) is judged as a potentiometer.
  ValueRange range = kMillivoltRange;
  if ((kind & kCalculatedKind) && !variable.empty()) ReadDataRange(variable, range.min, range.max);
  return range;
}

void CGeaSession::ApplyMapInputs(const std::vector<uint16_t>& t, std::u16string& findings) {
  for (std::size_t m = 0; m < kMapCount; ++m) {
    if (mapNames[m].empty()) continue;
    const MapInputWords& words = kMapInputs[m];
    // Names are copied: a box of a failed call may let the host run RUN or CLS meanwhile.
    const std::string map = mapNames[m];
    SetMapVerticalInput(map, CheckedMapInput(t, words.vertical, words.message, findings));
    if (words.horizontal) SetMapHorizontalInput(map, CheckedMapInput(t, *words.horizontal, words.message, findings));
  }
}

int32_t CGeaSession::CheckedMapInput(const std::vector<uint16_t>& t, std::size_t lowWord, int32_t message, std::u16string& findings) {
  if (InputIsNone(t, lowWord)) return -1;
  const int32_t id = StoredInputId(t, lowWord);
  std::string name;
  int32_t category = 0;
  if (GetDataNameById(id, name) && ReadDataCategory(name, category) && (uint32_t(category) & listMasks.sel))
    return id;
  Add(findings, message);
  checkState = fw::CHECK_ERRORS;
  return -1;
}

void CGeaSession::ResetMapInputs() {
  for (std::size_t m = 0; m < kMapCount; ++m) {
    if (mapNames[m].empty()) continue;
    const std::string map = mapNames[m];
    SetMapVerticalInput(map, -1);
    if (kMapInputs[m].horizontal) SetMapHorizontalInput(map, -1);
  }
}

void CGeaSession::SetErrorMark(bool markable) {
  const std::string name = gearboxTableName;
  if (checkState == fw::CHECK_OK) {
    // A table the host does not mark keeps its mark as it is.
    if (markable) SetDataError(name, 0);
  } else if (checkState == fw::CHECK_ERRORS || checkState == fw::CHECK_UNKNOWN_FORMAT) {
    SetDataError(name, 1, true);
  }
}

}  // namespace tqzgea
