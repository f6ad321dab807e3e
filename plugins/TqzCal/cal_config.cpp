// The calibration descriptor and the tables it names, the scans of the sensor configuration and
// command list tables, and the condition script that the scans switch.
#include "fw/condition_switch.h"
#include "fw/sensor_kind.h"
#include "fw/sensor_table.h"
#include "cal_session.h"

namespace tqzcal {
namespace {

// Descriptor words: the script, the sensor and command tables, then two words per item.
constexpr std::size_t kScriptWord = 1;
constexpr std::size_t kSensorTableWord = 2;
constexpr std::size_t kCommandTableWord = 3;
constexpr std::size_t kFirstItemWord = 4;

// Sensor configuration records, beyond the words every reader takes: the input's flags and the
// id of its conversion datum (low word first).
constexpr std::size_t kSensorFlags = 7;
constexpr std::size_t kConversionIdLow = 8;
constexpr std::size_t kConversionIdHigh = 9;
constexpr uint32_t kCalculatedKind = 0x2000;
constexpr uint32_t kFlaggedKind = 0x200;
constexpr uint16_t kKindFlag = 0x80;
constexpr int32_t kNoSensorRecord = 0x8000;

constexpr std::size_t kCommandRecordWords = 3;

// The condition keys: commands CN0, CN4, CN1; sensors CN2, CN3 and the command CN5.
enum ConditionKey : std::size_t { CN0, CN1, CN2, CN3, CN4, CN5 };

int32_t IdOf(uint16_t low, uint16_t high) { return int32_t(uint32_t(high) << 16 | low); }

// Records of `size` words after word 0, at least one: how many, or 0 when the table has another shape.
std::size_t RecordCount(const std::vector<uint16_t>& table, std::size_t size) {
  if (table.size() <= 1 || (table.size() - 1) % size != 0) return 0;
  return (table.size() - 1) / size;
}

}  // namespace

bool CCalSession::ReadCalibrationConfig(const std::string& key) {
  FreeConfig();
  std::vector<int32_t> descriptor;
  const bool read = ReadIntTable(key, descriptor) && descriptor.size() > kFirstItemWord &&
                    descriptor.size() % 2 == 0 && ReadConfigTables(descriptor) && ReadItems(descriptor);
  if (!read) FreeConfig();
  return read;
}

bool CCalSession::ReadConfigTables(const std::vector<int32_t>& descriptor) {
  if (!GetDataNameById(descriptor[kSensorTableWord], sensorTableName) ||
      !ReadWordTable(sensorTableName, sensorTable))
    return false;
  if (!GetDataNameById(descriptor[kCommandTableWord], commandTableName) ||
      !ReadWordTable(commandTableName, commandTable))
    return false;
  // A configuration without a script datum has no conditions; one that has it must parse.
  std::string script;
  if (!GetDataNameById(descriptor[kScriptWord], script)) return true;
  return fw::LoadConditionScript(*this, script, conditionRecords, fw::kCalibrationConditionKeys);
}

bool CCalSession::ReadItems(const std::vector<int32_t>& descriptor) {
  const std::size_t n = (descriptor.size() - kFirstItemWord) / 2;
  itemTableNames.assign(n, "");
  itemInputNames.assign(n, "");
  itemConversionNames.assign(n, "");
  for (std::size_t i = 0; i < n; ++i) {
    const int32_t tableId = descriptor[kFirstItemWord + 2 * i];
    const int32_t inputId = descriptor[kFirstItemWord + 2 * i + 1];
    itemTables.emplace_back();
    if (!GetDataNameById(tableId, itemTableNames[i]) || !ReadWordTable(itemTableNames[i], itemTables.back()))
      return false;
    if (!GetDataNameById(inputId, itemInputNames[i])) return false;
    itemInputIds.push_back(inputId);
    itemStatus.push_back(fw::CHECK_NOT_RECEIVED);
    itemInputKinds.push_back(kNoSensorRecord);
  }
  return true;
}

void CCalSession::ScanSensorTable() {
  presentSensors.clear();
  if (!fw::SensorTableUsable(*this, sensorTableName, sensorTable)) return;
  // A copy: the loop calls the host, which may re-enter and read the table again.
  const std::vector<uint16_t> table = sensorTable;
  for (std::size_t r = 0; r < RecordCount(table, fw::kSensorRecordWords); ++r) {
    const uint16_t* record = &table[1 + fw::kSensorRecordWords * r];
    const int32_t id = fw::SensorRecordId(table, r);
    const uint16_t type = record[fw::kSensorTypeCode];
    const uint32_t bit = type >= fw::kFirstSensorTypeCode ? fw::SensorKindBit(type) : 0;
    if (bit & fw::kAvailableSensorKinds) presentSensors.insert(id);
    for (std::size_t j = 0; j < itemInputIds.size(); ++j) {
      if (itemInputIds[j] != id || j >= itemInputKinds.size() || j >= itemConversionNames.size()) continue;
      itemInputKinds[j] = int32_t(bit);
      if (bit & kCalculatedKind) {
        // The entry keeps what it held when the conversion datum has no name.
        std::string conversion;
        if (GetDataNameById(IdOf(record[kConversionIdLow], record[kConversionIdHigh]), conversion))
          itemConversionNames[j] = conversion;
      } else {
        itemConversionNames[j].clear();
      }
      if ((bit & kFlaggedKind) && (record[kSensorFlags] & kKindFlag)) itemInputKinds[j] += kKindFlag;
    }
  }
  ApplyConditions();
}

void CCalSession::ScanCommandTable() {
  presentCommands.clear();
  const std::size_t records = RecordCount(commandTable, kCommandRecordWords);
  if (GetDataAccess(commandTableName, true) != 1 || records == 0) return;
  for (std::size_t r = 0; r < records; ++r) presentCommands.insert(commandTable[1 + kCommandRecordWords * r]);
  ApplyConditions();
}

bool CCalSession::RecordEnabled(const fw::ConditionRecord& record) const {
  auto key = [&](std::size_t k) { return k < record.masks.size() ? record.masks[k] : 0; };
  auto in = [](const std::set<int32_t>& set, int32_t value) { return value != 0 && set.count(value) != 0; };
  // A key is compared whole: the OR of a key's values is found only when a set holds that OR.
  const bool commands = (key(CN0) == 0 && key(CN4) == 0 && key(CN1) == 0) || in(presentCommands, key(CN0)) ||
                        in(presentCommands, key(CN4)) || in(presentCommands, key(CN1));
  const bool sensors = (key(CN2) == 0 && key(CN5) == 0 && key(CN3) == 0) || in(presentSensors, key(CN2)) ||
                       in(presentCommands, key(CN5)) || in(presentSensors, key(CN3));
  return commands && sensors;
}

void CCalSession::ApplyConditions() {
  // A copy: a box of a failed call may let the host close the setting, which drops the records.
  const fw::ConditionRecordList records = conditionRecords;
  fw::SwitchConditionRecords(*this, records, [this](const fw::ConditionRecord& r) { return RecordEnabled(r); });
}

}  // namespace tqzcal
