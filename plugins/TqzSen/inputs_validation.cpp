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

constexpr uint16_t OPT_FORCED_ANALOG = 0x80;

constexpr int32_t kCodePwm = 0xA00;
constexpr int32_t kCodeSent = 0xB00;
constexpr int32_t kPwmSentPairs = 4;
constexpr int32_t kSentPerPwm = 3;  // SENT pins 4k to 4k + 2 share PWMk's
constexpr int32_t kCodeNotConnected = 0xFFFF;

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
  for (int32_t k = 0; k < kPwmSentPairs; ++k) {
    const int32_t pwm = kCodePwm + k, firstSent = kCodeSent + 4 * k, lastSent = firstSent + kSentPerPwm - 1;
    const bool isPwm = code == pwm, isSent = code >= firstSent && code <= lastSent;
    if (!isPwm && !isSent) continue;
    for (int32_t j = 0; j < inputCount; ++j) {
      const int32_t other = Word(j, kRecChannelCode);
      if (isPwm ? other >= firstSent && other <= lastSent : other == pwm) return STATE_PWM_SENT_FIRST + k;
    }
    return 0;
  }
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
    const uint16_t o = Word(i, kRecOptions);
    const int32_t code = Word(i, kRecChannelCode);
    const int32_t scale = IdAt(i, kRecScaleLow);
    const bool scaleSet = Word(i, kRecScaleLow) != 0;
    const bool forcible = (flags & INPUT_MAY_BE_FORCED) && (kind & KIND_RESISTIVE_OR_ANALOG) == KIND_RESISTIVE_OR_ANALOG;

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
        } else if (!forcible && (o & OPT_FORCED_ANALOG)) {
          return STATE_NOT_FORCIBLE;
        }
      }

      if (!(kind & CHAN_NOT_CONNECTED)) {
        connected.push_back(input.measurementId);
        if ((flags & 3) == 0) {
          if (o & OPT_REPLACEMENT) return STATE_REPLACEMENT_REFUSED;
        } else if ((o & OPT_REPLACEMENT) && Word(i, kRecReplacementLow) != 0) {
          const int32_t replacement = IdAt(i, kRecReplacementLow);
          if (!replacementCandidates.Contains(replacement)) return STATE_REPLACEMENT_VARIABLE;
          if (Has(replacementVariables, replacement)) return STATE_REPLACEMENT_USED;
          replacementVariables.push_back(replacement);
          if ((o & OPT_ACTIVATION) && Word(i, kRecActivationLow) != 0 &&
              !triggerCandidates.Contains(IdAt(i, kRecActivationLow)))
            return STATE_ACTIVATION_VARIABLE;
        }
        if ((kind & KIND_PHYSICAL) && (flags & INPUT_LINES_SCALE) && scaleSet && !linesScaleCandidates.Contains(scale))
          return STATE_LINES_SCALE;
      }
      return code == kCodeNotConnected ? STATE_NOT_CONNECTED : STATE_CONNECTED;
    };

    const uint16_t state = judge();
    inputStates[std::size_t(i)] = state;
    if (!IsValidState(state)) valid = false;
  }
  return valid;
}

}  // namespace tqzsen
