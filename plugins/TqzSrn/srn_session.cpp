// The session's own verb bodies and what decides a save.
#include "srn_session.h"

#include <algorithm>

#include "fw/plugin_app.h"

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

void CSrnSession::OnDataChanged(const std::string& key) {
  if (!(flags & fw::SES_LOADED)) return;
  const int32_t i = fw::FindNameIndex(configNames, key);
  if (i < 0) return;
  int32_t count = 0;
  if (!ReadChangeCount(key, count) || count == 0) return;
  // A box of the read may have let the host close or reload the document.
  if (!(flags & fw::SES_LOADED) || fw::GetNameAt(configNames, i) != key) return;
  if (!fw::ReloadTableAt(*this, configNames, configData, i) || !(flags & fw::SES_LOADED)) return;
  if (i == pendingSensor) {
    flags |= app->traits.action.recheckPending;
  } else {
    CheckSensor(std::size_t(i));
  }
}

void CSrnSession::AbortEdit(const std::string& key) {
  const fw::ActionKind& kind = app->traits.action;
  const bool ends = (flags & kind.action) && key == actionKey;
  // Only the edited sensor waited; the framework's end of the action then finds nothing pending.
  while (ends && (flags & kind.recheckPending)) {
    flags &= ~kind.recheckPending;
    if ((flags & fw::SES_LOADED) && actionSensor >= 0 && std::size_t(actionSensor) < SensorCount())
      CheckSensor(std::size_t(actionSensor));
  }
  AbortAction(key);
  if (ends) pendingSensor = -1;
}

}  // namespace tqzsrn
