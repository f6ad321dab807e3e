#include "cmd_value_text.h"

#include <cinttypes>
#include <cstdio>

#include "fw/messages.h"

namespace tqzcmd {
namespace {

constexpr int32_t IDS_VALUE_ON = 18500;
constexpr int32_t IDS_VALUE_OFF = 18501;
constexpr int32_t IDS_VALUE_ERROR = 18502;

// Room for any 32-bit value in every form below; the caller's text is then sized to it.
using Buffer = char[48];

// The decimals of (x mod 2^shift) / 2^shift, as many as `scale` has zeros, truncated.
uint64_t Fraction(uint32_t x, unsigned shift, uint64_t scale) {
  return (uint64_t(x & ((1u << shift) - 1)) * scale) >> shift;
}

// x / 2^shift with six decimals.
std::string Unsigned6(uint32_t x, unsigned shift) {
  Buffer b;
  std::snprintf(b, sizeof b, "%1" PRIu32 ".%06" PRIu64, x >> shift, Fraction(x, shift, 1000000));
  return b;
}

// Signed around `zero` (a power of two), five decimals.
std::string Signed5(int32_t raw, uint32_t zero, unsigned shift, bool doubled) {
  const bool positive = raw >= int32_t(zero);
  uint32_t x = positive ? uint32_t(raw) - zero : zero - uint32_t(raw);
  if (doubled) x *= 2;
  Buffer b;
  std::snprintf(b, sizeof b, "%c%1" PRIu32 ".%05" PRIu64, positive ? '+' : '-', x >> shift,
                Fraction(x, shift, 100000));
  return b;
}

}  // namespace

std::string PilotValueText(int32_t raw, bool relative, bool stateOk, uint32_t number) {
  Buffer b;
  if (relative) {
    std::snprintf(b, sizeof b, "%+8" PRId64, int64_t(raw) - 0x8000);
    return b;
  }
  if (!stateOk) {
    std::snprintf(b, sizeof b, "%8" PRIu32, uint32_t(raw));
    return b;
  }
  // PWM, angular and synchronous families: a duty ratio of 0 to 1.
  if (number > 6175) return raw > 0x8000 ? fw::LoadResStringA(IDS_VALUE_ERROR) : Unsigned6(uint32_t(raw), 15);
  if (raw == 0) return fw::LoadResStringA(IDS_VALUE_OFF);
  if (raw == 1) return fw::LoadResStringA(IDS_VALUE_ON);
  return fw::LoadResStringA(IDS_VALUE_ERROR);
}

std::string RcoValueText(int32_t raw, bool halfScale, bool relative) {
  if (halfScale) return Signed5(raw, 0x4000, 14, false);
  if (!relative) return Unsigned6(uint32_t(raw), 15);
  return Signed5(raw, 0x8000, 15, false);
}

std::string PidGainText(int32_t raw, bool halfScale) { return Signed5(raw, 0x8000, 15, halfScale); }

}  // namespace tqzcmd
