#include "inputs_layout.h"

#include "fw/sensor_kind.h"

namespace tqzsen {

std::optional<std::size_t> DescriptorInputCount(std::size_t words) {
  if (words <= kDescriptorHeaderWords) return std::nullopt;
  const std::size_t body = words - kDescriptorHeaderWords;
  if (body % kDescriptorInputWords != 0) return std::nullopt;
  return body / kDescriptorInputWords;
}

bool AllowedKindsValid(int32_t kinds) { return kinds != 0 && (uint32_t(kinds) & ~kAllowedKindsBits) == 0; }

bool InputFlagsValid(int32_t flags) { return (uint32_t(flags) & ~kInputFlagsBits) == 0; }

uint32_t ChannelKindOf(int32_t code) {
  // Codes below 0x100 share the lowest sensor kind but name no channel.
  if (code < 0x100) return 0;
  return fw::SensorKindBit(code);
}

namespace {

constexpr int32_t kFirstPwmCode = 0xA00;
constexpr int32_t kFirstSentCode = 0xB00;
constexpr int32_t kPinPairs = 4;
constexpr int32_t kSentPerPair = 3;

bool IsPwmOf(int32_t code, int32_t pair) { return code == kFirstPwmCode + pair; }
bool IsSentOf(int32_t code, int32_t pair) {
  const int32_t first = kFirstSentCode + 4 * pair;
  return code >= first && code < first + kSentPerPair;
}

}  // namespace

int32_t PinPairOf(int32_t code) {
  for (int32_t k = 0; k < kPinPairs; ++k)
    if (IsPwmOf(code, k) || IsSentOf(code, k)) return k;
  return -1;
}

bool SharePins(int32_t a, int32_t b) {
  const int32_t k = PinPairOf(a);
  if (k < 0) return false;
  return IsPwmOf(a, k) ? IsSentOf(b, k) : IsPwmOf(b, k);
}

bool ChannelListShapeValid(std::size_t words) { return words >= 3 && words % 2 == 1; }

std::optional<std::span<const uint16_t>> ConfigRecordAt(const std::vector<uint16_t>& table, std::size_t base,
                                                         std::size_t i) {
  if (base > table.size() || i >= (table.size() - base) / kConfigRecordWords) return std::nullopt;
  return std::span<const uint16_t>(table).subspan(base + kConfigRecordWords * i, kConfigRecordWords);
}

bool AverageConfigShapeValid(std::span<const uint16_t> table) {
  return table.size() == kAverageConfigWords && table[0] / 2u == kAverageConfigWords && table[1] == 1 &&
         table[2] == 2;
}

int32_t AverageVerticalInput(std::span<const uint16_t> table) {
  if (table.size() < kAverageConfigWords) return -1;
  if (table[3] == 0 && table[4] == 0xFFFF) return -1;
  return IdOfWords(table[3], table[4]);
}

}  // namespace tqzsen
