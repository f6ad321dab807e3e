// The cipher of the injector pack files: XTEA (64-bit blocks, 128-bit key, 32 cycles) over an
// image of any length from 8 bytes on, in place.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tqzcni {

using CipherKey = std::array<uint32_t, 4>;
using CipherBlock = std::array<uint32_t, 2>;

// One block as two 32-bit halves, the first half first.
CipherBlock XteaEncipher(CipherBlock v, const CipherKey& key);
CipherBlock XteaDecipher(CipherBlock v, const CipherKey& key);

// The key of a text: its first 16 characters, one byte each, as four little-endian words (a
// shorter text is taken as if zero bytes followed it).
CipherKey KeyOfText(std::string_view text);

// One 8-byte block in place: bytes 0 to 3 and 4 to 7 are the halves, each little-endian.
void EncipherBlock(std::span<uint8_t, 8> block, const CipherKey& key);
void DecipherBlock(std::span<uint8_t, 8> block, const CipherKey& key);

// A whole image in place. Its whole blocks from offset 0 are enciphered in order; a length that is
// not a multiple of 8 also has its last 8 bytes enciphered, before the whole blocks, so that the
// bytes after the last whole block are enciphered too. Deciphering goes the other way round. An
// image shorter than one block is left as it is.
void EncipherImage(std::span<uint8_t> image, const CipherKey& key);
void DecipherImage(std::span<uint8_t> image, const CipherKey& key);

}  // namespace tqzcni
