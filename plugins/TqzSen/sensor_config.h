// The sensor configuration table that the other plug-ins read: a size word, then one 16-word
// record per input telling its measurement, value datum, conversion map, channel and error
// strategy data. A host id takes two words, low word first; "none" is the pair (0, 0xFFFF).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fw/sensor_table.h"
#include "inputs_layout.h"

namespace tqzsen {

using fw::kSensorRecordWords;

// Which pairs of a full record carry data; the others are none.
struct SensorRecordDraft {
  int32_t valueDatumId = -1;     // -1: none
  int32_t conversionMapId = -1;  // -1: none
  bool scalePair = false;        // words 8, 9 from record words 4, 5
  bool strategy = false;         // words 10 to 15 hold an error strategy
  bool replacementPair = false;  // words 10, 11 from record words 6, 7 (a fixed value or a variable)
  bool activationPair = false;   // words 12, 13 from record words 8, 9
};

// A table holding only its placeholder size word.
std::vector<uint16_t> StartSensorTable();
// The record of an input the check did not accept, or that is not connected.
void AppendNotConnectedRecord(std::vector<uint16_t>& table, std::span<const uint16_t> configRecord,
                              int32_t valueDatumId, int32_t conversionMapId);
// The record of an accepted input on its chosen channel.
void AppendSensorRecord(std::vector<uint16_t>& table, std::span<const uint16_t> configRecord,
                        const SensorRecordDraft& draft);
// Word 0 becomes the byte size.
void FinishSensorTable(std::vector<uint16_t>& table);

// Whether `table` is an inputs configuration table of `inputs` records: its size, its count
// word and its offset words (the records' contents are not looked at).
bool InputsConfigShapeValid(std::span<const uint16_t> table, std::size_t inputs);

}  // namespace tqzsen
