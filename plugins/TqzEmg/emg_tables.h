// The layout of the engine configuration's data: the descriptor, the machine's capability tables,
// the six engine tables (TAB_CNFCYL and TAB_CNFVLM are read by other plug-ins), the session's flag
// bits of its own, and the cylinder list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tqzemg {

using Table = std::vector<uint16_t>;

// The descriptor named by the run key: int32 words.
inline constexpr std::size_t kDescriptorWords = 10;
inline constexpr std::size_t kScriptWord = 1;  // optional: no name, no script
inline constexpr std::size_t kCylinderCapsWord = 2;
inline constexpr std::size_t kPhaseCapsWord = 3;
inline constexpr std::size_t kFirstTableWord = 4;  // words 4 to 9: the six tables

// The machine's capability tables: two int32 words each.
inline constexpr std::size_t kCapabilityWords = 2;
inline constexpr uint32_t kCylinderCapsMask = 0x81FF;  // the cylinder counts, and bit 15
inline constexpr uint16_t kSpecificAngleAllowed = 0x8000;
inline constexpr uint32_t kPhaseCapsForbidden = 0xFFC0FFC0u;  // bits 6-15 of each half

// The six tables, in descriptor order.
enum TableIndex : std::size_t {
  kCylinders = 0,  // TAB_CNFCYL
  kFlywheel = 1,   // TAB_CNFVLM
  kSegments = 2,   // the flywheel description tables
  kAngles = 3,
  kPositions = 4,
  kPreviousTeeth = 5,
};
inline constexpr std::size_t kTableCount = 6;
// The order in which an edit writes and transmits the tables; bit k of the edit's unchanged mask
// stands for kEditOrder[k].
inline constexpr std::array<TableIndex, kTableCount> kEditOrder{kFlywheel,  kSegments,      kAngles,
                                                                kPositions, kPreviousTeeth, kCylinders};

// TAB_CNFCYL.
inline constexpr std::size_t kCylinderWords = 3;
inline constexpr std::size_t kCylinderCountWord = 1;
inline constexpr std::size_t kSpecificAngleWord = 2;

// TAB_CNFVLM, and its older form.
inline constexpr std::size_t kFlywheelWords = 17;
inline constexpr std::size_t kOldFlywheelWords = 18;
inline constexpr std::size_t kFlywheelWord = 1;
inline constexpr std::size_t kPhaseTypeWord = 11;
inline constexpr std::size_t kPhaseMarkWord = 12;
inline constexpr std::size_t kCamWord = 13;            // low byte: camshaft teeth; high: start tooth
inline constexpr std::size_t kFirstAuxPhaseWord = 14;  // words 14 to 16

// The cylinder counts the machine may manage: position i is capability bit i.
inline constexpr std::array<int32_t, 9> kCylinderList{1, 2, 3, 4, 5, 6, 8, 10, 12};

// The position of `count` in the cylinder list, or -1.
inline int32_t CylinderListIndex(int32_t count) {
  for (std::size_t i = 0; i < kCylinderList.size(); ++i)
    if (kCylinderList[i] == count) return int32_t(i);
  return -1;
}

// Word i of a table, 0 past its end.
inline uint16_t WordAt(const Table& t, std::size_t i) { return i < t.size() ? t[i] : 0; }

// A table of exactly `words` words whose byte size says so (word 0 / 2, which lets an odd byte
// size one above pass).
inline bool HasWords(const Table& t, std::size_t words) { return t.size() == words && t[0] / 2 == words; }

// Session flag bits of this plug-in.
// The check is writing recomputed flywheel tables into the document: change notices only re-read.
inline constexpr uint32_t SES_TABLES_UPDATING = 0x40;
// The check wrote a converted TAB_CNFVLM: its next change notice only re-reads it.
inline constexpr uint32_t SES_IGNORE_VLM_ECHO = 0x80;
// The edit action's OK wrote at least one changed table (0x40 and 0x80 are taken above).
inline constexpr uint32_t SES_EDIT_WRITTEN = 0x100;

}  // namespace tqzemg
