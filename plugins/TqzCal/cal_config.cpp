// The calibration descriptor and the tables it names, the scans of the sensor configuration and
// command list tables, and the condition script that the scans switch.
#include "fw/command_list.h"
#include "fw/condition_switch.h"
#include "fw/sensor_table.h"
#include "cal_session.h"

namespace tqzcal {
namespace {

// Descriptor words: the script, the sensor and command tables, then two words per item.
constexpr std::size_t kScriptWord = 1;
constexpr std::size_t kSensorTableWord = 2;
constexpr std::size_t kCommandTableWord = 3;
constexpr std::size_t kFirstItemWord = 4;

// What a sensor record tells of an item's input: a calculated input shows its values as those
// of its conversion datum; a flagged input of kind 0x200 carries the flag into the item's kind.
constexpr uint32_t kCalculatedKind = 0x2000;
constexpr uint32_t kFlaggedKind = 0x200;
constexpr uint16_t kKindFlag = 0x80;
constexpr int32_t kNoSensorRecord = 0x8000;

// The condition keys: commands CN0, CN4, CN1; sensors CN2, CN3 and the command CN5.
enum ConditionKey : std::size_t { CN0, CN1, CN2, CN3, CN4, CN5 };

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
  const auto records = fw::UsableSensorRecords(*this, sensorTableName, sensorTable);
  if (!records) return;
  for (const fw::SensorRecord& record : *records) {
    if (record.kind & fw::kAvailableSensorKinds) presentSensors.insert(record.inputId);
    for (std::size_t j = 0; j < itemInputIds.size(); ++j) {
      if (itemInputIds[j] != record.inputId || j >= itemInputKinds.size() || j >= itemConversionNames.size())
        continue;
      itemInputKinds[j] = int32_t(record.kind);
      if (record.kind & kCalculatedKind) {
        // The entry keeps what it held when the conversion datum has no name.
        std::string conversion;
        if (GetDataNameById(record.variableId, conversion)) itemConversionNames[j] = conversion;
      } else {
        itemConversionNames[j].clear();
      }
      if ((record.kind & kFlaggedKind) && (record.flags & kKindFlag)) itemInputKinds[j] += kKindFlag;
    }
  }
  ApplyConditions();
}

void CCalSession::ScanCommandTable() {
  presentCommands.clear();
  if (!fw::CommandListUsable(*this, commandTableName, commandTable)) return;
  presentCommands = fw::CommandNumbers(commandTable);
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
