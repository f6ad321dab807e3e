// The cipher of the pack files: XTEA against its published test vectors, the byte order of a
// block, the key of the resource text, and how an image of any length is enciphered.
#include <gtest/gtest.h>

#include <random>

#include "pack_cipher.h"

namespace tqzcni {
namespace {

struct Vector {
  CipherKey key;
  CipherBlock plain;
  CipherBlock cipher;
};

// The published XTEA test vectors (32 cycles), each word as its big-endian hex digits read.
const Vector kVectors[] = {
    {{0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F}, {0x41424344, 0x45464748}, {0x497DF3D0, 0x72612CB5}},
    {{0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F}, {0x41414141, 0x41414141}, {0xE78F2D13, 0x744341D8}},
    {{0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F}, {0x5A5B6E27, 0x8948D77F}, {0x41414141, 0x41414141}},
    {{0, 0, 0, 0}, {0x41424344, 0x45464748}, {0xA0390589, 0xF8B8EFA5}},
    {{0, 0, 0, 0}, {0x41414141, 0x41414141}, {0xED23375A, 0x821A8C2D}},
    {{0, 0, 0, 0}, {0x70E1225D, 0x6E4E7655}, {0x41414141, 0x41414141}},
};

TEST(Xtea, EnciphersAndDeciphersThePublishedVectors) {
  for (const auto& v : kVectors) {
    EXPECT_EQ(XteaEncipher(v.plain, v.key), v.cipher) << std::hex << v.plain[0];
    EXPECT_EQ(XteaDecipher(v.cipher, v.key), v.plain) << std::hex << v.cipher[0];
  }
}

TEST(Xtea, ABlockIsTwoLittleEndianHalvesStoredBackInPlace) {
  // The first published vector, its words laid out as the pack files store them.
  const CipherKey key = kVectors[0].key;
  std::array<uint8_t, 8> block{0x44, 0x43, 0x42, 0x41, 0x48, 0x47, 0x46, 0x45};
  EncipherBlock(block, key);
  EXPECT_EQ(block, (std::array<uint8_t, 8>{0xD0, 0xF3, 0x7D, 0x49, 0xB5, 0x2C, 0x61, 0x72}));
  DecipherBlock(block, key);
  EXPECT_EQ(block, (std::array<uint8_t, 8>{0x44, 0x43, 0x42, 0x41, 0x48, 0x47, 0x46, 0x45}));
}

TEST(Xtea, TheKeyIsTheTextsFirstSixteenBytesAsLittleEndianWords) {
  EXPECT_EQ(KeyOfText("Lantern Orchid 7"), (CipherKey{0x746E614C, 0x206E7265, 0x6863724F, 0x37206469}));
  EXPECT_EQ(KeyOfText("Lantern Orchid 7 and more"), KeyOfText("Lantern Orchid 7"));
  EXPECT_EQ(KeyOfText("AB"), (CipherKey{0x4241, 0, 0, 0}));
}

std::vector<uint8_t> Counting(std::size_t n) {
  std::vector<uint8_t> b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = uint8_t(i * 7 + 3);
  return b;
}

const CipherKey kKey = KeyOfText("Lantern Orchid 7");

TEST(PackCipher, ImagesOfEveryLengthComeBack) {
  std::mt19937 random(24);
  for (std::size_t n = 8; n <= 200; ++n) {
    std::vector<uint8_t> clear(n);
    for (auto& b : clear) b = uint8_t(random());
    std::vector<uint8_t> image = clear;
    EncipherImage(image, kKey);
    EXPECT_NE(image, clear) << n;
    DecipherImage(image, kKey);
    EXPECT_EQ(image, clear) << n;
  }
}

TEST(PackCipher, TheLastEightBytesGoFirstThenTheWholeBlocks) {
  // 62 bytes: the tail 54..61 overlaps block 6 (48..55), so the order shows in the result.
  const std::vector<uint8_t> clear = Counting(62);
  std::vector<uint8_t> expected = clear;
  EncipherBlock(std::span(expected).subspan(54).first<8>(), kKey);
  for (std::size_t b = 0; b < 7; ++b) EncipherBlock(std::span(expected).subspan(8 * b).first<8>(), kKey);
  std::vector<uint8_t> otherOrder = clear;
  for (std::size_t b = 0; b < 7; ++b) EncipherBlock(std::span(otherOrder).subspan(8 * b).first<8>(), kKey);
  EncipherBlock(std::span(otherOrder).subspan(54).first<8>(), kKey);
  ASSERT_NE(expected, otherOrder);

  std::vector<uint8_t> image = clear;
  EncipherImage(image, kKey);
  EXPECT_EQ(image, expected);
}

TEST(PackCipher, AMultipleOfEightIsItsWholeBlocksAndNothingElse) {
  const std::vector<uint8_t> clear = Counting(64);
  std::vector<uint8_t> image = clear;
  EncipherImage(image, kKey);
  for (std::size_t b = 0; b < 8; ++b) {
    std::array<uint8_t, 8> block{};
    std::copy_n(clear.begin() + std::ptrdiff_t(8 * b), 8, block.begin());
    EncipherBlock(block, kKey);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), image.begin() + std::ptrdiff_t(8 * b))) << "block " << b;
  }
}

TEST(PackCipher, AnImageShorterThanABlockIsLeftAsItIs) {
  std::vector<uint8_t> image = Counting(7);
  EncipherImage(image, kKey);
  DecipherImage(image, kKey);
  EXPECT_EQ(image, Counting(7));
  std::vector<uint8_t> other = Counting(7);
  DecipherImage(other, kKey);
  EXPECT_EQ(other, Counting(7));
}

}  // namespace
}  // namespace tqzcni
