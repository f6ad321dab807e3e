#include "fw/item_mask.h"

#include <algorithm>
#include <bit>

namespace fw {

int32_t CountSetBits16(uint32_t value) { return std::popcount(value & 0xFFFFu); }

std::size_t ItemMask::CountSet() const { return std::size_t(std::count(bits_.begin(), bits_.end(), true)); }

ItemMask& ItemMask::operator|=(const ItemMask& other) {
  for (std::size_t i = 0; i < bits_.size() && i < other.bits_.size(); ++i)
    if (other.bits_[i]) bits_[i] = true;
  return *this;
}

}  // namespace fw
