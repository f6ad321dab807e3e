#include "fw/sensor_kind.h"

#include <array>

namespace fw {
namespace {

// Kind bits of the codes 0x200 to 0xBFF, by their high byte (0x2 to 0xB).
constexpr std::array<uint32_t, 10> kKindByHighByte = {
    0x8,    // 0x200
    0x10,   // 0x300
    0x28,   // 0x400
    0x18,   // 0x500
    0x80,   // 0x600
    0x40,   // 0x700
    0xC0,   // 0x800
    0x100,  // 0x900
    0x200,  // 0xA00
    0x400,  // 0xB00
};

}  // namespace

uint32_t SensorKindBit(int32_t code) {
  if (code < 0x200) return 0x4;
  if (code < 0xC00) return kKindByHighByte[std::size_t((code >> 8) - 2)];
  switch (code) {
    case 0xFFFC: return 0x1000;
    case 0xFFFD: return 0x2000;
    case 0xFFFE: return 0x4000;
    case 0xFFFF: return 0x8000;
    default: return 0;
  }
}

}  // namespace fw
