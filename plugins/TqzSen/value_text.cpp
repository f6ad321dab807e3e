#include "value_text.h"

#include <cstdio>

namespace tqzsen {
namespace {

constexpr uint32_t kOne = 0x8000;

}  // namespace

std::string SignedText(uint16_t raw) {
  char text[16];
  std::snprintf(text, sizeof text, "%+8d", int(raw) - int(kOne));
  return text;
}

std::string UnsignedText(uint16_t raw) {
  char text[16];
  std::snprintf(text, sizeof text, "%8u", unsigned(raw));
  return text;
}

std::string PlainText(uint16_t raw, bool relative) { return relative ? SignedText(raw) : UnsignedText(raw); }

std::string FixedPointText(uint16_t raw, bool relative) {
  // 64 bits: the fraction times a million does not fit in 32.
  char text[24];
  if (!relative) {
    const uint64_t v = raw;
    std::snprintf(text, sizeof text, "%1u.%.6u", unsigned(v / kOne), unsigned((v % kOne) * 1000000u / kOne));
    return text;
  }
  const bool up = raw >= kOne;
  const uint64_t n = up ? uint64_t(raw) - kOne : kOne - uint64_t(raw);
  std::snprintf(text, sizeof text, "%c%1u.%.5u", up ? '+' : '-', unsigned(n / kOne), unsigned((n % kOne) * 100000u / kOne));
  return text;
}

int32_t HysteresisStateId(uint16_t raw, bool relative, bool strict) {
  if (relative) {
    if (raw < kOne) return IDS_STATE_TOWARDS_OFF;
    return raw == kOne ? IDS_STATE_STABLE : IDS_STATE_TOWARDS_ON;
  }
  if (raw == 0) return IDS_STATE_OFF;
  if (!strict || raw == 1) return IDS_STATE_ON;
  return IDS_STATE_UNKNOWN;
}

}  // namespace tqzsen
