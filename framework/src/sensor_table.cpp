#include "fw/sensor_table.h"

#include "fw/sensor_kind.h"
#include "fw/setting_session.h"
#include "fw/variable_id.h"

namespace fw {
namespace {

constexpr uint32_t kFlagClassMask = 0xE8000000u;
constexpr uint32_t kWrittenByInputs = 0x80000000u;
// What a flag word that cannot be read counts as: no access class.
constexpr int32_t kNoFlags = 0x20000000;

std::size_t RecordCount(const std::vector<uint16_t>& table) { return (table.size() - 1) / kSensorRecordWords; }

}  // namespace

bool SensorTableShaped(const std::vector<uint16_t>& table) {
  return table.size() > kSensorRecordWords && (table.size() - 1) % kSensorRecordWords == 0;
}

bool SensorTableUsable(CSettingSession& session, const std::string& name, const std::vector<uint16_t>& table) {
  if (name.empty() || !session.DataExists(name)) return false;
  int32_t flags = kNoFlags;
  if (!session.ReadDataFlags(name, flags)) flags = kNoFlags;
  return (uint32_t(flags) & kFlagClassMask) == kWrittenByInputs && SensorTableShaped(table);
}

int32_t SensorRecordId(const std::vector<uint16_t>& table, std::size_t r) {
  const std::size_t base = 1 + r * kSensorRecordWords;
  return int32_t(uint32_t(table[base + kSensorIdLow]) | uint32_t(table[base + kSensorIdHigh]) << 16);
}

std::set<int32_t> AvailableSensorIds(const std::vector<uint16_t>& table) {
  std::set<int32_t> ids;
  if (!SensorTableShaped(table)) return ids;
  for (std::size_t r = 0; r < RecordCount(table); ++r) {
    const uint16_t code = table[1 + r * kSensorRecordWords + kSensorTypeCode];
    if (code >= kFirstSensorTypeCode && (SensorKindBit(code) & kAvailableSensorKinds) != 0)
      ids.insert(SensorRecordId(table, r));
  }
  return ids;
}

std::optional<std::vector<SensorRecord>> SensorRecords(const std::vector<uint16_t>& table) {
  if (!SensorTableShaped(table)) return std::nullopt;
  std::vector<SensorRecord> records;
  for (std::size_t r = 0; r < RecordCount(table); ++r) {
    const uint16_t* w = table.data() + 1 + r * kSensorRecordWords;
    SensorRecord rec;
    rec.inputId = SensorRecordId(table, r);
    rec.typeCode = w[kSensorTypeCode];
    rec.kind = rec.typeCode >= kFirstSensorTypeCode ? SensorKindBit(rec.typeCode) : 0;
    rec.flags = w[kSensorFlags];
    rec.variableId = IdOfWords(w[kSensorVariableLow], w[kSensorVariableHigh]);
    rec.word12 = w[kSensorWord12];
    records.push_back(rec);
  }
  return records;
}

std::optional<std::vector<SensorRecord>> UsableSensorRecords(CSettingSession& session, const std::string& name,
                                                             const std::vector<uint16_t>& table) {
  if (!SensorTableUsable(session, name, table)) return std::nullopt;
  return SensorRecords(table);
}

bool ReadAvailableSensors(CSettingSession& session, const std::string& name, std::vector<uint16_t>& table,
                          std::set<int32_t>& sensors) {
  sensors.clear();
  if (!session.ReadWordTable(name, table)) return false;
  if (SensorTableUsable(session, name, table)) sensors = AvailableSensorIds(table);
  return true;
}

}  // namespace fw
