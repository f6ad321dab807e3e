// Bit masks over a module's items: a plain 32-bit word where the items fit, a bit set sized to
// the item count where they may not, and the bit count of a 16-bit word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fw {

// The number of set bits among the low 16 bits of `value` (0 to 16).
int32_t CountSetBits16(uint32_t value);

// One bit per item of a list of any length; positions at or beyond the count are never set.
class ItemMask {
 public:
  explicit ItemMask(std::size_t count = 0) : bits_(count, false) {}

  std::size_t Size() const { return bits_.size(); }
  void Set(std::size_t i, bool on = true) {
    if (i < bits_.size()) bits_[i] = on;
  }
  bool Test(std::size_t i) const { return i < bits_.size() && bits_[i]; }
  std::size_t CountSet() const;
  bool None() const { return CountSet() == 0; }
  // Every item's bit is set (true for an empty list).
  bool All() const { return CountSet() == bits_.size(); }
  void Clear() { bits_.assign(bits_.size(), false); }
  // Grows or shrinks the list; the bits of the items kept stay, new items' are clear.
  void Resize(std::size_t count) { bits_.resize(count, false); }
  // Sets every bit that `other` has; the size stays.
  ItemMask& operator|=(const ItemMask& other);
  bool operator==(const ItemMask& other) const = default;

 private:
  std::vector<bool> bits_;
};

}  // namespace fw
