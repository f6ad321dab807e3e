// RUN's loading: the host values of the session, the flywheel table, the command descriptor and
// every output's names, record and configuration.
#include <algorithm>

#include "cmd_descriptor.h"
#include "cmd_engine_table.h"
#include "cmd_session.h"

namespace tqzcmd {
namespace {

struct LimitValue {
  const char* name;
  uint32_t CommandLimits::*field;
};

constexpr LimitValue kLimitValues[] = {
    {"MIN_CMDNREL", &CommandLimits::minCmdNrel}, {"MAX_CMDNREL", &CommandLimits::maxCmdNrel},
    {"MIN_CMDPREL", &CommandLimits::minCmdPrel}, {"MAX_CMDPREL", &CommandLimits::maxCmdPrel},
    {"MIN_CMDPSFT", &CommandLimits::minCmdPsft}, {"MAX_CMDPSFT", &CommandLimits::maxCmdPsft},
    {"MIN_CMDPPIT", &CommandLimits::minCmdPpit}, {"MAX_CMDPPIT", &CommandLimits::maxCmdPpit},
    {"MIN_CMDAREL", &CommandLimits::minCmdArel}, {"MAX_CMDAREL", &CommandLimits::maxCmdArel},
    {"MIN_CMDSREL", &CommandLimits::minCmdSrel}, {"MAX_CMDSREL", &CommandLimits::maxCmdSrel},
};

// The numbers whose phase map the plug-in mirrors: the map must exist where they are allowed.
constexpr uint16_t kMainPumpSynchronous = 0x4001;
constexpr uint16_t kAuxPumpSynchronous = 0x4002;

}  // namespace

bool CCmdSession::LoadSetting(const std::string& key) {
  // The common RUN flow has destroyed the old report and read the machine name.
  return ReadLimits() && LoadCommandTable(key);
}

bool CCmdSession::ReadLimits() {
  int32_t level = 5;
  // Compared unsigned: a negative answer is no level at all, never the highest right.
  const bool answered = QueryAccessLevel(level);
  fullAccess = answered && uint32_t(level) <= 4;
  editAccess = answered && uint32_t(level) <= 5;
  mpcIndex = mpdIndex = -1;
  mpcLoaded = mpdLoaded = false;
  checkState = fw::CHECK_NOT_RECEIVED;
  requestPending = 0;
  presence = {};
  doubleManagement = {};
  listMasks = fw::ReadScaleListMasks(*this);
  limits = CommandLimits{};
  for (const auto& l : kLimitValues) {
    int32_t v = int32_t(limits.*l.field);
    ReadUserInt(l.name, v);
    limits.*l.field = uint32_t(v);
  }
  userMinCmdSrel = limits.minCmdSrel;
  userMaxCmdSrel = limits.maxCmdSrel;
  // The scale dialogs cannot do without the first six.
  return fw::FirstListMasksSet(listMasks);
}

void CCmdSession::ReadEngineTable() {
  // The limits start again from the user values, so that a flywheel that no longer lowers them
  // (or a table that went away) gives them back.
  limits.minCmdSrel = userMinCmdSrel;
  limits.maxCmdSrel = userMaxCmdSrel;
  engineTable.clear();
  int32_t available = 0;
  std::vector<uint16_t> table;
  if (!DataExists(kEngineTableName) || !ReadDataAvailable(kEngineTableName, available) || available == 0 ||
      !ReadWordTable(kEngineTableName, table) || table.size() != kEngineTableWords)
    return;
  engineTable = std::move(table);
  limits.maxCmdSrel = std::min(userMaxCmdSrel, SynchronousPulseLimit(engineTable));
  if (limits.minCmdSrel > limits.maxCmdSrel) limits.minCmdSrel = limits.maxCmdSrel;
}

bool CCmdSession::ReloadSensorTable() { return ReadWordTable(sensorTableName, sensorTable); }

bool CCmdSession::LoadCommandTable(const std::string& key) {
  ReadEngineTable();
  ClearLoadedData();
  std::vector<int32_t> words;
  if (!ReadIntTable(key, words)) return false;
  const std::optional<CommandDescriptor> d = ParseCommandDescriptor(words);
  if (!d) return false;
  if (!LoadDescriptor(*d)) {
    ClearLoadedData();
    return false;
  }
  checkState = fw::CHECK_NOT_RECEIVED;
  return true;
}

bool CCmdSession::LoadDescriptor(const CommandDescriptor& d) {
  if (!GetDataNameById(d.listTableId, listTableName) || !GetDataNameById(d.sensorTableId, sensorTableName))
    return false;
  if (!ReloadSensorTable()) return false;
  peakHoldBounds = d.bounds;
  // An id that names no datum: the document has no script.
  std::string scriptName;
  if (GetDataNameById(d.scriptId, scriptName) &&
      !fw::LoadConditionScript(*this, scriptName, conditions, fw::kCommandConditionKeys))
    return false;
  const std::size_t n = d.records.size();
  for (auto* names :
       {&configNames, &pilotMapNames, &secondMapNames, &pilotVarNames, &secondVarNames, &textNames})
    names->assign(n, "");
  for (std::size_t k = 0; k < n; ++k)
    if (!LoadRecord(k, d.records[k], n)) return false;
  // Twins name each other.
  for (std::size_t k = 0; k < n; ++k) {
    const uint32_t t = capabilities[k].twinIndex;
    if (t != kNoTwin && capabilities[t].twinIndex != k) return false;
  }
  return true;
}

bool CCmdSession::LoadRecord(std::size_t k, const CommandRecord& r, std::size_t outputCount) {
  capabilities.push_back(r.capability);
  if (!IsValidCapability(r.capability, outputCount)) return false;
  if (!GetDataNameById(r.configId, configNames[k])) return false;
  configIds.push_back(r.configId);
  CommandConfig config;
  if (!ReadWordTable(configNames[k], config)) return false;
  configs.push_back(std::move(config));
  commandStates.push_back(fw::CHECK_NOT_RECEIVED);
  if (!GetDataNameById(r.textId, textNames[k])) return false;
  // Maps and their variables are edited only with edit access; without it they are ignored.
  auto present = [this](int32_t id) { return editAccess && IsIdPresent(id); };
  if (present(r.pilotVarId) != present(r.pilotMapId) || present(r.secondVarId) != present(r.secondMapId))
    return false;
  if (!LoadOptionalName(r.pilotMapId, pilotMapNames[k], pilotMapIds) ||
      !LoadOptionalName(r.secondMapId, secondMapNames[k], secondMapIds) ||
      !LoadOptionalName(r.pilotVarId, pilotVarNames[k], pilotVarIds) ||
      !LoadOptionalName(r.secondVarId, secondVarNames[k], secondVarIds))
    return false;
  if (editAccess && IsAllowedNumber(r.capability, kMainPumpSynchronous)) {
    if (!DataExists(mpcName)) return false;
    mpcLoaded = true;
  }
  if (editAccess && IsAllowedNumber(r.capability, kAuxPumpSynchronous)) {
    if (!DataExists(mpdName)) return false;
    mpdLoaded = true;
  }
  return true;
}

bool CCmdSession::LoadOptionalName(int32_t id, std::string& name, std::vector<int32_t>& ids) {
  if (!editAccess || !IsIdPresent(id)) {
    name.clear();
    ids.push_back(-1);
    return true;
  }
  if (!GetDataNameById(id, name)) return false;
  ids.push_back(id);
  return true;
}

}  // namespace tqzcmd
