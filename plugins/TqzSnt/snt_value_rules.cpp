#include "snt_value_rules.h"

#include <bit>

#include "plat/text.h"
#include "snt_ids.h"
#include "snt_sensor_rules.h"

namespace tqzsnt {
namespace {

constexpr int32_t kKelvin = 273;

// What an auxiliary measurement shows of the kind it reads, and its range.
struct AuxiliaryRange {
  uint32_t kind;
  int32_t textId;
  int32_t min;
  int32_t max;
};
constexpr AuxiliaryRange kAuxiliaryRanges[] = {
    {kKindLinearPosition, IDS_FIRST_KIND + 10, -32768, 32767},
    {kKindAngularPosition, IDS_FIRST_KIND + 18, -32768, 32767},
    {kKindRatio, IDS_FIRST_KIND + 19, 0, 32767},
    {kKindAbsolutePressure, IDS_FIRST_KIND + 11, 0, 32767},
    {kKindDifferentialPressure, IDS_FIRST_KIND + 13, -32768, 32767},
    {kKindHighTemperature, IDS_FIRST_KIND + 16, 0, 32767},
    {kKindStandardTemperature, IDS_FIRST_KIND + 15, 0, 32767},
};

int32_t StandardTemperatureStart(uint16_t y, uint16_t bits, bool first) {
  if (bits == 8) return y + 220;
  if (bits == 10) return (y + 880) / 4;
  if (bits == 12) return (y + 1600) / 8;
  return first ? 0 : 1273;
}

std::u16string WithPoint(std::u16string text, std::size_t before) {
  if (text.size() >= before) text.insert(before, u".");
  return text;
}

}  // namespace

MapValueSetup MapValueSetupFor(uint32_t kindMask, uint32_t originalKindMask, uint16_t bits, uint16_t y1, uint16_t y2) {
  MapValueSetup setup;
  if (IsAuxiliary(originalKindMask)) {
    setup.noteId = IDS_MAP_NOTE_AUXILIARY;
    setup.labelId = IDS_MAP_LABEL_AUXILIARY;
    setup.kindTextId = kKindTextEmpty;
    for (const AuxiliaryRange& r : kAuxiliaryRanges) {
      if (r.kind != kindMask) continue;
      setup.kindTextId = r.textId;
      setup.min = r.min;
      setup.max = r.max;
    }
    return setup;
  }
  const auto set = [&](int32_t min, int32_t max, int32_t label, int32_t note) {
    setup.min = min;
    setup.max = max;
    setup.labelId = label;
    setup.noteId = note;
    setup.kindTextId = IDS_FIRST_KIND + std::countr_zero(kindMask);
  };
  switch (kindMask) {
    case kKindLinearPosition:
      set(-32768, 32767, IDS_MAP_LABEL_POSITION, IDS_MAP_NOTE_POSITION);
      break;
    case kKindAbsolutePressure:
    case kKindHighPressure:
    case kKindAtmosphericPressure:
      set(0, 65535, IDS_MAP_LABEL_PRESSURE, IDS_MAP_NOTE_PRESSURE);
      break;
    case kKindDifferentialPressure:
      set(-32768, 32767, IDS_MAP_LABEL_PRESSURE, IDS_MAP_NOTE_PRESSURE);
      break;
    case kKindStandardTemperature:
      set(0, 65535, IDS_MAP_LABEL_TEMPERATURE, IDS_MAP_NOTE_TEMPERATURE);
      setup.value1 = StandardTemperatureStart(y1, bits, true);
      setup.value2 = StandardTemperatureStart(y2, bits, false);
      break;
    case kKindHighTemperature:
      set(0, 65535, IDS_MAP_LABEL_TEMPERATURE, IDS_MAP_NOTE_TEMPERATURE);
      setup.value1 = (y1 + 600) / 3;
      setup.value2 = (y2 + 600) / 3;
      break;
    case kKindAirFlow:
      set(-65535, 65535, IDS_MAP_LABEL_AIR_FLOW, IDS_MAP_NOTE_AIR_FLOW);
      break;
    case kKindAngularPosition:
      set(-32768, 32767, IDS_MAP_LABEL_ANGLE, IDS_MAP_NOTE_ANGLE);
      break;
    case kKindRatio:
      set(0, 32768, IDS_MAP_LABEL_RATIO, IDS_MAP_NOTE_RATIO);
      setup.value1 = (int32_t(y1) - 444) * 32768 / 3200;
      setup.value2 = (int32_t(y2) - 444) * 32768 / 3200;
      break;
    default:
      break;
  }
  return setup;
}

std::u16string SensorValueLabel(const std::u16string& text, uint16_t y) {
  return text + plat::text::FormatW("%u (0x%X)", unsigned(y), unsigned(y));
}

std::optional<std::u16string> MapValueText(uint32_t kindMask, uint32_t originalKindMask, int32_t value) {
  using plat::text::FormatW;
  const bool temperature = kindMask == kKindStandardTemperature || kindMask == kKindHighTemperature;
  if (IsAuxiliary(originalKindMask)) return FormatW("%d", int(temperature ? value - kKelvin : value));
  const auto u = [](int32_t v) { return unsigned(v); };
  switch (kindMask) {
    case kKindLinearPosition:
    case kKindAirFlow:
      return FormatW("%d", int(value));
    case kKindAbsolutePressure:
    case kKindAtmosphericPressure:
      return FormatW("% 4u.%0.3u", u(value / 1000), u(value % 1000));
    case kKindHighPressure:
      return FormatW("% 6u.%0.1u", u(value / 10), u(value % 10));
    case kKindDifferentialPressure:
      return WithPoint(FormatW("%+7.4d", int(value)), 4);
    case kKindStandardTemperature:
    case kKindHighTemperature:
      return FormatW("%+8d", int(value - kKelvin));
    case kKindAngularPosition:
      return WithPoint(FormatW("%+7.2d", int(value)), 6);
    case kKindRatio:
      return FormatW("%1u.%0.6u", u(value / 32768), u(((value & 0x7FFF) * 1000000LL) / 32768));
    default:
      return std::nullopt;
  }
}

SpinSteps MapSpinSteps(uint32_t originalKindMask) {
  if (originalKindMask == kKindRatio) return {{4096, 256, 16, 1}};
  return kDecimalSteps;
}

}  // namespace tqzsnt
