// What an output of the machine can do, as its record of the command descriptor says: the
// piloting modes it offers, the command numbers it may take (one mask per number family) and its
// twin output.
#pragma once

#include <array>
#include <cstdint>

namespace tqzcmd {

inline constexpr uint32_t kNoTwin = 0xFFFF;
inline constexpr std::size_t kFamilyCount = 8;

// Record words 6 to 15, kept with the byte size of the 11 words they form.
struct CommandCapability {
  uint32_t byteSize = 44;
  uint32_t modeMask = 0;                             // bits of 0xCC00 only
  std::array<uint32_t, kFamilyCount> familyMasks{};  // bit k of mask g allows base(g) + k
  uint32_t twinIndex = kNoTwin;
};

// The words a record may hold: mode bits of 0xCC00 only and never both bits of one pair, each
// family mask within the numbers its family has, a twin index below `outputCount` or none, and
// no twin family without a twin.
bool IsValidCapability(const CommandCapability& capability, std::size_t outputCount);

}  // namespace tqzcmd
