// The knock configuration's tables and their rules, without host calls: the knock table, the
// cylinder table of the engine configuration and the main injection phase knock correction map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tqzknk {

// The knock table: 13 words; word 1 holds the threshold (bits 0 to 14) and the reaction to a
// sensor fault (bit 15), word 2 the start of the detection window, words 3 to 10 the cylinders'
// level coefficients, word 11 the filter's centre frequency, word 12 the cylinders of sensor 2.
inline constexpr std::size_t kKnockTableWords = 13;
inline constexpr uint16_t kKnockTableBytes = 26;
inline constexpr std::size_t kThresholdWord = 1;
inline constexpr std::size_t kWindowStartWord = 2;
inline constexpr std::size_t kFirstCoefficientWord = 3;
inline constexpr std::size_t kFrequencyWord = 11;
inline constexpr std::size_t kSensor2Word = 12;
inline constexpr std::size_t kMaxCylinders = 8;

inline constexpr uint16_t kThresholdMask = 0x7FFF;
inline constexpr uint16_t kFaultReactionBit = 0x8000;  // correct with the phase correction map
inline constexpr uint16_t kMaxWindowStart = 1365;     // 15.00 degrees after top dead centre
inline constexpr uint16_t kMinFrequency = 2048;       // 1 kHz
inline constexpr uint16_t kMaxFrequency = 40960;      // 20 kHz
inline constexpr uint16_t kMinCoefficient = 0x6000;   // 0.75
inline constexpr uint16_t kNeutralCoefficient = 0x8000;
inline constexpr uint16_t kMaxCoefficient = 0xC000;   // 1.5

inline uint16_t Threshold(uint16_t word1) { return word1 & kThresholdMask; }

inline constexpr int32_t kUnknownCylinders = -1;

// The machine's limits of the correction map when the host gives none.
inline constexpr int32_t kDefaultMaxMapWords = 270;
inline constexpr int32_t kDefaultMaxMapCells = 130;

// Word i of a table; 0 past its end.
inline uint16_t WordAt(const std::vector<uint16_t>& table, std::size_t i) { return i < table.size() ? table[i] : 0; }

// The cylinder count of a cylinder table (3 words, word 1 the count): 1 to 6 or 8; -1 otherwise.
int32_t CylinderCountOf(const std::vector<uint16_t>& cylinderTable);
// The bit of a cylinder count in the masks of the condition records (1 to 6 and 8 cylinders:
// bits 0 to 6); 0 for an unknown count.
int32_t CylinderCountBit(int32_t count);
// One bit per cylinder of the engine (A = bit 0); every bit when the count is unknown.
uint32_t PresentCylinders(int32_t count);
// One bit per cylinder of a known count; none while the count is unknown (what the dialog shows
// and edits), and how many they are.
uint32_t KnownCylinders(int32_t count);
std::size_t KnownCylinderCount(int32_t count);

// The knock table has exactly its 13 words.
bool HasKnockTableSize(const std::vector<uint16_t>& table);
// The findings of a table of the right size on an engine of `count` cylinders (an unknown count
// has none), as message ids in their order, each at most once; none for a valid table.
std::vector<int32_t> KnockTableFindings(const std::vector<uint16_t>& table, int32_t count);

// The map written in place of a correction map the detection cannot use: one line, one column,
// both axis values 0 and the one cell 1.0.
const std::vector<uint16_t>& NeutralCorrectionMap();

struct MapLimits {
  uint32_t maxWords = kDefaultMaxMapWords;  // words of the whole table
  uint32_t maxCells = kDefaultMaxMapCells;  // lines x columns
};

inline uint16_t MapLines(const std::vector<uint16_t>& map) { return WordAt(map, 1); }
inline uint16_t MapColumns(const std::vector<uint16_t>& map) { return WordAt(map, 2); }
inline uint32_t MapCells(const std::vector<uint16_t>& map) { return uint32_t(MapLines(map)) * MapColumns(map); }
// Within both limits of the machine.
bool MapFitsLimits(const std::vector<uint16_t>& map, const MapLimits& limits);
// Fewer words or fewer cells than `before`.
bool MapShrank(const std::vector<uint16_t>& now, const std::vector<uint16_t>& before);
// What is wrong with a correction map, as the message id of its finding; 0 when nothing is. The
// size limits come first; the table must then hold the words its header announces before either
// axis (the lines' values from word 9, the columns' values after them) is read, and both axes must
// rise strictly.
int32_t CorrectionMapFinding(const std::vector<uint16_t>& map, const MapLimits& limits);

}  // namespace tqzknk
