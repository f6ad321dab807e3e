// The two inputs the gearbox needs, as the inputs configuration table written by the measurement
// inputs plug-in tells them: whether each is present, its kind, and for a calculated input the
// variable that stands for it.
#include "fw/sensor_table.h"
#include "gea_session.h"
#include "input_kinds.h"

namespace tqzgea {

void CGeaSession::ReadInputs() {
  gearInputPresent = 0;
  switchInputPresent = 0;
  gearInputKind = kUnusedKind;
  switchInputKind = kUnusedKind;
  gearVariableId = -1;
  switchVariableId = -1;
  gearVariableName.clear();
  switchVariableName.clear();
  const auto records = fw::UsableSensorRecords(*this, inputsTableName, inputsTable);
  if (!records) return;
  for (const fw::SensorRecord& r : *records) {
    int32_t* present = nullptr;
    uint32_t* kind = nullptr;
    int32_t* variableId = nullptr;
    std::string* variableName = nullptr;
    if (r.inputId == gearInputId) {
      present = &gearInputPresent;
      kind = &gearInputKind;
      variableId = &gearVariableId;
      variableName = &gearVariableName;
    } else if (r.inputId == switchInputId) {
      present = &switchInputPresent;
      kind = &switchInputKind;
      variableId = &switchVariableId;
      variableName = &switchVariableName;
    } else {
      continue;
    }
    *kind = r.kind;
    *present = (r.kind & kPresentKinds) != 0 ? 1 : 0;
    if (r.kind & kCalculatedKind) {
      *variableId = r.variableId;
      if (!GetDataNameById(r.variableId, *variableName)) variableName->clear();
    }
  }
}

}  // namespace tqzgea
