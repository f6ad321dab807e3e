#include "cmd_engine_table.h"

namespace tqzcmd {
namespace {

constexpr std::size_t kFlywheelWord = 1;
constexpr std::size_t kGapAngleWord = 6;
constexpr std::size_t kPhaseTypesWord = 11;
constexpr std::size_t kFirstSensorWord = 13;

bool IsUsable(const std::vector<uint16_t>& t) {
  return t.size() == kEngineTableWords && t[0] / 2 == kEngineTableWords;
}

}  // namespace

uint32_t SynchronousPulseLimit(const std::vector<uint16_t>& t) {
  if (t.size() != kEngineTableWords) return 0;
  const uint32_t c = 2u * (t[kFlywheelWord] >> 8);
  const uint32_t d = c * t[kGapAngleWord];
  uint32_t divisor = (d >> 16) + 1;
  if ((d & 0xFFFF) > 0x8000) ++divisor;
  return c / divisor;
}

PhaseSensors ReadPhaseSensors(const std::vector<uint16_t>& t) {
  PhaseSensors s;
  if (!IsUsable(t)) return s;
  for (std::size_t slot = 0; slot < 4; ++slot) {
    if ((t[kFirstSensorWord + slot] & 0xFF) == 0) continue;
    switch ((t[kPhaseTypesWord] >> (8 + 2 * slot)) & 3) {
      case 0: s.bank1Intake = true; break;
      case 1: s.bank1Exhaust = true; break;
      case 2: s.bank2Intake = true; break;
      default: s.bank2Exhaust = true; break;
    }
  }
  return s;
}

}  // namespace tqzcmd
