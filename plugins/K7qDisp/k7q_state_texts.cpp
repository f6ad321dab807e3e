#include "k7q_state_texts.h"

#include <initializer_list>

#include "fw/hundredths_text.h"
#include "fw/messages.h"
#include "k7q_ids.h"
#include "plat/text.h"

namespace k7qdisp {
namespace {

// Raw values are 32-bit words: differences wrap as the machine's own arithmetic does.
int32_t Minus(int32_t v, int32_t n) { return int32_t(uint32_t(v) - uint32_t(n)); }

std::string Word(int32_t id) { return fw::LoadResStringA(id); }

// The value `first` + i shows string ids[i]; any other value, compared without sign, `other`.
std::string Pick(int32_t v, int32_t first, std::initializer_list<int32_t> ids, int32_t other = IDS_UNKNOWN) {
  const uint32_t i = uint32_t(v) - uint32_t(first);
  return Word(i < ids.size() ? ids.begin()[i] : other);
}

// The value i from 0 shows string firstId + i while i < count; any other value is unknown.
std::string Series(int32_t v, int32_t firstId, uint32_t count) {
  return Word(uint32_t(v) < count ? firstId + v : IDS_UNKNOWN);
}

// The standard relative display: the neutral point is stable, any other value its difference.
std::string Drift(int32_t v, int32_t neutral = 0x8000) {
  if (v == neutral) return Word(IDS_STABLE);
  return plat::text::FormatA("%+8d", Minus(v, neutral));
}

// A move between two states: stable at 0x8000, toward `rise` above it, `fall` below.
std::string Toward(int32_t v, int32_t rise, int32_t fall) {
  if (v == 0x8000) return Word(IDS_STABLE);
  return Word(v > 0x8000 ? rise : fall);
}

// A move of three steps around 0x8000: down, stable, up; any other value is unknown.
std::string Step(int32_t v, int32_t down, int32_t up) { return Pick(v, 0x7FFF, {down, IDS_STABLE, up}); }

// A fixed-point gain: (v - 0x8000) x scale / 32768 with its sign, five decimals below 10, four
// from 10 on unless `fiveDecimals`.
std::string GainText(int32_t v, uint32_t scale, bool fiveDecimals) {
  const bool up = v >= 0x8000;
  const uint64_t x = uint64_t(up ? uint32_t(v) - 0x8000u : 0x8000u - uint32_t(v)) * scale;
  const uint32_t whole = uint32_t(x / 32768);
  const uint64_t fraction = x % 32768;
  if (whole < 10 || fiveDecimals)
    return plat::text::FormatA(up ? "+%1u.%0.5u" : "-%1u.%0.5u", whole, uint32_t((fraction * 100000) >> 15));
  return plat::text::FormatA(up ? "+%1u.%0.4u" : "-%1u.%0.4u", whole, uint32_t((fraction * 10000) >> 15));
}

// A difference of turbo speeds around 0x8000, in thousandths; no stable word.
std::string TurboDifference(int32_t v) {
  if (v > 0x7FFF) {
    const uint32_t d = uint32_t(v) - 0x8000u;
    return plat::text::FormatA("+% 3u.%0.2u0", d / 100, d % 100);
  }
  const uint32_t d = 0x8000u - uint32_t(v);
  return plat::text::FormatA("-% 3u.%0.2u0", d / 100, d % 100);
}

// A count shown as a number, 0 meaning the standard setting.
std::string CountOrStandard(int32_t v, int32_t standard) {
  if (v == 0) return Word(standard);
  return plat::text::FormatA("%8u", uint32_t(v));
}

}  // namespace

std::string Gain32Text(int32_t v, int32_t) { return GainText(v, 32, false); }
std::string Gain16Text(int32_t v, int32_t) { return GainText(v, 16, false); }
std::string Gain2Text(int32_t v, int32_t) { return GainText(v, 2, true); }

std::string PushPullText(int32_t v, int32_t relative) {
  if (relative) return Toward(v, IDS_TO_PUSH_PULL, IDS_TO_OPEN_DRAIN);
  return Word(v == 0 ? IDS_OPEN_DRAIN : IDS_PUSH_PULL);
}

std::string PeakHoldText(int32_t v, int32_t relative) {
  if (relative) return Toward(v, IDS_TO_PEAK_HOLD, IDS_TO_OPEN_DRAIN);
  return Word(v == 0 ? IDS_OPEN_DRAIN : IDS_PEAK_HOLD);
}

std::string GearPositionText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  if (v < 0x7FFF) return Word(IDS_GEAR_DISABLED);
  if (v == 0x7FFF) return Word(IDS_REVERSE);
  if (v == 0x8000) return Word(IDS_NEUTRAL);
  return plat::text::FormatA("%8u", uint32_t(v) - 0x8000u);
}

