#include "fw/table_shape.h"

#include <algorithm>

namespace fw {

bool TableOfWords(const std::vector<uint16_t>& table, std::size_t words) {
  return !table.empty() && table.size() == words && table[0] / 2 == words;
}

bool SignatureAt(const std::vector<uint16_t>& table, std::size_t first, std::span<const uint16_t> signature) {
  if (first > table.size() || table.size() - first < signature.size()) return false;
  return std::equal(signature.begin(), signature.end(), table.begin() + std::ptrdiff_t(first));
}

}  // namespace fw
