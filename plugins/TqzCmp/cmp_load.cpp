// RUN: the list masks, the command table and every command it names. The framework's RUN has
// destroyed an earlier report and read the machine name.
#include "cmp_session.h"

namespace tqzcmp {
namespace {

// A command's record of its two ids, each split into its two halves.
CommandIdRecord MakeIdRecord(int32_t config, int32_t map) {
  CommandIdRecord r;
  r.configLow = uint16_t(uint32_t(config) & 0xFFFF);
  r.configHigh = uint16_t(uint32_t(config) >> 16);
  r.mapLow = uint16_t(uint32_t(map) & 0xFFFF);
  r.mapHigh = uint16_t(uint32_t(map) >> 16);
  return r;
}

constexpr const char* kStatePrefix = "ETAT_";

}  // namespace

bool CCmpSession::LoadSetting(const std::string& runKey) {
  if (!fw::ReadListMasks(*this, masks, highAccess, fw::kFuelFlowListMaskNames)) return false;
  if (ReadCommands(runKey)) return true;
  // Nothing half-read stays.
  ReleaseSetting();
  return false;
}

bool CCmpSession::ReadCommands(const std::string& key) {
  std::vector<int32_t> table;
  if (!ReadIntTable(key, table) || table.size() <= 2 || table.size() % 2 != 0) return false;
  if (!GetDataNameById(table[1], knockDetectionName) || !ReadDataInt(knockDetectionName, knockDetection))
    return false;
  for (std::size_t k = 0; k < (table.size() - 2) / 2; ++k)
    if (!ReadCommand(table, k)) return false;
  return true;
}

bool CCmpSession::ReadCommand(const std::vector<int32_t>& table, std::size_t k) {
  const int32_t configId = table[2 + 2 * k], mapId = table[3 + 2 * k];
  commandIds.push_back(MakeIdRecord(configId, mapId));
  std::string config;
  if (!GetDataNameById(configId, config)) return false;
  configNames.push_back(config);
  if (config == knockConfigName) {
    knockCommand = int32_t(k);
    if (highAccess && GetActionId(knockActionName) == 0) return false;
    if (!DataExists(knockVariableName)) return false;
  }
  std::vector<uint16_t> words;
  // The check judges the size itself: a table of any length whose word 0 matches is read.
  if (!ReadWordTable(config, words, fw::TableSizeRule::Exact)) return false;
  commandTables.push_back(std::move(words));
  commandStates.push_back(fw::CHECK_NOT_RECEIVED);
  stateNames.push_back(kStatePrefix + config);
  if (!DataExists(stateNames.back())) return false;
  std::string map;
  if (!GetDataNameById(mapId, map)) return false;
  mapNames.push_back(map);
  return true;
}

}  // namespace tqzcmp
