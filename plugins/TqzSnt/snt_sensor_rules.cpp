#include "snt_sensor_rules.h"

#include <array>
#include <bit>
#include <algorithm>
#include <cmath>

namespace tqzsnt {
namespace {

// Pressure choices that depend on the characteristic: the kinds a channel admits when both first
// words are below 0x800, differential pressure (and auxiliary) otherwise.
enum PressureChoice : uint32_t { kP1 = 1, kP2, kP3, kP4 };
constexpr uint32_t kDifferentialOrAuxiliary = 0x2003;

struct SensorRow {
  std::array<uint16_t, 6> codes;  // 0 ends the list
  uint32_t fast1Kinds;
  uint16_t fast1Bits;
  uint16_t fast1Type;
  uint32_t fast2Kinds;
  uint16_t fast2Bits;
};

constexpr SensorRow kSensorRows[] = {
    {{1, 2, 11, 12}, kP1, 12, 0, 0, 0},
    {{3, 4, 5}, kP1, 12, 4, 0, 0},
    {{6, 9, 10}, kP1, 12, 0, kP2, 12},
    {{7, 8}, kP1, 12, 0, 0x8003, 12},
    {{13, 14}, kP1, 12, 3, 0, 0},
    {{17, 18}, 0x20000, 16, 0, 0, 0},
    {{19, 20}, 0x20000, 16, 0, kP3, 8},
    {{21, 22}, 0x20000, 14, 0, kP3, 10},
    {{23, 24}, 0x20000, 14, 0, 0, 0},
    {{25, 26}, 0x20000, 14, 0, 0x8003, 10},
    {{27, 28}, 0x20000, 16, 0, 0x8003, 8},
    {{29}, 0x20000, 12, 0, 0, 0},
    {{30}, 0x20000, 12, 0, kP3, 12},
    {{31}, 0x20000, 12, 0, 0x8003, 12},
    {{65, 73}, 0x8003, 12, 0, 0, 0},
    {{66, 74}, 0x8003, 12, 4, 0, 0},
    {{67, 75}, 0x8003, 12, 0, 0x8003, 12},
    {{69}, 0x10003, 12, 0, 0, 0},
    {{70}, 0x10003, 12, 4, 0, 0},
    {{71}, 0x10003, 12, 0, 0x10003, 12},
    {{81, 82, 112, 113, 128, 129}, 0x487, 12, 0, 0, 0},
    {{83, 114, 130}, 0x487, 12, 3, 0, 0},
    {{84, 115, 131}, 0x5AF, 12, 0, 0x653, 12},
    {{85, 116, 132}, 0x487, 12, 4, 0, 0},
    {{86, 117, 133}, 0x487, 12, 0, 0x8003, 12},
    {{87, 118}, 0x487, 12, 0, 0x80003, 12},
    {{96, 97}, 0x40487, 12, 0, 0, 0},
    {{98}, 0x40487, 12, 3, 0, 0},
    {{99}, 0x405AF, 12, 0, 0x40653, 12},
    {{100}, 0x40487, 12, 4, 0, 0},
    {{101}, 0x40487, 12, 0, 0x8003, 12},
    {{177, 178}, 0x80487, 12, 0, 0, 0},
    {{179}, 0x80487, 12, 3, 0, 0},
    {{180}, 0x805AF, 12, 0, 0x80653, 12},
    {{181}, 0x80487, 12, 4, 0, 0},
    {{182}, 0x80487, 12, 0, 0x8003, 12},
    {{183}, 0x80487, 12, 0, kP4, 12},
};

const SensorRow* RowOf(uint16_t sensorType) {
  for (const SensorRow& row : kSensorRows) {
    for (uint16_t code : row.codes) {
      if (code == 0) break;
      if (code == sensorType) return &row;
    }
  }
  return nullptr;
}

bool BelowPressureLimit(const uint16_t (&characteristic)[4]) {
  return characteristic[0] < 0x800 && characteristic[1] < 0x800;
}

uint32_t ResolvedKinds(uint32_t kinds, const SntTrackTable& t) {
  switch (kinds) {
    case kP1:
      return BelowPressureLimit(t.fastChannel1Characteristic) ? 0x5803 : kDifferentialOrAuxiliary;
    case kP2:
      return BelowPressureLimit(t.fastChannel2Characteristic) ? 0x4803 : kDifferentialOrAuxiliary;
    case kP3:
      return BelowPressureLimit(t.fastChannel2Characteristic) ? 0x4003 : kDifferentialOrAuxiliary;
    case kP4:
      return BelowPressureLimit(t.fastChannel2Characteristic) ? 0x803 : kDifferentialOrAuxiliary;
    default:
      return kinds;
  }
}

// The kind bits each channel can carry at all: fast channel 1 no track 2 kinds, fast channel 2
// no track 1 kinds, the slow channel temperatures only.
constexpr uint32_t kFast1Carries = 0x1AF | 0xFFC00;
constexpr uint32_t kFast2Carries = 0x2D7 | 0xFFC00;
constexpr uint32_t kSlowCarries = 0x3 | kKindStandardTemperature | kKindHighTemperature;
constexpr uint32_t kPositionKinds = 0x3FC | kKindLinearPosition | kKindAngularPosition;
constexpr uint32_t kPressureKinds =
    kKindAbsolutePressure | kKindHighPressure | kKindDifferentialPressure | kKindAtmosphericPressure;
constexpr uint16_t kSlowChannelWithTemperature = 16;
constexpr double kMapTop = 65535.0;

// value x 10^exponent by repeated multiplication, as the sensor's words are meant.
double Scaled(double value, unsigned exponent) {
  for (unsigned i = 0; i < exponent; ++i) value *= 10.0;
  return value;
}

}  // namespace

SntSensorChoices Ec0ChoicesFor(const SntTrackTable& t) {
  SntSensorChoices choices;
  const SensorRow* row = RowOf(t.sensorType);
  if (row == nullptr) return choices;
  choices.fast1 = {ResolvedKinds(row->fast1Kinds, t), row->fast1Bits};
  choices.fast1Type = row->fast1Type;
  choices.fast2 = {ResolvedKinds(row->fast2Kinds, t), row->fast2Bits};
  if (t.slowChannelCode == kSlowChannelWithTemperature) {
    const bool highTemperature = t.sensorType >= 69 && t.sensorType <= 71;
    choices.slow = {highTemperature ? 0x10003u : 0x8003u, 12};
  }
  return choices;
}

bool CandidateFits(SntChannel channel, uint32_t allowed, uint32_t kindMask) {
  if (std::popcount(kindMask) != 1) return false;
  const uint32_t carries =
      channel == SntChannel::Fast1 ? kFast1Carries : channel == SntChannel::Fast2 ? kFast2Carries : kSlowCarries;
  return (kindMask & carries & allowed) != 0;
}

uint16_t KindNumber(uint32_t kindMask) { return uint16_t(std::bit_width(kindMask)); }

uint32_t KindOfNumber(uint16_t number) { return number == 0 || number > 32 ? 0 : 1u << (number - 1); }

uint16_t AuxiliaryKindsWord(uint32_t fast1Kind, uint32_t fast2Kind, uint32_t slowKind) {
  return uint16_t(KindNumber(fast1Kind) + 32 * KindNumber(fast2Kind) + 1024 * KindNumber(slowKind));
}

uint16_t StoredKindNumber(uint16_t auxiliaryKinds, SntChannel channel) {
  const unsigned shift = channel == SntChannel::Fast1 ? 0 : channel == SntChannel::Fast2 ? 5 : 10;
  return uint16_t((auxiliaryKinds >> shift) & 0x1F);
}

SntBounds DefaultLimits(uint32_t kind, uint16_t s3, uint16_t s4, uint16_t bits) {
  const bool reported = s3 != kNotReported && s4 != kNotReported;
  if (kind == kKindRatio) return {444, 3644};
  if (kind & kPositionKinds) return reported ? SntBounds{s3, s4} : SntBounds{193, 3896};
  if (kind & kPressureKinds) {
    if (reported) return {s3, s4};
    if (bits == 8) return {12, 237};
    if (bits == 10) return {48, 969};
    return {193, 3896};
  }
  if (kind == kKindStandardTemperature || kind == kKindHighTemperature) {
    if (reported) return {s3, s4};
    return {1, uint16_t(bits == 8 ? 248 : bits == 10 ? 1016 : 4088)};
  }
  if (kind == kKindAirFlow) {
    if (reported) {
      const unsigned factor = bits == 16 ? 16 : bits == 14 ? 4 : 1;
      return {uint16_t(factor * s3), uint16_t(factor * s4)};
    }
    if (bits == 16) return {3080, 62449};
    if (bits == 14) return {770, 15607};
    return {193, 3896};
  }
  return {};
}

uint16_t StandardTemperatureAt(uint16_t bound, uint16_t bits) {
  if (bits == 8) return uint16_t(bound + 220);
  if (bits == 10) return uint16_t((bound + 880) / 4);
  return uint16_t((bound + 1600) / 8);
}

uint16_t HighTemperatureAt(uint16_t bound) { return uint16_t((bound + 600) / 3); }

double ReportedTemperature(uint16_t s) {
  const double value = double((s >> 1) & 0x7FFF);
  return (s & 1) ? value / 10.0 : value;
}

double ReportedPressure(uint16_t s, double divisor) { return Scaled(double(s >> 3), s & 7) / divisor; }

double ReportedDifferentialPressure(uint16_t s) {
  int32_t mantissa = s >> 3;
  if (mantissa > 255) mantissa -= 512;
  return Scaled(double(mantissa), s & 7) / 100.0 + kSignedOffset;
}

double ReportedAirFlow(uint16_t s) {
  int32_t mantissa = (s >> 2) & 0x3FFF;
  if (mantissa > 511) mantissa -= 1024;
  return Scaled(double(mantissa), s & 3);
}

std::vector<uint16_t> LinearMap(std::span<const uint16_t> existing, uint16_t a1, uint16_t a2, uint16_t v1,
                                uint16_t v2) {
  std::vector<uint16_t> map = {28, 1, 2, 0};
  for (std::size_t i = 4; i < 9; ++i) map.push_back(i < existing.size() ? existing[i] : 0);
  map.insert(map.end(), {0, a1, a2, v1, v2});
  return map;
}

std::vector<uint16_t> FitLinearMap(std::span<const uint16_t> existing, double p1, double p2) {
  if (p1 == p2 || (p1 < 0 && p2 < 0) || (p1 > kMapTop && p2 > kMapTop)) return {};
  const double d = std::fabs(p1 - p2);
  double a1 = 0;
  double a2 = kMapTop;
  if (p1 < 0) a1 = -p1 * kMapTop / d;
  if (p1 > kMapTop) a1 = (p1 - kMapTop) * kMapTop / d;
  if (p2 < 0) a2 = kMapTop - (-p2) * kMapTop / d;
  if (p2 > kMapTop) a2 = kMapTop - (p2 - kMapTop) * kMapTop / d;
  p1 = std::clamp(p1, 0.0, kMapTop);
  p2 = std::clamp(p2, 0.0, kMapTop);
  const auto inMap = [](double a) { return std::isfinite(a) && a >= 0 && a <= kMapTop; };
  if (!inMap(a1) || !inMap(a2)) return {};
  const auto t1 = uint16_t(a1);
  const auto t2 = uint16_t(a2);
  const auto v1 = uint16_t(p1);
  const auto v2 = uint16_t(p2);
  if (t1 >= t2 || v1 == v2) return {};
  return LinearMap(existing, t1, t2, v1, v2);
}

std::vector<uint16_t> AirFlowMap(std::span<const uint16_t> existing, int32_t r1, int32_t r2, bool& clipped) {
  clipped = false;
  // A negative flow beside a flow of 0 would put both axis points on the same input.
  if ((r1 < 0 && r2 <= 0) || (r2 < 0 && r1 <= 0)) return {};
  uint16_t a1 = 0;
  uint16_t a2 = 0xFFFF;
  if (r1 < 0) {
    a1 = uint16_t(0xFFFFu - uint64_t(r2) * 0xFFFFu / uint64_t(r2 - r1));
    r1 = 0;
    clipped = true;
  } else if (r2 < 0) {
    a2 = uint16_t(uint64_t(r1) * 0xFFFFu / uint64_t(r1 - r2));
    r2 = 0;
    clipped = true;
  }
  return LinearMap(existing, a1, a2, uint16_t(r1), uint16_t(r2));
}

bool LinearAirFlowMeter(uint16_t sensorType) {
  return sensorType >= 17 && sensorType <= 27 && (sensorType % 2) == 1;
}

}  // namespace tqzsnt
