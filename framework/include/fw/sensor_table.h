// The sensor configuration table that the measurement inputs plug-in writes into the document at
// the end of its check: one record of 16 words per input after word 0. Other plug-ins learn from
// it which sensors exist and of which kind; they trust it only as that plug-in wrote it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fw {

class CSettingSession;

inline constexpr std::size_t kSensorRecordWords = 16;
// Record words: the input's datum id (low word first) and its type code.
inline constexpr std::size_t kSensorIdLow = 0;
inline constexpr std::size_t kSensorIdHigh = 1;
inline constexpr std::size_t kSensorTypeCode = 6;
// The input's flags.
inline constexpr std::size_t kSensorFlags = 7;
// The variable of a calculated input (low word first), and the word the speed readers test.
inline constexpr std::size_t kSensorVariableLow = 8;
inline constexpr std::size_t kSensorVariableHigh = 9;
inline constexpr std::size_t kSensorWord12 = 12;
// Type codes below this one are no sensor type.
inline constexpr uint16_t kFirstSensorTypeCode = 0x100;
// The kinds of input that count as an available sensor.
inline constexpr uint32_t kAvailableSensorKinds = 0x77FC;

// The table's words after word 0 are a non-zero multiple of the record size.
bool SensorTableShaped(const std::vector<uint16_t>& table);
// `table`, read from datum `name`, may be used: the datum exists, its flag class (& 0xE8000000)
// is exactly 0x80000000 (a flag word that cannot be read counts as none, after its host error
// box) and the table is shaped. No host call for an empty name.
bool SensorTableUsable(CSettingSession& session, const std::string& name, const std::vector<uint16_t>& table);

// The datum id of record r (`table` must hold it).
int32_t SensorRecordId(const std::vector<uint16_t>& table, std::size_t r);
// The ids of the records whose type code is a sensor type whose kind bit is one of
// kAvailableSensorKinds; empty for a table that is not shaped.
std::set<int32_t> AvailableSensorIds(const std::vector<uint16_t>& table);

// What a reader takes of one record.
struct SensorRecord {
  int32_t inputId = -1;     // words 0 and 1: the host id of the input's datum
  uint16_t typeCode = 0;    // word 6
  uint32_t kind = 0;        // SensorKindBit of a sensor type code, else 0
  uint16_t flags = 0;       // word 7
  int32_t variableId = -1;  // words 8 and 9: the variable that stands for a calculated input
  uint16_t word12 = 0;      // word 12
};
// The records of a shaped table, in order; nothing for any other table.
std::optional<std::vector<SensorRecord>> SensorRecords(const std::vector<uint16_t>& table);
// The records of `table`, read from datum `name`, when it is usable; nothing otherwise.
std::optional<std::vector<SensorRecord>> UsableSensorRecords(CSettingSession& session, const std::string& name,
                                                             const std::vector<uint16_t>& table);

// Reads the table `name` into `table` and its available sensors into `sensors`, which stays empty
// unless the table is usable. False when the read failed (its host error box shown).
bool ReadAvailableSensors(CSettingSession& session, const std::string& name, std::vector<uint16_t>& table,
                          std::set<int32_t>& sensors);

}  // namespace fw
