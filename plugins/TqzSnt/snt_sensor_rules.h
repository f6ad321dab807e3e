// What a sensor dialog decides without a host: the choices a sensor type gives each channel, the
// measures a channel may carry, the channel's default bounds, the raw sensor words turned into
// physical values, and the two-point linear conversion map built from them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "snt_tables.h"

namespace tqzsnt {

// Measurement kind bits; 1 and 2 are the auxiliary measurements.
inline constexpr uint32_t kKindAnalogAuxiliary = 0x1;
inline constexpr uint32_t kKindResistiveAuxiliary = 0x2;
inline constexpr uint32_t kKindLinearPosition = 0x400;
inline constexpr uint32_t kKindAbsolutePressure = 0x800;
inline constexpr uint32_t kKindHighPressure = 0x1000;
inline constexpr uint32_t kKindDifferentialPressure = 0x2000;
inline constexpr uint32_t kKindAtmosphericPressure = 0x4000;
inline constexpr uint32_t kKindStandardTemperature = 0x8000;
inline constexpr uint32_t kKindHighTemperature = 0x10000;
inline constexpr uint32_t kKindAirFlow = 0x20000;
inline constexpr uint32_t kKindAngularPosition = 0x40000;
inline constexpr uint32_t kKindRatio = 0x80000;

// A characteristic word the sensor did not report.
inline constexpr uint16_t kNotReported = 0xFFFF;

enum class SntChannel { Fast1, Fast2, Slow };

// The kinds a channel admits and the bits it carries.
struct SntChannelChoice {
  uint32_t kinds = 0;
  uint16_t bits = 0;
};

// What a sensor type code of an enhanced C0 serial channel gives the three channels.
struct SntSensorChoices {
  SntChannelChoice fast1;
  uint16_t fast1Type = 0;  // 0 standard, 3 high speed, 4 secured
  SntChannelChoice fast2;
  SntChannelChoice slow;
};
// By the track's sensor type, its two characteristics' first words and its slow channel code.
SntSensorChoices Ec0ChoicesFor(const SntTrackTable& t);

// A measure whose kind is one single bit that the channel can carry and `allowed` holds.
bool CandidateFits(SntChannel channel, uint32_t allowed, uint32_t kindMask);
// An auxiliary measurement, by its loaded kind.
inline bool IsAuxiliary(uint32_t originalKindMask) {
  return originalKindMask == kKindAnalogAuxiliary || originalKindMask == kKindResistiveAuxiliary;
}
// The kind number of a kind mask (bit number + 1 of its highest bit; 0 for none), and back.
uint16_t KindNumber(uint32_t kindMask);
uint32_t KindOfNumber(uint16_t number);
// The track word that stores the kind numbers of the three channels' measures.
uint16_t AuxiliaryKindsWord(uint32_t fast1Kind, uint32_t fast2Kind, uint32_t slowKind);
// The kind number a channel's field of that word holds.
uint16_t StoredKindNumber(uint16_t auxiliaryKinds, SntChannel channel);

// A channel's raw bounds.
struct SntBounds {
  uint16_t low = 0;
  uint16_t high = 0;
};
// By the kind, the characteristic's words 3 and 4 and the channel's bits.
SntBounds DefaultLimits(uint32_t kind, uint16_t s3, uint16_t s4, uint16_t bits);

// The physical value a standard temperature channel has at a raw bound, in kelvin.
uint16_t StandardTemperatureAt(uint16_t bound, uint16_t bits);
// The same for a high temperature channel.
uint16_t HighTemperatureAt(uint16_t bound);
// Reported characteristic words in the units of the conversion map (before any offset).
double ReportedTemperature(uint16_t s);
double ReportedPressure(uint16_t s, double divisor);
double ReportedDifferentialPressure(uint16_t s);
double ReportedAirFlow(uint16_t s);

// The offsets that put an auxiliary measurement's values into the map's unsigned words.
inline constexpr uint16_t kTemperatureOffset = 32495;
inline constexpr uint16_t kSignedOffset = 32768;

// The 14-word linear map: words 4 to 8 of `existing` (a map of at least 9 words), axis points
// `a1` and `a2`, values `v1` and `v2`.
std::vector<uint16_t> LinearMap(std::span<const uint16_t> existing, uint16_t a1, uint16_t a2, uint16_t v1, uint16_t v2);

// The line through p1 (at the low bound) and p2 (at the high bound) cut to the values a map word
// holds: the axis point of a value beyond them moves to where the line crosses that limit. An
// empty map when no rising part of the line is left.
std::vector<uint16_t> FitLinearMap(std::span<const uint16_t> existing, double p1, double p2);

// An air flow map from two flows typed by the user. A negative flow cannot be held: its axis point
// moves to the zero crossing; `clipped` tells so. Empty when nothing rising is left (both flows
// negative, or one negative and the other 0).
std::vector<uint16_t> AirFlowMap(std::span<const uint16_t> existing, int32_t r1, int32_t r2, bool& clipped);

// The air flow codes whose flow meter is linear.
bool LinearAirFlowMeter(uint16_t sensorType);

}  // namespace tqzsnt
