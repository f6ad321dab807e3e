// The homogeneity control of the configuration table and what follows it: whether the design's
// inputs are configured, the table's findings with its error mark and report, the maps' scale
// inputs, the condition script's switches and the condition data asked of a live machine.
#include <algorithm>

#include "fw/condition_switch.h"
#include "fw/messages.h"
#include "fw/report.h"
#include "fw/sensor_table.h"
#include "fw/variable_id.h"
#include "fw/wheel_command_word.h"
#include "speed_ids.h"
#include "speed_session.h"

namespace speedctl {
namespace {

// Data of the classes 0 to 3 are the ones a machine sends on request.
constexpr uint32_t kFirstUnrequestedId = 0x40000;

constexpr uint16_t kDrivingSource = 0x1;
constexpr uint16_t kNonDrivingSource = 0x2;
constexpr uint16_t kSourceBits = kDrivingSource | kNonDrivingSource;

bool AllFound(const std::vector<bool>& found, const std::vector<std::size_t>& inputs) {
  return !inputs.empty() && std::all_of(inputs.begin(), inputs.end(), [&](std::size_t i) { return found[i]; });
}

}  // namespace

bool CSpeedSession::TableSized() const {
  return configTable.size() == design.tableWords && std::size_t(configTable[0] / 2) == design.tableWords;
}

uint16_t CSpeedSession::SpeedSource() const {
  return design.HasSpeedSource() && TableSized() ? configTable[design.speedSourceWord] : 0;
}

void CSpeedSession::CheckSensors() {
  sensorsValid = 0;
  const auto records = fw::UsableSensorRecords(*this, sensorsTableName, sensorsTable);
  if (!records) {
    inputsPresent = 0;
    gearSwitchPresent = 0;
    return;
  }
  sensorsValid = 1;
  inputsPresent = 0;
  std::vector<bool> found(design.fixedInputs.size(), false);
  std::vector<bool> seen(design.fixedInputs.size(), false);
  for (const fw::SensorRecord& r : *records) {
    const auto input = std::find(fixedInputIds.begin(), fixedInputIds.end(), r.inputId);
    if (input == fixedInputIds.end()) continue;
    const std::size_t i = std::size_t(input - fixedInputIds.begin());
    if (design.scan == InputScan::FirstRecord && seen[i]) continue;
    seen[i] = true;
    if ((r.kind & fw::kAvailableSensorKinds) != 0) found[i] = true;
  }
  inputsPresent = AllFound(found, design.requiredInputs) ? 1 : 0;
  gearSwitchPresent = AllFound(found, design.gearInputs) ? 1 : 0;
}

bool CSpeedSession::CheckConfiguration() {
  // A copy: a box of the host calls below lets the host re-enter and close the setting.
  const std::string name = configTableName;
  std::u16string text;
  auto add = [&text](int32_t id) {
    text += u'\n';
    text += fw::LoadResString(id);
  };
  bool ok = true;
  const bool checked = design.HasSpeedSource()
                           ? (wheelWord & fw::kWheelControlActive) != 0 && sensorsValid && GetDataAccess(name, true) != 0
                           : GetDataAccess(name, false) != 0;
  if (!checked) {
    ok = false;
  } else if (!TableSized()) {
    add(IDS_TABLE_SIZE);
    checkState = fw::CHECK_UNKNOWN_FORMAT;
    ok = false;
  } else if (!std::equal(design.signature.begin(), design.signature.end(), configTable.begin() + 1)) {
    add(IDS_SIGNATURE);
    checkState = fw::CHECK_UNKNOWN_FORMAT;
    ok = false;
  } else if (design.HasSpeedSource()) {
    const uint16_t source = SpeedSource();
    int32_t message = 0;
    if (source & ~kSourceBits) {
      message = IDS_UNKNOWN_SOURCE;
    } else if (source == kSourceBits) {
      message = IDS_SEVERAL_SOURCES;
    } else if (((source & kDrivingSource) && !(wheelWord & fw::kWheelDrivingSource)) ||
               ((source & kNonDrivingSource) && !(wheelWord & fw::kWheelNonDrivingSource))) {
      message = IDS_SOURCE_NOT_MEASURED;
    }
    if (message != 0) {
      add(message);
      checkState = fw::CHECK_ERRORS;
      ok = false;
    }
  }
  configValid = ok ? 1 : 0;
  // The scale inputs matter only where they are applied: with the inputs and a chosen source, or
  // in a design without a source whenever the format is right.
  if (ok && (!design.HasSpeedSource() || (inputsPresent && SpeedSource() != 0)) && !ScaleInputsKnown(text)) {
    ok = false;
    checkState = fw::CHECK_ERRORS;
  }
  if (ok) {
    checkState = fw::CHECK_OK;
    SetDataError(name, 0);
  }
  if (checkState == fw::CHECK_ERRORS || checkState == fw::CHECK_UNKNOWN_FORMAT) SetDataError(name, 1, true);
  if (report) report->SetText(text.empty() ? text : text.substr(1));
  ApplyScaleInputs();
  return ok;
}

bool CSpeedSession::ScaleInputsKnown(std::u16string& text) {
  const uint32_t scaleCategories = listMasks.rzc | listMasks.ryc | listMasks.rxc | listMasks.rme | listMasks.sel;
  // Read from a copy: a box of a failed read lets the host re-read the table.
  const std::vector<uint16_t> t = configTable;
  bool known = true;
  for (std::size_t i = 0; i < 2 * design.maps.size(); ++i) {
    const std::size_t low = design.maps[i / 2].verticalWord + 2 * (i % 2);
    if (t[low] == 0) continue;
    std::string variable;
    int32_t category = 0;
    if (GetDataNameById(fw::IdOfWords(t[low], t[low + 1]), variable) && ReadDataCategory(variable, category) &&
        (uint32_t(category) & scaleCategories) != 0)
      continue;
    text += u'\n';
    text += fw::LoadResString(design.firstScaleMessage + int32_t(i));
    known = false;
  }
  return known;
}

void CSpeedSession::ApplyScaleInputs() {
  // Words are taken only from a table of the design's size.
  const bool applied = checkState == fw::CHECK_OK && TableSized() &&
                       (!design.HasSpeedSource() || (inputsPresent && SpeedSource() != 0));
  const std::vector<uint16_t> t = configTable;
  const std::vector<std::string> names = descriptorNames;
  for (const EditedMap& map : design.maps) {
    const std::string& name = names[map.descriptorWord];
    auto id = [&](std::size_t low) { return applied && t[low] != 0 ? fw::IdOfWords(t[low], t[low + 1]) : -1; };
    SetMapVerticalInput(name, id(map.verticalWord));
    SetMapHorizontalInput(name, id(map.verticalWord + 2));
  }
}

bool CSpeedSession::ConditionsMet() const {
  if (!design.HasSpeedSource())
    return inputsPresent && (wheelWord & fw::kWheelDrivingSource) && (wheelWord & fw::kWheelNonDrivingSource);
  const uint16_t source = SpeedSource();
  return inputsPresent && configValid && (source == kDrivingSource || source == kNonDrivingSource);
}

void CSpeedSession::ApplyConditionScript() {
  const bool on = ConditionsMet();
  // Copies: a box of a failed switch lets the host re-enter, even close the setting.
  const fw::ConditionRecordList records = conditionRecords;
  fw::SwitchConditionRecords(*this, records, [on](const fw::ConditionRecord&) { return on; });
  if (!design.actionName.empty()) {
    // A table of the right size in error stays editable through the action; one in an unknown
    // format only when it can be repaired.
    const bool action = checkState != fw::CHECK_NOT_RECEIVED && TableSized() &&
                        ((inputsPresent && (checkState == fw::CHECK_ERRORS || checkState == fw::CHECK_OK)) ||
                         checkState == fw::CHECK_UNKNOWN_FORMAT);
    EnableAction(design.actionName, action ? 1 : 0);
  }
  if (design.gearMapWord != 0) {
    const std::string gearMap = descriptorNames[design.gearMapWord];
    SetMapHorizontalInput(gearMap, gearSwitchPresent ? fixedInputIds[design.gearInputs.front()] : -1);
  }
}

void CSpeedSession::RequestConditionData() {
  if (index < fw::kFirstLiveHandle || !ConditionsMet()) return;
  const fw::ConditionRecordList records = conditionRecords;
  for (const fw::ConditionRecord& record : records) {
    for (const std::string& name : record.data) {
      int32_t kind = -1;
      if (!ReadDataKind(name, kind) || kind != 0) continue;
      int32_t id = -1;
      if (!GetDataId(name, id) || uint32_t(id) >= kFirstUnrequestedId) continue;
      RequestIfUnwatched(name);
    }
  }
}

}  // namespace speedctl
