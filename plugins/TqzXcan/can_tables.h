// The three data of an auxiliary CAN bus configuration, as the document holds them: the
// configuration record (what the machine accepts and which variables receive values), the frame
// table the machine reads word for word, and the init-values table; and the limits handed to the
// editors. Plain code without host calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace auxcan {

// Bus types: the frame table's bus word holds 0 or exactly one of these bits.
inline constexpr uint16_t CAN_BUS_NOT_ACTIVATED = 0;
inline constexpr uint16_t CAN_BUS_125K = 0x0800;
inline constexpr uint16_t CAN_BUS_250K = 0x1000;
inline constexpr uint16_t CAN_BUS_500K = 0x2000;
inline constexpr uint16_t CAN_BUS_1M = 0x4000;
inline constexpr uint16_t CAN_BUS_QUOREX = 0x8000;
inline constexpr uint16_t CAN_BUS_EXTENSION = 0x0400;
inline constexpr uint16_t CAN_BUS_PELVOR = 0x0200;
inline constexpr uint16_t CAN_BUS_REDUCED_EXTENSION = 0x0100;

// The record's mask type: 29-bit identifiers accepted (0: 11-bit only).
inline constexpr int32_t CAN_MASK_29BIT = 0x2000;

// Flags in word 2 of a frame.
inline constexpr uint16_t CAN_ID_HIGH_BITS = 0x1FFF;    // identifier bits 16 to 28
inline constexpr uint16_t CAN_ID_MUST_BE_ZERO = 0x2000;
inline constexpr uint16_t CAN_FRAME_EMISSION = 0x4000;
inline constexpr uint16_t CAN_ID_29BIT = 0x8000;
// A reception mask keeps of word 2 only the identifier bits and the width.
inline constexpr uint16_t CAN_MASK_HIGH_KEPT = 0x9FFF;

// A slot position byte that names no frame byte.
inline constexpr uint16_t CAN_BYTE_NONE = 0xFF;
inline constexpr std::size_t kMaxSlots = 8;

// Identifier ranges, after the two flag bits of the identifier's high word are taken off.
inline constexpr uint32_t kIdFlagBits = 0xC0000000u;
inline constexpr uint32_t kMinIdentifier = 0x007;
inline constexpr uint32_t kMaxStandardId = 0x7FF;
inline constexpr uint32_t kMaxExtendedId = 0x1FFFFFFF;

// The configuration record: int32 words, word 0 its byte size.
enum ConfigWord : std::size_t {
  kCfgSize = 0,
  kCfgFrameTableId = 1,
  kCfgInitValuesId = 2,
  kCfgMaxFrames = 3,
  kCfgBusTypes = 4,
  kCfgMaskType = 5,
  kCfgFirstPair = 6,  // then per pair: the variable's id, its init variable's id
};

struct CanVariablePair {
  int32_t variableId = 0;
  int32_t initVariableId = 0;
};

struct CanConfigRecord {
  int32_t frameTableId = 0;
  int32_t initValuesId = 0;
  int32_t maxFrames = 0;
  int32_t busTypes = 0;
  int32_t maskType = 0;
  std::vector<CanVariablePair> pairs;
};

// Reads a record: more than 6 words, an even count, word 0 its byte size, the allowed bus types
// non-zero and inside `allowedBusBits`, the mask type 0 or CAN_MASK_29BIT. False for any other.
bool ReadConfigRecord(const std::vector<int32_t>& words, uint16_t allowedBusBits, CanConfigRecord& record);

// The limits handed to the editors, four words: 8 (the byte size), maximum frames, allowed bus
// types, mask type, each the low 16 bits of the record's word.
enum BusLimitsWord : std::size_t { kLimSize = 0, kLimMaxFrames = 1, kLimBusTypes = 2, kLimMaskType = 3 };
struct CanBusLimits {
  uint16_t maxFrames = 0;
  uint16_t busTypes = 0;
  uint16_t maskType = 0;

  static CanBusLimits Of(const CanConfigRecord& record);
  // From the four words; all 0 for fewer.
  static CanBusLimits FromWords(const std::vector<uint16_t>& words);
  std::vector<uint16_t> Words() const;
};

// The regions of a frame table t (word i = t[i]): U index entries from word 2, the mask type at
// U + 2, W at U + 3, W pairs of reception masks from U + 4, the bus word at U + 4 + 2W and the
// frames from X0 = U + 5 + 2W to the end.
struct CanFrameTable {
  std::size_t indexCount = 0;  // U
  std::size_t maskCount = 0;   // W
  std::size_t MaskTypeAt() const { return indexCount + 2; }
  std::size_t MaskCountAt() const { return indexCount + 3; }
  // The two words of reception mask j, counted from 1.
  std::size_t MaskAt(std::size_t j) const { return indexCount + 2 + 2 * j; }
  std::size_t BusTypeAt() const { return indexCount + 4 + 2 * maskCount; }
  std::size_t FirstFrameAt() const { return indexCount + 5 + 2 * maskCount; }
};

// A frame at word X: period, identifier low word, identifier high word with its flags, the slot
// count n, then n slots of four words.
enum FrameWord : std::size_t { kFramePeriod = 0, kFrameIdLow = 1, kFrameIdHigh = 2, kFrameSlots = 3, kFrameHead = 4 };
struct CanFrameRecord {
  uint16_t period = 0;
  uint32_t id = 0;  // word 1 + 65536 x word 2, flags included
  bool emission = false;
  bool extended = false;
  uint16_t slotCount = 0;
};
// The frame whose first word is t[at]; at least kFrameHead words must follow from there.
CanFrameRecord ReadFrameRecord(const std::vector<uint16_t>& t, std::size_t at);
// The identifier lies in its width's range once the two flag bits are taken off.
bool IdentifierInRange(const CanFrameRecord& frame);

// A variable slot: the variable id's two words, the value, the byte position.
enum SlotWord : std::size_t { kSlotIdLow = 0, kSlotIdHigh = 1, kSlotValue = 2, kSlotPosition = 3, kSlotWords = 4 };
struct CanVariableSlot {
  uint16_t idLow = 0;
  uint16_t idHigh = 0;
  uint16_t value = 0;
  uint16_t position = 0;
  int32_t Id() const { return int32_t(uint32_t(idLow) | uint32_t(idHigh) << 16); }
  bool Empty() const { return idLow == 0 && idHigh == 0xFFFF; }  // NO_VARIABLE_ID
};
CanVariableSlot ReadVariableSlot(const std::vector<uint16_t>& t, std::size_t at);
// Both bytes of the position name a frame byte (0 to 7) or none.
bool SlotPositionValid(uint16_t position);
// The classes of data an emission slot may send.
bool EmissionSlotClass(uint16_t idHigh);

// The frame table without frames: no index, no mask, bus not activated.
std::vector<uint16_t> EmptyFrameTable(uint16_t maskType);

// The init-values table: its byte size 2 + 2n, then one word per pair, the low 16 bits of the
// pair's init variable.
struct CanInitValuesTable {
  std::vector<uint16_t> values;

  std::vector<uint16_t> Words() const;
};

}  // namespace auxcan
