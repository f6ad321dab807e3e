// What the check found configured (the scales of the formatters depend on it) and the
// description text of each output.
#include <string>

#include "cmd_session.h"
#include "fw/check_state.h"
#include "fw/messages.h"

namespace tqzcmd {
namespace {

constexpr int32_t IDS_MODE_PUSH_PULL = 18250;
constexpr int32_t IDS_MODE_PEAK_HOLD = 18251;
constexpr int32_t IDS_MODE_STANDARD = 18252;
constexpr int32_t IDS_INVERTED = 18253;
constexpr int32_t IDS_TO_GROUND = 18254;
constexpr int32_t IDS_NOT_TO_GROUND = 18255;
constexpr int32_t IDS_UNKNOWN_CONFIGURATION = 20000;
constexpr int32_t IDS_NOT_USED = 20002;

std::string Text(int32_t id) { return fw::LoadResStringA(id); }

// What follows the number's text: its inversion and parameter, then the piloting mode line.
std::string NumberSuffix(uint32_t number, const CommandConfig& config) {
  const uint16_t mode = config[cfg::kMode];
  const std::string inversion = (mode & kModeInverted) ? Text(IDS_INVERTED) : "";
  const std::string parameter = std::to_string(config[cfg::kParameter]);
  std::string suffix;
  if (number > 10271) {
    suffix = inversion + " (" + parameter + " Pls)";
  } else if (number >= 8192) {
    suffix = inversion + " (" + parameter + " Hz)";
  } else if (number >= 4097) {
    suffix = inversion;
  } else if (number == 4096) {
    suffix = " (" + Text((mode & kModeInverted) ? IDS_TO_GROUND : IDS_NOT_TO_GROUND) + ")";
  }
  const int32_t modeText = (mode & kModePushPull)   ? IDS_MODE_PUSH_PULL
                           : (mode & kModePeakHold) ? IDS_MODE_PEAK_HOLD
                                                    : IDS_MODE_STANDARD;
  return suffix + "\n" + Text(modeText);
}

}  // namespace

void CCmdSession::UpdatePresenceFlags() {
  presence = PresenceFlags{};
  bool bank1 = false, bank2 = false;
  for (std::size_t i = 0; i < commandStates.size() && i < configs.size(); ++i) {
    if (commandStates[i] != fw::CHECK_OK) continue;
    const uint16_t number = NumberOf(configs[i]);
    switch (number) {
      case 10248: bank1 = true; break;
      case 10249: bank2 = true; break;
      case 10252: presence.throttle1Async = 1; break;
      case 10253: presence.throttle2Async = 1; break;
      case 10254: presence.motor1Async = 1; break;
      case 10255: presence.motor2Async = 1; break;
      case 8209:
      case 8210:
      case 8211:
      case 8212: presence.camshaftDelaying[number - 8209] = 1; break;
      default: break;
    }
  }
  presence.bothThrottleBanks = bank1 && bank2 ? 1 : 0;
}

std::string CCmdSession::DescriptionText(std::size_t i) const {
  if (commandStates[i] != fw::CHECK_OK || !HasConfigSize(configs[i])) return Text(IDS_UNKNOWN_CONFIGURATION) + "\n";
  const CommandConfig& config = configs[i];
  const uint32_t number = NumberOf(config);
  const std::size_t t = capabilities[i].twinIndex;
  const bool twinUsable = HasOutput(t) && commandStates[t] == fw::CHECK_OK;
  const uint32_t twinNumber = twinUsable ? NumberOf(configs[t]) : 0;
  const int32_t kind = CommandAttribute(ATTR_TWIN_KIND, number);
  const int32_t twinKind = twinUsable ? CommandAttribute(ATTR_TWIN_KIND, twinNumber) : 0;
  if (number != kNotUsedCommand && (!twinUsable || kind <= 1)) {
    const int32_t base = kind == 1 && twinUsable && twinKind >= 2 ? CommandAttribute(ATTR_TWIN_DESCRIPTION, twinNumber)
                                                                  : CommandAttribute(ATTR_DESCRIPTION, number);
    return Text(base) + NumberSuffix(number, config);
  }
  if (!twinUsable || twinKind != 1) return Text(IDS_NOT_USED) + "\n";
  return Text(kind < 2 ? CommandAttribute(ATTR_TWIN_DESCRIPTION, twinNumber) : CommandAttribute(ATTR_DESCRIPTION, number));
}

void CCmdSession::WriteDescription(std::size_t i) {
  if (!HasOutput(i) || i >= textNames.size()) return;
  const std::string name = textNames[i];
  if (name.empty()) return;
  WriteText(name, DescriptionText(i));
}

}  // namespace tqzcmd
