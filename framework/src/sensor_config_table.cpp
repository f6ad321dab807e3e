#include "fw/sensor_config_table.h"

#include "fw/sensor_kind.h"
#include "fw/setting_session.h"
#include "fw/variable_id.h"

namespace fw {
namespace {

// Codes below this one have no kind.
constexpr uint16_t kFirstKindCode = 0x100;

}  // namespace

std::optional<std::vector<SensorRecord>> SensorRecords(std::span<const uint16_t> table) {
  if (table.size() <= 1 || (table.size() - 1) % kSensorRecordWords != 0) return std::nullopt;
  std::vector<SensorRecord> records;
  for (std::size_t at = 1; at < table.size(); at += kSensorRecordWords) {
    const std::span<const uint16_t> r = table.subspan(at, kSensorRecordWords);
    SensorRecord rec;
    rec.inputId = IdOfWords(r[0], r[1]);
    rec.typeCode = r[6];
    rec.kind = rec.typeCode >= kFirstKindCode ? SensorKindBit(rec.typeCode) : 0;
    rec.variableId = IdOfWords(r[8], r[9]);
    rec.word12 = r[12];
    records.push_back(rec);
  }
  return records;
}

std::optional<std::vector<SensorRecord>> UsableSensorRecords(CSettingSession& session, const std::string& name,
                                                             std::span<const uint16_t> table) {
  if (session.GetDataAccess(name, true) != 1) return std::nullopt;
  return SensorRecords(table);
}

}  // namespace fw
