// The verdict of each input of the inputs dialog, judged on the dialog's own copy of the inputs
// configuration table with the dialog's candidate sets in place of host look-ups: one look at the
// inputs in table order, each taking only what the earlier inputs left free.
#include <algorithm>

#include "inputs_dialog.h"
#include "inputs_layout.h"
#include "sen_session.h"

namespace tqzsen {
namespace {

// Channel kinds the rules group.
constexpr uint32_t KIND_SENT = 0x0400;

bool Has(const std::vector<int32_t>& set, int32_t value) { return std::find(set.begin(), set.end(), value) != set.end(); }

}  // namespace

bool CZelCalSenDialog::IsMainMeasureAutomatic() const {
  for (int32_t i = 0; i < inputCount; ++i) {
    if (!(uint32_t(Input(i).inputFlags) & INPUT_MAIN_MEASURE)) continue;
    return (KindOf(i) & CHAN_AUTOMATIC) != 0;
  }
  return false;
}

int32_t CZelCalSenDialog::FindPwmSentConflict(int32_t code) const {
  const int32_t pair = PinPairOf(code);
  if (pair < 0) return 0;
  for (int32_t j = 0; j < inputCount; ++j)
    if (SharePins(code, Word(j, kConfigChannelCode))) return STATE_PWM_SENT_FIRST + pair;
  return 0;
}

bool CZelCalSenDialog::ValidateInputs() {
  std::vector<int32_t> connected, measurementChannels, speedChannels, commVariables, replacementVariables;
  const bool mainAutomatic = IsMainMeasureAutomatic();
  inputStates.assign(std::size_t(std::max(inputCount, 0)), STATE_CONNECTED);
  bool valid = true;
  for (int32_t i = 0; i < inputCount; ++i) {
    const SenInput& input = Input(i);
    const uint32_t flags = uint32_t(input.inputFlags);
    const int32_t channel = ChannelOf(i);
    const uint32_t kind = KindOf(i);
    const uint16_t o = Word(i, kConfigOptions);
    const int32_t code = Word(i, kConfigChannelCode);
    const int32_t scale = IdAt(i, kConfigScaleLow);
    const bool scaleSet = Word(i, kConfigScaleLow) != 0;
    const bool forcible = MayBeForced(kind, input.inputFlags);

    auto judge = [&]() -> uint16_t {
      if (channel < 0) return STATE_UNKNOWN_CHANNEL;
      if (!(kind & uint32_t(input.allowedKinds))) return STATE_KIND_NOT_ALLOWED;
      if ((kind & KIND_CONNECTABLE) && input.mainMeasureId != -1 && !Has(connected, input.mainMeasureId))
        return STATE_MAIN_MISSING;
      if ((kind & KIND_CONNECTABLE) && (flags & INPUT_FOLLOWS_MAIN) && !mainAutomatic) return STATE_FOLLOWER_MANUAL;
      if ((kind & CHAN_NOT_CONNECTED) && (flags & INPUT_FOLLOWS_MAIN) && mainAutomatic) return STATE_FOLLOWER_MISSING;

      if (kind & CHAN_CALCULATION) {
        if (!scaleSet || !calculationCandidates.Contains(scale)) return STATE_CALCULATION_VARIABLE;
      } else if (kind & CHAN_COMMUNICATION) {
        if (!scaleSet || !communicationCandidates.Contains(scale)) return STATE_COMMUNICATION_VARIABLE;
        if (Has(commVariables, scale)) return STATE_COMMUNICATION_USED;
        commVariables.push_back(scale);
      } else if (kind & KIND_SPEED) {
        if (Has(speedChannels, channel)) return STATE_SPEED_USED;
        speedChannels.push_back(channel);
        const uint16_t type = o & OPT_SENSOR_TYPE;
        if ((type != 0x40 && type != 0x80) || !(kind & o & OPT_SENSOR_TYPE)) return STATE_SENSOR_TYPE;
        const int32_t teeth = o >> 8;
        if (teeth == 0 || teeth > session->maxTeeth) return STATE_TEETH;
      } else if (!(kind & (CHAN_NOT_CONNECTED | CHAN_AUTOMATIC))) {
        if (Has(measurementChannels, channel)) return STATE_CHANNEL_USED;
        measurementChannels.push_back(channel);
        if (kind & (KIND_PWM | KIND_SENT)) {
          if (const int32_t conflict = FindPwmSentConflict(code)) return uint16_t(conflict);
        }
        if (kind & KIND_PWM) {
          const uint16_t type = o & OPT_SENSOR_TYPE, edges = o & OPT_EDGES;
          if (type == 0 || type == OPT_SENSOR_TYPE || edges == 0 || edges == OPT_EDGES) return STATE_PWM_OPTIONS;
        } else if (!forcible && (o & OPT_INDUCTIVE)) {
          return STATE_NOT_FORCIBLE;
        }
      }

      if (!(kind & CHAN_NOT_CONNECTED)) {
        connected.push_back(input.measurementId);
        if ((flags & 3) == 0) {
          if (o & OPT_REPLACEMENT) return STATE_REPLACEMENT_REFUSED;
        } else if ((o & OPT_REPLACEMENT) && Word(i, kConfigReplacementLow) != 0) {
          const int32_t replacement = IdAt(i, kConfigReplacementLow);
          if (!replacementCandidates.Contains(replacement)) return STATE_REPLACEMENT_VARIABLE;
          if (Has(replacementVariables, replacement)) return STATE_REPLACEMENT_USED;
          replacementVariables.push_back(replacement);
          if ((o & OPT_ACTIVATION) && Word(i, kConfigActivationLow) != 0 &&
              !triggerCandidates.Contains(IdAt(i, kConfigActivationLow)))
            return STATE_ACTIVATION_VARIABLE;
        }
        if ((kind & KIND_PHYSICAL) && (flags & INPUT_LINES_SCALE) && scaleSet && !linesScaleCandidates.Contains(scale))
          return STATE_LINES_SCALE;
      }
      return code == kNotConnectedCode ? STATE_NOT_CONNECTED : STATE_CONNECTED;
    };

    const uint16_t state = judge();
    inputStates[std::size_t(i)] = state;
    if (!IsValidState(state)) valid = false;
  }
  return valid;
}

}  // namespace tqzsen
