#include "knk_tables.h"

#include <algorithm>
#include <functional>
#include <span>

#include "fw/map_table.h"
#include "knk_ids.h"

namespace tqzknk {
namespace {

constexpr std::size_t kCylinderTableWords = 3;
constexpr int32_t kCountsWithBits[] = {1, 2, 3, 4, 5, 6, 8};


bool RisesStrictly(std::span<const uint16_t> axis) {
  return std::adjacent_find(axis.begin(), axis.end(), std::greater_equal<>()) == axis.end();
}

}  // namespace

int32_t CylinderCountOf(const std::vector<uint16_t>& cylinderTable) {
  if (cylinderTable.size() != kCylinderTableWords) return kUnknownCylinders;
  return CylinderCountBit(cylinderTable[1]) != 0 ? cylinderTable[1] : kUnknownCylinders;
}

int32_t CylinderCountBit(int32_t count) {
  for (std::size_t i = 0; i < std::size(kCountsWithBits); ++i)
    if (kCountsWithBits[i] == count) return int32_t(1) << i;
  return 0;
}

uint32_t PresentCylinders(int32_t count) {
  if (count <= 0 || count >= 32) return 0xFFFFFFFFu;
  return (uint32_t(1) << count) - 1;
}

uint32_t KnownCylinders(int32_t count) {
  return count > 0 && count <= int32_t(kMaxCylinders) ? (uint32_t(1) << count) - 1 : 0;
}

std::size_t KnownCylinderCount(int32_t count) {
  return count > 0 ? std::min<std::size_t>(std::size_t(count), kMaxCylinders) : 0;
}

bool HasKnockTableSize(const std::vector<uint16_t>& table) {
  return table.size() == kKnockTableWords && table[0] == kKnockTableBytes;
}

std::vector<int32_t> KnockTableFindings(const std::vector<uint16_t>& table, int32_t count) {
  const uint16_t threshold = WordAt(table, kThresholdWord);
  if (threshold == 0) return {};  // no detection: nothing else matters
  if ((threshold & kThresholdMask) == 0) return {IDS_FAULT_WITHOUT_DETECTION};
  std::vector<int32_t> findings;
  if (WordAt(table, kWindowStartWord) > kMaxWindowStart) findings.push_back(IDS_WINDOW_START_RANGE);
  const uint16_t frequency = WordAt(table, kFrequencyWord);
  if (frequency < kMinFrequency || frequency > kMaxFrequency) findings.push_back(IDS_FREQUENCY_RANGE);
  // Only the present cylinders' coefficients count.
  for (std::size_t i = 0; i < KnownCylinderCount(count); ++i) {
    const uint16_t c = WordAt(table, kFirstCoefficientWord + i);
    if (c < kMinCoefficient || c > kMaxCoefficient) {
      findings.push_back(IDS_COEFFICIENT_RANGE);
      break;
    }
  }
  if (WordAt(table, kSensor2Word) > KnownCylinders(count)) findings.push_back(IDS_SENSOR2_CYLINDERS);
  return findings;
}

const std::vector<uint16_t>& NeutralCorrectionMap() {
  static const std::vector<uint16_t> map{24, 1, 1, 0, 2, 0, 0, 0, 0x8000, 0, 0, 0x8000};
  return map;
}

bool MapFitsLimits(const std::vector<uint16_t>& map, const MapLimits& limits) {
  return map.size() <= limits.maxWords && MapCells(map) <= limits.maxCells;
}

bool MapShrank(const std::vector<uint16_t>& now, const std::vector<uint16_t>& before) {
  return now.size() < before.size() || MapCells(now) < MapCells(before);
}

int32_t CorrectionMapFinding(const std::vector<uint16_t>& map, const MapLimits& limits) {
  if (!MapFitsLimits(map, limits)) return IDS_MAP_TOO_BIG;
  const std::size_t lines = MapLines(map);
  const std::size_t columns = MapColumns(map);
  if (map.size() != fw::MapTableWordCount(lines, columns)) return IDS_MAP_INCORRECT;
  const std::span<const uint16_t> words(map);
  if (!RisesStrictly(words.subspan(fw::kMapHeaderWords, lines)) ||
      !RisesStrictly(words.subspan(fw::kMapHeaderWords + lines, columns)))
    return IDS_MAP_NOT_RISING;
  return 0;
}

}  // namespace tqzknk
