#include "can_tables.h"

namespace auxcan {

bool ReadConfigRecord(const std::vector<int32_t>& words, uint16_t allowedBusBits, CanConfigRecord& record) {
  const std::size_t count = words.size();
  if (count <= kCfgFirstPair || count % 2 != 0 || uint32_t(words[kCfgSize]) != count * 4) return false;
  const uint32_t busTypes = uint32_t(words[kCfgBusTypes]);
  if (busTypes == 0 || (busTypes & ~uint32_t(allowedBusBits)) != 0) return false;
  if ((uint32_t(words[kCfgMaskType]) & ~uint32_t(CAN_MASK_29BIT)) != 0) return false;
  record.frameTableId = words[kCfgFrameTableId];
  record.initValuesId = words[kCfgInitValuesId];
  record.maxFrames = words[kCfgMaxFrames];
  record.busTypes = words[kCfgBusTypes];
  record.maskType = words[kCfgMaskType];
  record.pairs.clear();
  for (std::size_t w = kCfgFirstPair; w + 1 < count; w += 2) record.pairs.push_back({words[w], words[w + 1]});
  return true;
}

CanBusLimits CanBusLimits::Of(const CanConfigRecord& record) {
  return {uint16_t(record.maxFrames), uint16_t(record.busTypes), uint16_t(record.maskType)};
}

CanBusLimits CanBusLimits::FromWords(const std::vector<uint16_t>& words) {
  if (words.size() <= kLimMaskType) return {};
  return {words[kLimMaxFrames], words[kLimBusTypes], words[kLimMaskType]};
}

std::vector<uint16_t> CanBusLimits::Words() const { return {8, maxFrames, busTypes, maskType}; }

CanFrameRecord ReadFrameRecord(const std::vector<uint16_t>& t, std::size_t at) {
  CanFrameRecord f;
  f.period = t[at + kFramePeriod];
  const uint16_t high = t[at + kFrameIdHigh];
  f.id = uint32_t(t[at + kFrameIdLow]) | uint32_t(high) << 16;
  f.emission = (high & CAN_FRAME_EMISSION) != 0;
  f.extended = (high & CAN_ID_29BIT) != 0;
  f.slotCount = t[at + kFrameSlots];
  return f;
}

bool IdentifierInRange(const CanFrameRecord& frame) {
  // Bit 13 of the high word stays in: set, it puts the identifier out of either range.
  const uint32_t id = frame.id & ~kIdFlagBits;
  return id >= kMinIdentifier && id <= (frame.extended ? kMaxExtendedId : kMaxStandardId);
}

CanVariableSlot ReadVariableSlot(const std::vector<uint16_t>& t, std::size_t at) {
  return {t[at + kSlotIdLow], t[at + kSlotIdHigh], t[at + kSlotValue], t[at + kSlotPosition]};
}

bool SlotPositionValid(uint16_t position) {
  auto byteOk = [](uint16_t b) { return b <= 7 || b == CAN_BYTE_NONE; };
  return byteOk(position & 0xFF) && byteOk(position >> 8);
}

bool EmissionSlotClass(uint16_t idHigh) { return idHigh == 1 || idHigh == 2 || idHigh == 3 || idHigh == 5; }

std::vector<uint16_t> EmptyFrameTable(uint16_t maskType) { return {10, 0, maskType, 0, 0}; }

std::vector<uint16_t> CanInitValuesTable::Words() const {
  std::vector<uint16_t> words{uint16_t(2 + 2 * values.size())};
  words.insert(words.end(), values.begin(), values.end());
  return words;
}

}  // namespace auxcan
