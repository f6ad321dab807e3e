// The pack table of one turbo pack: byte size, the count of id pairs, the index less one of each
// pair's first word, then the ten ids (low word first; a low word of 0: no variable) of the
// vertical and horizontal scale variables of the pack's maps. Documents may still hold the
// previous layout, which had no pairs for the RCO limit map.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tqztur {

inline constexpr std::size_t kPackTableWords = 32;
inline constexpr std::size_t kWordSignature = 1;
inline constexpr uint16_t kSignature[] = {10, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29};
inline constexpr std::size_t kFirstPairWord = 12;
inline constexpr std::size_t kPairCount = 10;

inline constexpr std::size_t kOldPackTableWords = 26;
inline constexpr uint16_t kOldSignature[] = {8, 9, 11, 13, 15, 17, 19, 21, 23};
inline constexpr std::size_t kOldFirstPairWord = 10;
// The pairs the previous layout lacks (the RCO limit map's) come from the last good table.
inline constexpr std::size_t kOldMissingPairWord = 28;

// The maps of a pack in descriptor order.
inline constexpr std::size_t kMapsPerPack = 5;
// The first word of the vertical pair of each slot's map; its horizontal pair follows.
inline constexpr std::size_t kSlotVerticalWord[kMapsPerPack] = {24, 20, 16, 12, 28};
// The order in which the maps' inputs are set.
inline constexpr std::size_t kLinkOrder[kMapsPerPack] = {3, 2, 1, 0, 4};

// The session flag that arms echoPack: the pack whose repaired table was written back.
inline constexpr uint32_t kEchoArmedFlag = 0x80;

}  // namespace tqztur
