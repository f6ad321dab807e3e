#include "gearbox_table.h"

#include <algorithm>
#include <numeric>

#include "fw/variable_id.h"
#include "input_kinds.h"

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

namespace {

// Into the range as the editors bring values in: above the maximum to the maximum, then below the
// minimum to the minimum (a host range upside down ends at its minimum).
int64_t Within(int64_t v, ValueRange range) {
  if (v > range.max) v = range.max;
  if (v < range.min) v = range.min;
  return v;
}
uint16_t Clamp(int64_t v, ValueRange range) { return uint16_t(Within(v, range)); }

void SetSize(std::vector<uint16_t>& table, std::size_t words) {
  table.resize(words, 0);
  table[0] = uint16_t(2 * table.size());
}

void RepairGears(std::vector<uint16_t>& t, const RepairContext& c) {
  const std::size_t most = kHeaderWords + kGearWords * std::size_t(std::max(c.maxGears, 0));
  if (GearCount(t) == 0) {
    // A new gear spans the whole range and is named neutral; it needs no repair.
    SetSize(t, kHeaderWords);
    t.insert(t.end(), {Clamp(c.positions.min, kWordRange), Clamp(c.positions.max, kWordRange), kNeutralGear});
    t[0] = uint16_t(2 * t.size());
    return;
  }
  if (t.size() > most) SetSize(t, most);
  const int64_t highestCode = int64_t(kNeutralGear) + c.maxGears;
  for (std::size_t i = 0; i < GearCount(t); ++i) {
    uint16_t* gear = &t[kHeaderWords + kGearWords * i];
    gear[kGearMinimum] = Clamp(gear[kGearMinimum], c.positions);
    gear[kGearMaximum] = Clamp(gear[kGearMaximum], c.positions);
    gear[kGearMinimum] = std::min(gear[kGearMinimum], gear[kGearMaximum]);
    if (gear[kGearName] < kReverseGear) gear[kGearName] = kNeutralGear;
    if (gear[kGearName] > highestCode) gear[kGearName] = uint16_t(highestCode);
  }
}

void RepairSwitch(std::vector<uint16_t>& t, const RepairContext& c) {
  uint16_t& type = t[kSwitchType];
  type &= c.allowedSwitchTypes;
  if (!c.switchPresent) {
    type = 0;
    t[kDownshiftLevel] = 0;
    t[kUpshiftLevel] = 0xFFFF;
    return;
  }
  const bool calculated = (c.switchKind & kCalculatedKind) != 0;
  constexpr uint16_t kTypeBits = kLogicSwitch | kAnalogSwitch;
  if (calculated) {
    type &= uint16_t(~kTypeBits);
  } else {
    const uint16_t bits = type & kTypeBits;
    const bool keep = (bits == kAnalogSwitch && (c.switchKind & kAnalogRepairKinds)) ||
                      (bits == kLogicSwitch && (c.switchKind & kLogicRepairKinds));
    if (!keep) {
      type &= uint16_t(~kTypeBits);
      if ((c.switchKind & kLogicRepairKinds) && (c.allowedSwitchTypes & kLogicSwitch)) type |= kLogicSwitch;
      if (!(type & kLogicSwitch)) type |= kAnalogSwitch;
    }
  }
  if ((type & kAnalogSwitch) || calculated) {
    t[kDownshiftLevel] = Clamp(t[kDownshiftLevel], c.levels);
    t[kUpshiftLevel] = Clamp(t[kUpshiftLevel], c.levels);
  } else {
    t[kDownshiftLevel] = 0;
    t[kUpshiftLevel] = 0xFFFF;
  }
}

}  // namespace

void RepairGearboxTable(std::vector<uint16_t>& t, const RepairContext& c) {
  if (!GearboxLayoutValid(t)) return;
  RepairGears(t, c);
  RepairSwitch(t, c);
  // The gear-change values are lowered whatever the switch: the shift page may be left out.
  t[kPostShiftGap] = std::min(t[kPostShiftGap], kMaxPostShiftGap);
  t[kDownshiftRpm] = std::min(t[kDownshiftRpm], kMaxShiftRpm);
  t[kUpshiftRpm] = std::min(t[kUpshiftRpm], kMaxShiftRpm);
  t[kUpshiftPedal] = std::min(t[kUpshiftPedal], kMaxUpshiftPedal);
}

void SetGearCount(std::vector<uint16_t>& t, std::size_t gears, ValueRange range) {
  if (t.size() < kHeaderWords) return;
  std::size_t have = GearCount(t);
  if (gears < have) {
    SetSize(t, kHeaderWords + kGearWords * gears);
    return;
  }
  SetSize(t, kHeaderWords + kGearWords * have);
  for (; have < gears; ++have) {
    const uint16_t previous = have == 0 ? kNeutralGear : t[kHeaderWords + kGearWords * (have - 1) + kGearName];
    t.insert(t.end(), {Clamp(range.min, kWordRange), Clamp(range.max, kWordRange), uint16_t(previous + 1)});
  }
  t[0] = uint16_t(2 * t.size());
}

std::vector<GearWindow> ComputeGearWindows(std::span<const uint32_t> averages, ValueRange range) {
  const std::size_t n = averages.size();
  std::vector<GearWindow> windows(n);
  if (n == 0) return windows;
  // Ascending averages; equal ones keep their gear order.
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return averages[a] < averages[b]; });
  const int64_t minAvg = averages[order.front()];
  const int64_t maxAvg = averages[order.back()];
  const auto part = [](int64_t gap) { return gap * 40 / 100; };
  for (std::size_t k = 0; k < n; ++k) {
    const int64_t x = averages[order[k]];
    // A neighbour that does not exist (every average equal) stands at the gear's own average.
    const int64_t p = k > 0 ? int64_t(averages[order[k - 1]]) : x;
    const int64_t q = k + 1 < n ? int64_t(averages[order[k + 1]]) : x;
    int64_t low = x - part(x - p);
    if (x == minAvg) low = n > 1 ? x - part(q - x) : x - part(x - range.min);
    int64_t high = x + part(q - x);
    if (x == maxAvg) high = n > 1 ? x + part(x - p) : x + part(range.max - x);
    windows[order[k]] = {int32_t(Within(low, range)), int32_t(Within(high, range))};
  }
  return windows;
}

int32_t StoredInputId(std::span<const uint16_t> table, std::size_t lowWord) {
  return fw::StoredVariableId(table, lowWord);
}

bool InputIsNone(std::span<const uint16_t> table, std::size_t lowWord) {
  return StoredInputId(table, lowWord) == -1 || table[lowWord] == 0;
}

}  // namespace tqzgea
