// The session's change notices and what decides a save.
#include "srn_session.h"

#include <algorithm>


namespace tqzsrn {

CSrnSession::CSrnSession(int32_t index_, fw::CPluginApp& app_) : CSettingSession(index_, app_) {}

CSrnSession::~CSrnSession() = default;

bool CSrnSession::InError() const {
  return std::any_of(checkStates.begin(), checkStates.end(), [](int32_t state) {
    return state == fw::CHECK_UNKNOWN_FORMAT || state == fw::CHECK_ERRORS;
  });
}

void CSrnSession::ClearSensors() {
  sensorRecords.clear();
  configData.clear();
  checkStates.clear();
  configNames.clear();
  codeNames.clear();
}

bool CSrnSession::IsCheckable(const std::string& name) { return GetDataAccess(name, false) != 0; }

bool CSrnSession::WatchesDatum(const std::string& name) const { return fw::FindNameIndex(configNames, name) >= 0; }

bool CSrnSession::ReloadDatum(const std::string& name) {
  // Looked up again: a box of the change count may have let the host reload the document.
  return fw::ReloadTableAt(*this, configNames, configData, fw::FindNameIndex(configNames, name));
}

bool CSrnSession::CheckWaitsForEdit(const std::string& name) const {
  return pendingSensor >= 0 && fw::FindNameIndex(configNames, name) == pendingSensor;
}

void CSrnSession::CheckAfterChange(const std::string& name) {
  const int32_t i = fw::FindNameIndex(configNames, name);
  if (i >= 0) CheckSensor(std::size_t(i));
}

void CSrnSession::RecheckAfterAction(const fw::ActionKind& /*kind*/) {
  // Only the edited sensor waited.
  if (actionSensor >= 0) CheckSensor(std::size_t(actionSensor));
}

}  // namespace tqzsrn
