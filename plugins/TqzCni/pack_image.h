// The clear image of an injector pack file, every field little-endian, without alignment or
// padding: the version (signed 32 bits), the name field (its 16-bit length L, then the name and
// a zero byte), then the injection time map and the wait time map, each a 16-bit byte length
// followed by the complete map table (size word included).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tqzcni {

inline constexpr int32_t PACK_FILE_VERSION = 1;
// The largest image three 16-bit lengths can describe: nothing longer is read.
inline constexpr uint64_t kLargestPackImage = 10 + 3 * uint64_t(0xFFFF);
// A shorter file holds no block of the cipher.
inline constexpr uint64_t kSmallestPackFile = 8;

// The image of a name and two map tables; nothing when the name or a map is too long for its
// 16-bit length field.
std::optional<std::vector<uint8_t>> BuildPackImage(const std::string& name, std::span<const uint16_t> timeMap,
                                                   std::span<const uint16_t> waitMap);

// A 16-bit length n at `position` and the n bytes behind it; nothing when either reaches past the
// end of the image.
struct Chunk {
  std::vector<uint8_t> bytes;
  std::size_t next = 0;  // the position after the chunk
};
std::optional<Chunk> ReadChunk(std::span<const uint8_t> image, std::size_t position);

// Why an image cannot be loaded.
enum class PackFault { None, Damaged, UnknownVersion, WaitMapTooLarge };

struct PackMaps {
  PackFault fault = PackFault::None;
  std::vector<uint16_t> timeMap;  // complete map tables, size word first
  std::vector<uint16_t> waitMap;
};

// The two maps of a clear image; the name it holds is skipped. Versions up to 1 are read alike.
PackMaps ReadPackImage(std::span<const uint8_t> image, int64_t maxWaitMapWords);

}  // namespace tqzcni
