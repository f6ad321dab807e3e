#include "gearbox_table.h"

#include <algorithm>

#include "fw/variable_id.h"

namespace tqzgea {

std::vector<uint16_t> DefaultGearboxTable() {
  std::vector<uint16_t> t(kHeaderWords + kGearWords, 0);
  std::copy(kSignature.begin(), kSignature.end(), t.begin() + 1);
  t[kPostShiftGap] = kMaxPostShiftGap;
  t[kDownshiftRpm] = kMaxShiftRpm;
  t[kUpshiftRpm] = kMaxShiftRpm;
  t[kUpshiftPedal] = kMaxUpshiftPedal;
  for (const MapInputWords& map : kMapInputs) {
    for (const std::optional<std::size_t> at : {std::optional<std::size_t>(map.vertical), map.horizontal}) {
      if (!at) continue;
      const fw::VariableIdWords none = fw::StoreVariableId(-1);
      t[*at] = none.low;
      t[*at + 1] = none.high;
    }
  }
  t[kHeaderWords + kGearName] = kNeutralGear;
  t[0] = uint16_t(2 * t.size());
  return t;
}

bool GearboxLayoutValid(std::span<const uint16_t> table) {
  if (table.size() < kHeaderWords || table[0] / 2 != table.size() || table[0] % 2 != 0) return false;
  if (!std::equal(kSignature.begin(), kSignature.end(), table.begin() + 1)) return false;
  return (table.size() - kHeaderWords) % kGearWords == 0;
}

std::size_t GearCount(std::span<const uint16_t> table) {
  return table.size() < kHeaderWords ? 0 : (table.size() - kHeaderWords) / kGearWords;
}

int32_t GearFinding(std::span<const uint16_t> table, int32_t maxGears, ValueRange range) {
  const int64_t highestCode = int64_t(kNeutralGear) + maxGears;
  for (std::size_t i = 0; i < GearCount(table); ++i) {
    const std::span<const uint16_t> gear = table.subspan(kHeaderWords + kGearWords * i, kGearWords);
    if (gear[kGearName] < kReverseGear || gear[kGearName] > highestCode) return 18020;
    const int32_t min = gear[kGearMinimum];
    const int32_t max = gear[kGearMaximum];
    if (!range.Holds(min) || !range.Holds(max) || min > max) return 18021;
  }
  return 0;
}

bool GearChangeValuesValid(std::span<const uint16_t> table) {
  return table[kPostShiftGap] <= kMaxPostShiftGap && table[kDownshiftRpm] <= kMaxShiftRpm &&
         table[kUpshiftRpm] <= kMaxShiftRpm && table[kUpshiftPedal] <= kMaxUpshiftPedal;
}

int32_t StoredInputId(std::span<const uint16_t> table, std::size_t lowWord) {
  if (lowWord + 1 >= table.size()) return -1;
  return fw::IdOfWords(table[lowWord], table[lowWord + 1]);
}

bool InputIsNone(std::span<const uint16_t> table, std::size_t lowWord) {
  return StoredInputId(table, lowWord) == -1 || table[lowWord] == 0;
}

}  // namespace tqzgea
