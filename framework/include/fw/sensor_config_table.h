// The sensor configuration table that the measurement inputs plug-in writes for the others: word 0
// the byte size, then one 16-word record per configured input. What its readers take of a record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fw {

class CSettingSession;

inline constexpr std::size_t kSensorRecordWords = 16;

struct SensorRecord {
  int32_t inputId = -1;     // words 0 and 1: the host id of the input's datum
  uint16_t typeCode = 0;    // word 6
  uint32_t kind = 0;        // SensorKindBit of the type code from 0x100 up, else 0
  int32_t variableId = -1;  // words 8 and 9: the variable that stands for a calculated input
  uint16_t word12 = 0;      // word 12
};

// The records of a table whose word count minus one is a positive multiple of 16; nothing for
// any other table.
std::optional<std::vector<SensorRecord>> SensorRecords(std::span<const uint16_t> table);

// The records of the table `name`, read as `table`, when it is usable: the host marks it for
// checking (strict GetDataAccess 1) and its shape holds records. Nothing otherwise.
std::optional<std::vector<SensorRecord>> UsableSensorRecords(CSettingSession& session, const std::string& name,
                                                             std::span<const uint16_t> table);

}  // namespace fw
