#include "pack_cipher.h"

namespace tqzcni {
namespace {

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr uint32_t kCycles = 32;
constexpr std::size_t kBlockBytes = 8;

uint32_t Mix(uint32_t v) { return ((v << 4) ^ (v >> 5)) + v; }

uint32_t LittleEndian(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void PutLittleEndian(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

template <class Fn>
void Transform(std::span<uint8_t, 8> block, const CipherKey& key, Fn&& cipher) {
  CipherBlock v{LittleEndian(block.data()), LittleEndian(block.data() + 4)};
  v = cipher(v, key);
  PutLittleEndian(block.data(), v[0]);
  PutLittleEndian(block.data() + 4, v[1]);
}

std::span<uint8_t, 8> BlockAt(std::span<uint8_t> image, std::size_t offset) {
  return image.subspan(offset).first<kBlockBytes>();
}

}  // namespace

CipherBlock XteaEncipher(CipherBlock v, const CipherKey& key) {
  uint32_t sum = 0;
  for (uint32_t i = 0; i < kCycles; ++i) {
    v[0] += Mix(v[1]) ^ (sum + key[sum & 3]);
    sum += kDelta;
    v[1] += Mix(v[0]) ^ (sum + key[(sum >> 11) & 3]);
  }
  return v;
}

CipherBlock XteaDecipher(CipherBlock v, const CipherKey& key) {
  uint32_t sum = kDelta * kCycles;
  for (uint32_t i = 0; i < kCycles; ++i) {
    v[1] -= Mix(v[0]) ^ (sum + key[(sum >> 11) & 3]);
    sum -= kDelta;
    v[0] -= Mix(v[1]) ^ (sum + key[sum & 3]);
  }
  return v;
}

CipherKey KeyOfText(std::string_view text) {
  uint8_t bytes[16] = {};
  for (std::size_t i = 0; i < sizeof bytes && i < text.size(); ++i) bytes[i] = uint8_t(text[i]);
  return {LittleEndian(bytes), LittleEndian(bytes + 4), LittleEndian(bytes + 8), LittleEndian(bytes + 12)};
}

void EncipherBlock(std::span<uint8_t, 8> block, const CipherKey& key) { Transform(block, key, XteaEncipher); }
void DecipherBlock(std::span<uint8_t, 8> block, const CipherKey& key) { Transform(block, key, XteaDecipher); }

void EncipherImage(std::span<uint8_t> image, const CipherKey& key) {
  if (image.size() < kBlockBytes) return;
  if (image.size() % kBlockBytes != 0) EncipherBlock(BlockAt(image, image.size() - kBlockBytes), key);
  for (std::size_t offset = 0; offset + kBlockBytes <= image.size(); offset += kBlockBytes)
    EncipherBlock(BlockAt(image, offset), key);
}

void DecipherImage(std::span<uint8_t> image, const CipherKey& key) {
  if (image.size() < kBlockBytes) return;
  for (std::size_t offset = 0; offset + kBlockBytes <= image.size(); offset += kBlockBytes)
    DecipherBlock(BlockAt(image, offset), key);
  if (image.size() % kBlockBytes != 0) DecipherBlock(BlockAt(image, image.size() - kBlockBytes), key);
}

}  // namespace tqzcni
