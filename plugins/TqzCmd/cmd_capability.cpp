#include "cmd_capability.h"

namespace tqzcmd {
namespace {

// The highest mask each family may carry: exactly the bits of the numbers the type table knows.
constexpr std::array<uint32_t, kFamilyCount> kHighestMask{0xF, 0x1, 0x3FFFFFF, 0x3FFFFFFF,
                                                          0x3, 0x1, 0x7,       0x1};
// The families of twin commands (On-Off, PWM, angular and synchronous twins).
constexpr std::array<std::size_t, 4> kTwinFamilies{1, 3, 5, 7};

constexpr uint32_t kModeBits = 0xCC00;
constexpr uint32_t kPushPullPair = 0x8800;
constexpr uint32_t kPeakHoldPair = 0x4400;

bool BothOf(uint32_t mask, uint32_t pair) { return (mask & pair) == pair; }

}  // namespace

bool IsValidCapability(const CommandCapability& c, std::size_t outputCount) {
  if ((c.modeMask & ~kModeBits) != 0 || BothOf(c.modeMask, kPushPullPair) ||
      BothOf(c.modeMask, kPeakHoldPair))
    return false;
  for (std::size_t g = 0; g < kFamilyCount; ++g)
    if (c.familyMasks[g] > kHighestMask[g]) return false;
  if (c.twinIndex == kNoTwin) {
    for (std::size_t g : kTwinFamilies)
      if (c.familyMasks[g] != 0) return false;
    return true;
  }
  return c.twinIndex < outputCount;
}

}  // namespace tqzcmd
