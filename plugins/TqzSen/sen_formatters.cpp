// What the host shows for raw values of the inputs' data: the raw input value (plain, a fixed
// point ratio on a duty-cycle PWM channel, or the host's text of a calculation variable), the
// measurements and conversion map cells (ON/OFF states when the map is a hysteresis map).
// Host calls made here never show a box: a failed read falls back to the plain number, or to
// eight blanks when nothing can be said.
#include "fw/messages.h"
#include "fw/plugin_app.h"
#include "inputs_layout.h"
#include "sen_session.h"
#include "value_text.h"

namespace tqzsen {
namespace {

constexpr uint16_t OPT_DUTY_CYCLE = 0x80;

bool IsHysteresis(const SenInput& input) {
  return input.conversionMap.size() > 3 && (input.conversionMap[3] & kHysteresisMap);
}

std::string StateText(uint16_t raw, bool relative, bool strict) {
  return fw::LoadResStringA(HysteresisStateId(raw, relative, strict));
}

}  // namespace

std::optional<std::string> CSenSession::ScaleInputOfCell(int32_t datumId, bool mustExist) {
  std::string map;
  int32_t kind = -1;
  if (!GetDataNameById(datumId, map)) return std::nullopt;
  if (mustExist && !DataExists(map)) return std::nullopt;
  if (!ReadDataKind(map, kind) || kind != kKindMap) return std::nullopt;
  int32_t high = 0, low = 0;
  if (!ReadMapCellPosition(map, high, low)) return std::nullopt;
  const bool vertical = high == -1 && low != -1;
  const bool horizontal = high != -1 && low == -1;
  if (!vertical && !horizontal) return std::nullopt;
  int32_t editing = 0;
  const bool edited = ReadMapEditState(map, editing) && editing != 0;
  int32_t id = -1;
  bool read = false;
  if (edited) {
    read = vertical ? GetEditVerticalInput(map, id) : GetEditHorizontalInput(map, id);
  } else {
    read = vertical ? GetMapVerticalInput(map, id) : GetMapHorizontalInput(map, id);
  }
  std::string input;
  if (!read || !GetDataNameById(id, input)) return std::nullopt;
  return input;
}

std::string CSenSession::FormatRawInput(int32_t datumId, uint16_t raw, int32_t relative) {
  int32_t i = InputOfValueDatum(datumId);
  if (i < 0) i = InputOfConversionMapId(datumId);
  if (i < 0) {
    if (const auto scale = ScaleInputOfCell(datumId, false)) {
      for (std::size_t k = 0; k < inputs.size() && i < 0; ++k)
        if (!inputs[k].valueDatumName.empty() && inputs[k].valueDatumName == *scale) i = int32_t(k);
    }
  }
  if (i < 0 || std::size_t(i) >= inputs.size()) return fw::kBlankValue;
  const auto record = ConfigRecord(std::size_t(i));
  if (checkState >= fw::CHECK_ERRORS && !channels.empty() && record) {
    const uint32_t kind = ChannelKind(ChannelOfCode((*record)[kConfigChannelCode]));
    const uint32_t allowed = kind & uint32_t(inputs[std::size_t(i)].allowedKinds);
    if (allowed && (kind & CHAN_CALCULATION)) {
      std::string variable, text;
      if (GetDataNameById(IdOfWords((*record)[kConfigScaleLow], (*record)[kConfigScaleHigh]), variable) &&
          ReadValueTextA(variable, 0, 0, raw, text, relative == 1))
        return text;
    } else if (allowed && (kind & KIND_PWM) && ((*record)[kConfigOptions] & OPT_DUTY_CYCLE)) {
      return FixedPointText(raw, relative != 0);
    }
  }
  return PlainText(raw, relative != 0);
}

std::string CSenSession::FormatMeasurement(int32_t datumId, uint16_t raw, int32_t relative, bool speed) {
  int32_t i = InputOfMeasurementId(datumId);
  const bool mapCase = i < 0;
  if (mapCase) {
    if (const auto scale = ScaleInputOfCell(datumId, true)) i = InputOfMeasurement(*scale);
  }
  if (i < 0 || std::size_t(i) >= inputs.size()) return fw::kBlankValue;
  const SenInput& input = inputs[std::size_t(i)];
  if (input.convState != fw::CHECK_OK || !IsHysteresis(input)) return speed ? UnsignedText(raw) : SignedText(raw);
  return StateText(raw, relative != 0, mapCase);
}

std::string CSenSession::FormatMapCell(int32_t datumId, uint16_t raw, int32_t relative, bool speed) {
  const int32_t i = InputOfConversionMapId(datumId);
  if (i < 0 || inputs[std::size_t(i)].convState < fw::CHECK_ERRORS) return fw::kBlankValue;
  const SenInput& input = inputs[std::size_t(i)];
  if (!IsHysteresis(input)) return speed ? UnsignedText(raw) : SignedText(raw);
  return StateText(raw, relative != 0, true);
}

}  // namespace tqzsen
