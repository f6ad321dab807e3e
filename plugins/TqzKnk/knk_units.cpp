#include "knk_units.h"

#include <algorithm>

#include "fw/cycle_angle.h"
#include "plat/text.h"

namespace tqzknk {
namespace {

// 65536 frequency units are 32 kHz.
constexpr uint64_t kFrequencyUnits = 65536;
constexpr uint64_t kFrequencyRangeHz = 32000;
constexpr uint32_t kMinFrequencyHz = 1000;
constexpr uint32_t kMaxFrequencyHz = 20000;
constexpr int32_t kMaxWindowStartHundredths = 1500;
constexpr uint16_t kDefaultWindowStart = 910;  // 10.00 degrees

constexpr uint32_t kMinDiameter = 300;   // 30.0 mm
constexpr uint32_t kMaxDiameter = 5700;  // 570.0 mm
// 134218 / 65536 is 2.048 frequency units per Hz to within 0.0002 %.
constexpr uint32_t kCalculatedUnitsPerHz = 134218;

}  // namespace

std::vector<uint16_t> DefaultKnockTable() {
  std::vector<uint16_t> t(kKnockTableWords, kNeutralCoefficient);
  t[0] = kKnockTableBytes;
  t[kThresholdWord] = 0;
  t[kWindowStartWord] = kDefaultWindowStart;
  t[kFrequencyWord] = kMinFrequency;
  t[kSensor2Word] = 0;
  return t;
}

void SanitiseForDialog(std::vector<uint16_t>& t, int32_t count) {
  if (t.size() != kKnockTableWords) return;
  if (Threshold(t[kThresholdWord]) == 0) t[kThresholdWord] = 0;
  t[kFrequencyWord] = std::clamp(t[kFrequencyWord], kMinFrequency, kMaxFrequency);
  t[kWindowStartWord] = std::min(t[kWindowStartWord], kMaxWindowStart);
  t[kSensor2Word] = uint16_t(t[kSensor2Word] & KnownCylinders(count));
  const std::size_t present = KnownCylinderCount(count);
  for (std::size_t i = 0; i < kMaxCylinders; ++i) {
    uint16_t& c = t[kFirstCoefficientWord + i];
    c = i < present ? std::clamp(c, kMinCoefficient, kMaxCoefficient) : kNeutralCoefficient;
  }
}

void ResetUnusedWords(std::vector<uint16_t>& t) {
  const std::vector<uint16_t> defaults = DefaultKnockTable();
  for (std::size_t w = kWindowStartWord; w < t.size() && w < defaults.size(); ++w) t[w] = defaults[w];
}

uint32_t RawToFrequency(uint16_t word) {
  const uint32_t hz = uint32_t(uint64_t(word) * kFrequencyRangeHz / kFrequencyUnits);
  return hz - hz % 10 + (hz % 10 >= 5 ? 10 : 0);
}

uint16_t FrequencyToRaw(uint32_t hz) {
  return uint16_t(std::min<uint64_t>(uint64_t(hz) * kFrequencyUnits / kFrequencyRangeHz, 0xFFFF));
}

std::u16string FrequencyText(uint16_t word) {
  const uint32_t hz = RawToFrequency(word);
  return plat::text::FormatW("%u.%0.3u", unsigned(hz / 1000), unsigned(hz % 1000));
}

std::u16string AngleText(uint16_t word) {
  const uint32_t a = uint32_t(fw::RawToCycleAngle(word));
  return plat::text::FormatW("%u.%0.2u", unsigned(a / 100), unsigned(a % 100));
}

std::u16string CoefficientText(uint16_t word) {
  const uint64_t fraction = (uint64_t(word & 0x7FFF) * 1000000) >> 15;
  return plat::text::FormatW("%u.%0.6u", unsigned(word >> 15), unsigned(fraction));
}

std::u16string DiameterText(uint32_t tenths) {
  return plat::text::FormatW("%u.%0.1u", unsigned(tenths / 10), unsigned(tenths % 10));
}

std::optional<uint16_t> StepThreshold(uint16_t word1, bool up) {
  const uint16_t t = Threshold(word1);
  const uint16_t reaction = word1 & kFaultReactionBit;
  if (up) {
    if (t >= kMaxThreshold) return std::nullopt;
    return uint16_t(reaction | (t + 1));
  }
  if (t == 0) return std::nullopt;
  if (t == 1) return uint16_t(0);  // no detection: no reaction to a sensor fault either
  return uint16_t(reaction | (t - 1));
}

std::optional<uint16_t> StepFrequency(uint16_t word, uint32_t stepHz, bool up) {
  const uint32_t f = RawToFrequency(word);
  if (up) {
    if (word > kMaxFrequency - 1) return std::nullopt;
    return std::min(FrequencyToRaw(std::min(f + stepHz, kMaxFrequencyHz)), kMaxFrequency);
  }
  if (word <= kMinFrequency) return std::nullopt;
  const uint32_t lowered = f >= kMinFrequencyHz + stepHz ? f - stepHz : kMinFrequencyHz;
  return std::max(FrequencyToRaw(lowered), kMinFrequency);
}

std::optional<uint16_t> StepAngle(uint16_t word, int32_t step, bool up) {
  const int32_t a = fw::RawToCycleAngle(word);
  if (up) {
    if (word >= kMaxWindowStart) return std::nullopt;
    return std::min(uint16_t(fw::CycleAngleToRaw(std::min(a + step, kMaxWindowStartHundredths))), kMaxWindowStart);
  }
  if (word == 0) return std::nullopt;
  return uint16_t(fw::CycleAngleToRaw(std::max(a - step, 0)));
}

std::optional<uint16_t> StepCoefficient(uint16_t word, uint16_t step, bool up) {
  if (up) {
    if (word >= kMaxCoefficient) return std::nullopt;
    return uint16_t(std::min<uint32_t>(uint32_t(word) + step, kMaxCoefficient));
  }
  if (word <= kMinCoefficient) return std::nullopt;
  return uint16_t(std::max<int32_t>(int32_t(word) - step, kMinCoefficient));
}

std::optional<uint32_t> StepDiameter(uint32_t tenths, uint32_t step, bool up) {
  if (up) {
    if (tenths >= kMaxDiameter) return std::nullopt;
    return std::min(tenths + step, kMaxDiameter);
  }
  if (tenths <= kMinDiameter) return std::nullopt;
  return tenths >= kMinDiameter + step ? tenths - step : kMinDiameter;
}

uint32_t CentreFrequencyOfDiameter(uint32_t tenths) {
  if (tenths == 0) return 0;
  // 1800 / (pi x d) kHz, pi taken as 3.1416, in steps of 10 Hz.
  const double quotient = 180000.0 / (double(tenths) * 0.31416);
  return uint32_t(quotient) * 10;
}

uint16_t CalculatedFrequencyWord(uint32_t hz) {
  // In 32 bits: the product fits for every frequency the calculator proposes (at most 19090 Hz).
  const uint32_t word = (hz * kCalculatedUnitsPerHz) >> 16;
  return uint16_t(std::clamp<uint32_t>(word, kMinFrequency, kMaxFrequency));
}

}  // namespace tqzknk
