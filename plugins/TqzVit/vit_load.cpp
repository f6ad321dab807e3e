// RUN: the list masks, the command table and every entry it names, and the speed inputs of the
// sensor configuration. The framework's RUN has destroyed an earlier report and read the machine
// name.
#include "fw/sensor_table.h"
#include "vit_session.h"

namespace tqzvit {
namespace {

// The order in which an entry's ids are turned into names.
constexpr EntryField kResolveOrder[] = {kMeasurement, kLiveVarA, kLiveVarB, kMinLimitMap, kMaxLimitMap, kAcm,
                                        kDcm,         kTvd,      kTmd,      kTvf,         kEntryTable};

}  // namespace

bool CVitSession::LoadSetting(const std::string& runKey) {
  if (!fw::ReadListMasks(*this, listMasks, fullAccess)) return false;
  if (ReadCommandTable(runKey)) return true;
  // Nothing half-read stays.
  ReleaseSetting();
  return false;
}

bool CVitSession::ReadCommandTable(const std::string& key) {
  std::vector<int32_t> command;
  if (!ReadIntTable(key, command) || !CommandTableValid(command)) return false;
  if (!GetDataNameById(command[kSensorTableWord], sensorTableName) || !ReadSpeedSensors()) return false;
  for (std::size_t e = 0; e < tqzvit::EntryCount(command); ++e)
    if (!ReadEntry(command, e)) return false;
  return true;
}

bool CVitSession::ReadEntry(const std::vector<int32_t>& command, std::size_t e) {
  for (const EntryField f : kResolveOrder) {
    const int32_t id = EntryFieldId(command, e, f);
    std::string name;
    if (!GetDataNameById(id, name)) return false;
    ids[f].push_back(id);
    names[f].push_back(name);
  }
  std::vector<uint16_t> table;
  // The check compares word 0 / 2 with the size itself: a table of 39 in word 0 is read too.
  if (!ReadWordTable(names[kEntryTable].back(), table, fw::TableSizeRule::ByWordCount)) return false;
  entryTables.push_back(std::move(table));
  entryStates.push_back(fw::CHECK_NOT_RECEIVED);
  paramSync.push_back(0);
  return true;
}

bool CVitSession::ReadSpeedSensors() {
  speedSensorIds.clear();
  if (!ReadWordTable(sensorTableName, sensorTable)) return false;
  // Only a table the measurement inputs plug-in wrote as it should names speed inputs.
  const auto records = fw::UsableSensorRecords(*this, sensorTableName, sensorTable);
  if (!records) return true;
  // A speed input counts only while its record's word 12 is 0.
  for (const fw::SensorRecord& r : *records)
    if ((r.kind & fw::kAvailableSensorKinds) != 0 && r.word12 == 0) speedSensorIds.insert(r.inputId);
  return true;
}

}  // namespace tqzvit
