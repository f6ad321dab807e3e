#include "vit_entry.h"

#include <algorithm>
#include <iterator>

#include "fw/table_shape.h"
#include "fw/variable_id.h"
#include "vit_ids.h"

namespace tqzvit {

const ScaleInputWord kScaleInputs[4] = {{6, IDS_MIN_VERTICAL_UNKNOWN, true, true},
                                        {8, IDS_MIN_HORIZONTAL_UNKNOWN, false, true},
                                        {10, IDS_MAX_VERTICAL_UNKNOWN, true, false},
                                        {12, IDS_MAX_HORIZONTAL_UNKNOWN, false, false}};

bool CommandTableValid(const std::vector<int32_t>& table) {
  if (table.size() < kFirstEntryWord + 1) return false;
  if (table.size() != std::size_t(uint32_t(table[0]) / 4)) return false;
  return (table.size() - kFirstEntryWord) % kEntryWords == 0;
}

std::size_t EntryCount(const std::vector<int32_t>& table) {
  return table.size() < kFirstEntryWord ? 0 : (table.size() - kFirstEntryWord) / kEntryWords;
}

int32_t EntryFieldId(const std::vector<int32_t>& table, std::size_t e, EntryField f) {
  return table[kFirstEntryWord + e * kEntryWords + f];
}

bool EntryTableSized(const std::vector<uint16_t>& table) { return fw::TableOfWords(table, kEntryTableWords); }

bool EntrySignatureRight(const std::vector<uint16_t>& table) {
  return fw::SignatureAt(table, kFirstSignatureWord, kSignature);
}

void StampSignature(std::vector<uint16_t>& table) {
  if (table.size() < kFirstSignatureWord + std::size(kSignature)) return;
  std::copy(std::begin(kSignature), std::end(kSignature), table.begin() + kFirstSignatureWord);
}

std::size_t VerticalInputWord(LimitMap map) { return map == LimitMap::Minimum ? 6 : 10; }
std::size_t HorizontalInputWord(LimitMap map) { return map == LimitMap::Minimum ? 8 : 12; }

int32_t ScaleInputId(const std::vector<uint16_t>& table, std::size_t lowWord) {
  if (lowWord < table.size() && table[lowWord] == 0) return -1;
  return fw::StoredVariableId(table, lowWord);
}

std::size_t ParameterWordOf(EntryField f) {
  for (const ParameterWord& p : kParameterWords)
    if (p.field == f) return p.word;
  return 0;
}

}  // namespace tqzvit