std::string GearShiftText(int32_t v, int32_t relative) {
  if (relative) return Step(v, IDS_TO_SHIFT_DOWN, IDS_TO_SHIFT_UP);
  return Pick(v, 0x7FFF, {IDS_SHIFT_DOWN, IDS_SHIFT_OFF, IDS_SHIFT_UP});
}

std::string SensorKindText(int32_t v, int32_t relative) {
  if (relative) return Toward(v, IDS_TO_HALL, IDS_TO_INDUCTIVE);
  return Pick(v, 0, {IDS_INDUCTIVE, IDS_HALL});
}

std::string TurboSpeedText(int32_t v, int32_t relative) {
  if (relative) return TurboDifference(v);
  return plat::text::FormatA("% 4u.%0.2u0", uint32_t(v) / 100, uint32_t(v) % 100);
}

std::string TurboAccelerationText(int32_t v, int32_t) { return TurboDifference(v); }

std::string LoadStateText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return Pick(v, 0, {IDS_TICK_OVER, IDS_CUT_OFF, IDS_LOAD_NORMAL});
}

std::string EngineStateText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return Pick(v, 0, {IDS_ENGINE_STOP, IDS_ENGINE_START, IDS_ENGINE_RUNNING});
}

std::string LimiterStateText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return Pick(v, 0, {IDS_LIMITER_OFF, IDS_LIMITER_RUNNING, IDS_LIMITER_MOVING});
}

std::string LimiterActivityText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return Pick(v, 0, {IDS_LIMITER_RUNNING, IDS_LIMITER_MOVING});
}

std::string DrivingWheelText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return Word(v == 0 ? IDS_FRONT : IDS_REAR);
}

std::string LambdaStateText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return Pick(v, 0, {IDS_LAMBDA_HEAT, IDS_LAMBDA_WAIT, IDS_LAMBDA_LOOP, IDS_LAMBDA_DISABLED});
}

std::string SwitchStateText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return Pick(v, 0, {IDS_SWITCH_OVER, IDS_SWITCH_OFF, IDS_SWITCH_ON});
}

std::string ErrorStateText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return Pick(v, 0, {IDS_VALID, IDS_ERROR});
}

std::string SpeedErrorStateText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return Pick(v, 0x7FFF,
              {IDS_MODE_ACTIVE, IDS_VALID, IDS_ERROR_HARD, IDS_ERROR_ACCEL, IDS_ERROR_SPEED, IDS_ERROR_ACCEL_SPEED});
}

std::string TurboModeText(int32_t v, int32_t relative) {
  if (relative) return Step(v, IDS_TO_TURBO_PRESSURE, IDS_TO_TURBO_RPM);
  return Pick(v, 0, {IDS_TURBO_PRESSURE, IDS_TURBO_RPM});
}

std::string CutOffStateText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  if (v == 0) return Word(IDS_NEVER);
  if (v == 0x8000) return Word(IDS_ALWAYS);
  // Any other value shows its difference from 0x8000, as the relative display does.
  return Drift(v);
}

std::string InjectionStateText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return Series(v, IDS_INJECTION_STOP, 10);
}

std::string RegenerationStateText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return Pick(v, 0, {IDS_REGEN_OFF, IDS_REGEN_ACTIVE, IDS_REGEN_VIRTUAL});
}

std::string ResetStateText(int32_t v, int32_t relative) {
  if (relative) return Toward(v, IDS_TO_RESET, IDS_TO_LET);
  return Pick(v, 0, {IDS_LET, IDS_RESET});
}

std::string HeatingStateText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return Series(v, IDS_HEAT_ENDED, 8);
}

std::string RecirculationTimeText(int32_t v, int32_t relative) {
  if (relative) {
    if (v == 0x8000) return Word(IDS_STABLE);
    return fw::HundredthsDifferenceText(Minus(v, 0x8000));
  }
  if (v == 0) return Word(IDS_NEVER);
  if (v == 0xFFFF) return Word(IDS_ALWAYS);
  return fw::HundredthsText(uint32_t(v));
}

std::string SmokeCorrectionText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return Pick(v, 0, {IDS_SMOKE_NONE, IDS_SMOKE_RICH, IDS_SMOKE_SMOKE});
}

std::string ResetDifferenceText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return CountOrStandard(v, IDS_RESET_DIFF_STANDARD);
}

std::string AttenuationText(int32_t v, int32_t relative) {
  if (relative) return Drift(v);
  return CountOrStandard(v, IDS_ATTENUATION_STANDARD);
}

std::string CorrectionLimitText(int32_t v, int32_t relative) {
  if (relative) return Drift(v, 0x4000);
  if (v == 0) return Word(IDS_CORRECTION_STANDARD);
  // A ratio of 1 at 0x4000, in steps of 1/32768.
  const uint32_t w = uint32_t(v) + 0x4000u;
  return plat::text::FormatA("%1u.%0.6u", w / 32768, uint32_t((uint64_t(w % 32768) * 1000000) >> 15));
}

}  // namespace k7qdisp
