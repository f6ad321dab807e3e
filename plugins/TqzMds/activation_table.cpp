#include "activation_table.h"

#include <algorithm>
#include <iterator>

#include "fw/table_shape.h"
#include "fw/variable_id.h"

namespace tqzmds {

bool HasGroupWords(const std::vector<uint16_t>& table) { return table.size() == kActivationWords; }

bool SignatureKnown(const std::vector<uint16_t>& table) {
  return fw::SignatureAt(table, 1, kSignature);
}

std::vector<uint16_t> DefaultActivationTable() {
  std::vector<uint16_t> t(kActivationWords, 0);
  t[0] = uint16_t(2 * kActivationWords);
  std::copy(std::begin(kSignature), std::end(kSignature), t.begin() + 1);
  for (std::size_t g = 0; g < kGroupCount; ++g) SetGroupVariable(t, g, -1);
  return t;
}

bool GroupEnabled(const std::vector<uint16_t>& table, std::size_t g) { return table[IdLowWord(g)] != 0; }

int32_t GroupVariableId(const std::vector<uint16_t>& table, std::size_t g) {
  return fw::StoredVariableId(table, IdLowWord(g));
}

void SetGroupVariable(std::vector<uint16_t>& table, std::size_t g, int32_t id) {
  fw::StoreVariableIdAt(table, IdLowWord(g), id);
}

bool LimitsWrong(uint16_t min, uint16_t max, int32_t rangeMin, int32_t rangeMax) {
  const int64_t lo = min, hi = max;
  return lo < rangeMin || lo > rangeMax || hi < rangeMin || hi > rangeMax || lo > hi;
}

void BringIntoRange(uint16_t& min, uint16_t& max, int32_t rangeMin, int32_t rangeMax) {
  if (int64_t(min) < rangeMin) min = uint16_t(rangeMin);
  if (int64_t(max) > rangeMax) max = uint16_t(rangeMax);
  if (max < min) max = min;
}

void BringGroupIntoRange(std::vector<uint16_t>& table, std::size_t g, int32_t rangeMin, int32_t rangeMax) {
  BringIntoRange(table[MinWord(g)], table[MaxWord(g)], rangeMin, rangeMax);
}

bool LimitsCrossed(const std::vector<uint16_t>& table, std::size_t g) { return table[MaxWord(g)] < table[MinWord(g)]; }

}  // namespace tqzmds
