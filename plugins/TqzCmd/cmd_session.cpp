// The session's verbs other than RUN (whose common flow calls LoadSetting and CheckSetting), and
// what the other parts of the plug-in read of it.
#include "cmd_session.h"

#include <algorithm>

#include "fw/plugin_app.h"
#include "fw/report.h"

namespace tqzcmd {

CCmdSession::CCmdSession(int32_t index_, fw::CPluginApp& app_) : CSettingSession(index_, app_) {}

CCmdSession::~CCmdSession() = default;

void CCmdSession::Close(const std::string& key) {
  if (key != runKey || !(flags & fw::SES_LOADED)) return;
  flags = (flags & ~fw::SES_LOADED) | fw::SES_BUSY;
  // A configuration found faulty now keeps refusing the save of the closed document.
  if (!(flags & fw::SES_RUN_FAILED) && !IsConfigurationValid()) flags |= fw::SES_RUN_FAILED;
  DestroyReports();
  // The open dialog of a running action may still use the loaded data.
  if (flags & app->traits.busyMask) {
    releaseDeferred = true;
  } else {
    ReleaseSetting();
  }
  flags &= ~fw::SES_BUSY;
}

void CCmdSession::SaveQuery(const std::string& key) {
  if (key != runKey) return;
  if (flags & fw::SES_LOADED) {
    const bool valid = IsConfigurationValid();
    ShowReportsByContent();
    if (!valid) VetoSave();
    return;
  }
  if (flags & fw::SES_RUN_FAILED) {
    ShowFailedRunReport();
    VetoSave();
  }
}

void CCmdSession::DatumChanged(const std::string& key) {
  if (!(flags & fw::SES_LOADED)) return;
  const int32_t i = FindConfigIndex(key);
  if (i < 0) return;
  int32_t count = 0;
  if (!ReadChangeCount(key, count) || count == 0) return;
  // A box of the read may have let the host close or reload the document.
  if (!(flags & fw::SES_LOADED) || fw::GetNameAt(configNames, i) != key) return;
  if (!fw::ReloadTableAt(*this, configNames, configs, i) || !(flags & fw::SES_LOADED)) return;
  if (editOpen) {
    flags |= app->traits.action.recheckPending;
  } else {
    CheckAll();
  }
}

void CCmdSession::EngineChanged(const std::string& /*key*/) {
  if (!(flags & fw::SES_LOADED)) return;
  ReadEngineTable();
  if (!(flags & fw::SES_LOADED)) return;
  if (editOpen) {
    flags |= app->traits.action.recheckPending;
  } else {
    CheckAll();
  }
}

bool CCmdSession::IsConfigurationValid() {
  CheckAll();
  return !InError();
}

bool CCmdSession::InError() const {
  auto faulty = [](int32_t state) { return state == fw::CHECK_UNKNOWN_FORMAT || state == fw::CHECK_ERRORS; };
  return std::any_of(commandStates.begin(), commandStates.end(), faulty) || faulty(checkState);
}

void CCmdSession::ReleaseSetting() { ClearLoadedData(); }

void CCmdSession::ClearLoadedData() {
  conditions.clear();
  capabilities.clear();
  configs.clear();
  configIds.clear();
  commandStates.clear();
  pilotMapIds.clear();
  secondMapIds.clear();
  pilotVarIds.clear();
  secondVarIds.clear();
  for (auto* names :
       {&configNames, &pilotMapNames, &secondMapNames, &pilotVarNames, &secondVarNames, &textNames})
    names->clear();
  passedNumbers.clear();
  sensorTable.clear();
}

bool CCmdSession::HasOutput(std::size_t i) const {
  return i < configNames.size() && i < configs.size() && i < capabilities.size() &&
         i < commandStates.size() && i < configIds.size();
}

int32_t CCmdSession::GetCommandState(int64_t i) const {
  if (i < 0 || uint64_t(i) >= commandStates.size()) return fw::CHECK_UNKNOWN_FORMAT;
  return commandStates[std::size_t(i)];
}

int32_t CCmdSession::CommandAttribute(int32_t attribute, uint32_t number) const {
  return tqzcmd::CommandAttribute(attribute, number, limits);
}

void CCmdSession::RecordPassedNumber(std::size_t i) {
  if (i < configs.size()) passedNumbers[int32_t(i)] = NumberOf(configs[i]);
}

}  // namespace tqzcmd
