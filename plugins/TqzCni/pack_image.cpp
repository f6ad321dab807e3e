#include "pack_image.h"

#include "fw/map_table.h"

namespace tqzcni {
namespace {

constexpr uint64_t kLargestField = 0xFFFF;

void PutWord(std::vector<uint8_t>& out, uint16_t w) {
  out.push_back(uint8_t(w & 0xFF));
  out.push_back(uint8_t(w >> 8));
}

uint16_t WordAt(std::span<const uint8_t> bytes, std::size_t at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); }

void PutMap(std::vector<uint8_t>& out, std::span<const uint16_t> map) {
  PutWord(out, uint16_t(2 * map.size()));
  for (uint16_t w : map) PutWord(out, w);
}

// A map chunk: an even length equal to the map's own size word, and a valid map of at least the
// header's words.
std::optional<std::vector<uint16_t>> MapOfChunk(const Chunk& chunk) {
  const std::size_t length = chunk.bytes.size();
  if (length % 2 != 0 || length < 2 || WordAt(chunk.bytes, 0) != length) return std::nullopt;
  std::vector<uint16_t> map(length / 2);
  for (std::size_t i = 0; i < map.size(); ++i) map[i] = WordAt(chunk.bytes, 2 * i);
  if (map.size() < fw::kMapHeaderWords || !fw::IsValidMapTable(map)) return std::nullopt;
  return map;
}

}  // namespace

std::optional<std::vector<uint8_t>> BuildPackImage(const std::string& name, std::span<const uint16_t> timeMap,
                                                   std::span<const uint16_t> waitMap) {
  if (name.size() + 1 > kLargestField || 2 * uint64_t(timeMap.size()) > kLargestField ||
      2 * uint64_t(waitMap.size()) > kLargestField)
    return std::nullopt;
  std::vector<uint8_t> image;
  image.reserve(11 + name.size() + 2 * (timeMap.size() + waitMap.size()));
  const auto version = uint32_t(PACK_FILE_VERSION);
  PutWord(image, uint16_t(version & 0xFFFF));
  PutWord(image, uint16_t(version >> 16));
  PutWord(image, uint16_t(name.size() + 1));
  image.insert(image.end(), name.begin(), name.end());
  image.push_back(0);
  PutMap(image, timeMap);
  PutMap(image, waitMap);
  return image;
}

std::optional<Chunk> ReadChunk(std::span<const uint8_t> image, std::size_t position) {
  // Both the length field and the bytes it announces must lie inside the image.
  const uint64_t size = image.size();
  const uint64_t first = uint64_t(position) + 2;
  if (first > size) return std::nullopt;
  const uint64_t n = WordAt(image, position);
  if (first + n > size) return std::nullopt;
  Chunk c;
  c.bytes.assign(image.begin() + std::ptrdiff_t(first), image.begin() + std::ptrdiff_t(first + n));
  c.next = std::size_t(first + n);
  return c;
}

PackMaps ReadPackImage(std::span<const uint8_t> image, int64_t maxWaitMapWords) {
  PackMaps out;
  auto damaged = [&out] {
    out = PackMaps{};
    out.fault = PackFault::Damaged;
    return out;
  };
  if (image.size() < kSmallestPackFile) return damaged();
  const auto version = int32_t(uint32_t(WordAt(image, 0)) | uint32_t(WordAt(image, 2)) << 16);
  if (version > PACK_FILE_VERSION) {
    out.fault = PackFault::UnknownVersion;
    return out;
  }
  // The name is a chunk too; only its end matters.
  std::optional<Chunk> name = ReadChunk(image, 4);
  if (!name) return damaged();
  std::optional<Chunk> timeChunk = ReadChunk(image, name->next);
  if (!timeChunk) return damaged();
  std::optional<std::vector<uint16_t>> timeMap = MapOfChunk(*timeChunk);
  if (!timeMap) return damaged();
  std::optional<Chunk> waitChunk = ReadChunk(image, timeChunk->next);
  if (!waitChunk) return damaged();
  std::optional<std::vector<uint16_t>> waitMap = MapOfChunk(*waitChunk);
  if (!waitMap) return damaged();
  if (int64_t(waitMap->size()) > maxWaitMapWords) {
    out.fault = PackFault::WaitMapTooLarge;
    return out;
  }
  out.timeMap = std::move(*timeMap);
  out.waitMap = std::move(*waitMap);
  return out;
}

}  // namespace tqzcni
