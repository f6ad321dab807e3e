#include "gea_session.h"

namespace tqzgea {

CGeaSession::CGeaSession(int32_t index, fw::CPluginApp& app) : CSettingSession(index, app) {}

CGeaSession::~CGeaSession() = default;

void CGeaSession::ResetRunState() {
  highAccess = 0;
  fullAccess = 0;
  listMasks = {};
  gearInputPresent = 0;
  switchInputPresent = 0;
  maxGears = 0;
  allowedSwitchTypes = 0;
  switchInputKind = 0;
  gearInputKind = 0;
  gearInputId = -1;
  switchInputId = -1;
  switchVariableId = -1;
  gearVariableId = -1;
  inputsTableName.clear();
  gearboxTableName.clear();
  gearInputName.clear();
  switchInputName.clear();
  switchVariableName.clear();
  gearVariableName.clear();
  potName.clear();
  mapNames.assign(kMapCount, std::string());
  gearboxTable.clear();
  inputsTable.clear();
  conditionRecords.clear();
}

void CGeaSession::ReleaseSetting() {
  conditionRecords.clear();
  gearboxTable.clear();
  inputsTable.clear();
}

}  // namespace tqzgea
