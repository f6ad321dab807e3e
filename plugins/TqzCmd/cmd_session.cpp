// The session's hooks of the common verbs (CLS and SAV check again, VAL reloads an output's
// configuration), the MOT notice, and what the other parts of the plug-in read of it.
#include "cmd_session.h"

#include <algorithm>

#include "fw/plugin_app.h"
#include "fw/report.h"

namespace tqzcmd {

CCmdSession::CCmdSession(int32_t index_, fw::CPluginApp& app_) : CSettingSession(index_, app_) {}

CCmdSession::~CCmdSession() = default;

bool CCmdSession::ReloadDatum(const std::string& name) {
  // Looked up again: a box of the change count may have let the host reload the document.
  return fw::ReloadTableAt(*this, configNames, configs, FindConfigIndex(name));
}

void CCmdSession::EngineChanged(const std::string& /*key*/) {
  if (!(flags & fw::SES_LOADED)) return;
  ReadEngineTable();
  if (flags & fw::SES_LOADED) CheckOrDefer();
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
