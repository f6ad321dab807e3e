#include "sensor_config.h"

namespace tqzsen {
namespace {

constexpr uint16_t kNoneLow = 0;
constexpr uint16_t kNoneHigh = 0xFFFF;

void AppendNone(std::vector<uint16_t>& table) { table.insert(table.end(), {kNoneLow, kNoneHigh}); }

void AppendId(std::vector<uint16_t>& table, int32_t id) {
  if (id == -1) return AppendNone(table);
  table.insert(table.end(), {uint16_t(uint32_t(id) & 0xFFFF), uint16_t(uint32_t(id) >> 16)});
}

void AppendWords(std::vector<uint16_t>& table, std::span<const uint16_t> record, std::size_t low) {
  table.insert(table.end(), {record[low], record[low + 1]});
}

void AppendHead(std::vector<uint16_t>& table, std::span<const uint16_t> record, int32_t valueDatumId,
                int32_t conversionMapId) {
  AppendWords(table, record, 0);
  AppendId(table, valueDatumId);
  AppendId(table, conversionMapId);
}

}  // namespace

std::vector<uint16_t> StartSensorTable() { return {0}; }

void AppendNotConnectedRecord(std::vector<uint16_t>& table, std::span<const uint16_t> configRecord,
                              int32_t valueDatumId, int32_t conversionMapId) {
  AppendHead(table, configRecord, valueDatumId, conversionMapId);
  table.insert(table.end(), {kNotConnectedCode, 0});
  for (int k = 0; k < 4; ++k) AppendNone(table);
}

void AppendSensorRecord(std::vector<uint16_t>& table, std::span<const uint16_t> configRecord,
                        const SensorRecordDraft& draft) {
  AppendHead(table, configRecord, draft.valueDatumId, draft.conversionMapId);
  table.insert(table.end(), {configRecord[2], configRecord[3]});
  if (draft.scalePair) {
    AppendWords(table, configRecord, 4);
  } else {
    AppendNone(table);
  }
  if (!draft.strategy) {
    for (int k = 0; k < 3; ++k) AppendNone(table);
    return;
  }
  if (draft.replacementPair) {
    AppendWords(table, configRecord, 6);
  } else {
    AppendNone(table);
  }
  if (draft.activationPair) {
    AppendWords(table, configRecord, 8);
  } else {
    AppendNone(table);
  }
  AppendWords(table, configRecord, 10);
}

void FinishSensorTable(std::vector<uint16_t>& table) { table[0] = uint16_t(2 * table.size()); }

bool InputsConfigShapeValid(std::span<const uint16_t> table, std::size_t inputs) {
  if (table.size() != 16 * inputs + 2) return false;
  if ((table[1] & 3) != 0 || table[1] / 4 != inputs) return false;
  const std::size_t base = 4 * inputs + 2;
  static constexpr std::size_t kOffsets[4] = {0, 4, 6, 8};
  for (std::size_t i = 0; i < inputs; ++i)
    for (std::size_t k = 0; k < 4; ++k)
      if (table[2 + 4 * i + k] != base + 12 * i + kOffsets[k] - 1) return false;
  return true;
}

}  // namespace tqzsen
