#include "cmd_command_rules.h"

#include <algorithm>

#include "cmd_ids.h"
#include "fw/item_mask.h"

namespace tqzcmd {
namespace {

// Second maps that are PID maps: their inputs are named after the derivative and integral maps.
constexpr uint32_t kSecondIsPid = 0x30F0000;

constexpr uint16_t kPeakHoldValueBits = 0x7FFF;

// Attribute 0 bits: the piloting mode a number needs.
constexpr uint32_t kNeedsPushPull = 0x0800;
constexpr uint32_t kNeedsPeakHold = 0x0400;

int32_t IdAt(const CommandConfig& c, std::size_t low) {
  return int32_t((uint32_t(c[low + 1]) << 16) | c[low]);
}

// A scale input set in the configuration (low word non-zero) that names no datum.
bool UnknownInput(const CommandConfig& c, std::size_t low, const IdResolves& resolves) {
  return c[low] != 0 && !resolves(IdAt(c, low));
}

bool PeakHoldValuesFit(const CommandConfig& c, const PeakHoldBounds& b) {
  const uint32_t first = c[cfg::kPeakHoldFirst];
  // The second value is compared on 16 bits, without its flag bit.
  const uint16_t second = c[cfg::kPeakHoldSecond] & kPeakHoldValueBits;
  const uint32_t third = c[cfg::kPeakHoldThird];
  if (first > b.firstHighest || first < b.firstLowest) return false;
  if (second > uint16_t(b.secondHighest) || second < uint16_t(b.lowest)) return false;
  if (third > b.thirdHighest || third < b.lowest) return false;
  // A step of 0 is no step rule.
  if (b.step != 0 && (second % b.step != 0 || third % b.step != 0)) return false;
  return true;
}

// The first twin rule broken by this output (number a, parameter pa) and its twin.
bool TwinCannotWork(uint16_t a, uint16_t pa, const TwinView& twin, const CommandLimits& limits) {
  auto kind = [&](uint32_t x) { return CommandAttribute(ATTR_TWIN_KIND, x, limits); };
  auto partner = [&](uint32_t x) { return uint32_t(CommandAttribute(ATTR_PARTNER, x, limits)); };
  const uint32_t b = twin.number;
  const bool parametersDiffer = pa != twin.parameter;
  if (kind(a) == 1 && kind(partner(a)) == 2 && b != kNotUsedCommand && partner(a) != b) return true;
  if (kind(a) == 1 && kind(partner(a)) == 3 && partner(a) != b) return true;
  if (kind(b) == 1 && kind(partner(b)) == 2 && a != kNotUsedCommand && partner(b) != a) return true;
  if (kind(b) == 1 && kind(partner(b)) == 3 && partner(b) != a) return true;
  if (kind(a) >= 2 && (partner(a) != b || parametersDiffer)) return true;
  if (kind(b) >= 2 && (partner(b) != a || parametersDiffer)) return true;
  return false;
}

}  // namespace

CommandFindings EvaluateCommand(const CommandConfig& c, const CommandCapability& cap,
                                const CommandLimits& limits, const PeakHoldBounds& bounds,
                                const std::optional<TwinView>& twin, const IdResolves& resolves) {
  CommandFindings f;
  auto& found = f.messages;
  if (!HasConfigSize(c)) {
    found.push_back(IDS_CONFIG_NOT_KNOWN);
    f.unknownFormat = true;
    return f;
  }
  if (!std::equal(cfg::kSignature.begin(), cfg::kSignature.end(), c.begin() + 1))
    found.push_back(IDS_STRUCTURE_UNKNOWN);

  const uint16_t number = c[cfg::kNumber];
  if (!IsAllowedNumber(cap, number)) {
    found.push_back(IDS_NUMBER_NOT_ALLOWED);
    return f;
  }

  const uint32_t maps = uint32_t(CommandAttribute(ATTR_MAP_BITS, number, limits));
  if (maps & kMapBitsPilotInputs) {
    if (UnknownInput(c, cfg::kPilotVertical, resolves)) found.push_back(IDS_VERTICAL_INPUT_UNKNOWN);
    if (UnknownInput(c, cfg::kPilotHorizontal, resolves)) found.push_back(IDS_HORIZONTAL_INPUT_UNKNOWN);
  }
  if (maps & kMapBitsSecondInputs) {
    const bool pid = (maps & kSecondIsPid) != 0;
    if (UnknownInput(c, cfg::kSecondVertical, resolves))
      found.push_back(pid ? IDS_PID_DIFFERENTIAL_INPUT_UNKNOWN : IDS_VERTICAL_INPUT_UNKNOWN);
    if (UnknownInput(c, cfg::kSecondHorizontal, resolves))
      found.push_back(pid ? IDS_PID_INTEGRAL_INPUT_UNKNOWN : IDS_HORIZONTAL_INPUT_UNKNOWN);
  }

  const uint32_t parameter = c[cfg::kParameter];
  if (parameter < uint32_t(CommandAttribute(ATTR_PARAMETER_LOW, number, limits)) ||
      parameter > uint32_t(CommandAttribute(ATTR_PARAMETER_HIGH, number, limits)))
    found.push_back(IDS_PARAMETER_OUT_OF_LIMITS);

  const uint16_t mode = c[cfg::kMode] & ~kModeInverted;
  const uint32_t offered = cap.modeMask & 0xFFFF;
  if (mode & ~offered) {
    found.push_back(IDS_MODE_UNKNOWN);
    return f;
  }
  if (fw::CountSetBits16(mode) > 1) {
    found.push_back(IDS_MODES_TOGETHER);
    return f;
  }
  const uint32_t rules = uint32_t(CommandAttribute(ATTR_MODE_RULES, number, limits));
  if (((rules & kNeedsPushPull) && !(mode & kModePushPull)) ||
      ((rules & kNeedsPeakHold) && !(mode & kModePeakHold)))
    found.push_back(IDS_MODE_DOES_NOT_FIT);
  // A mode the output imposes must be the one set.
  if (((offered & kModePushPullImposed) && !(mode & kModePushPullImposed)) ||
      ((offered & kModePeakHoldImposed) && !(mode & kModePeakHoldImposed))) {
    found.push_back(IDS_MODE_UNKNOWN);
    return f;
  }
  if ((mode & kModePeakHold) && !PeakHoldValuesFit(c, bounds)) {
    found.push_back(IDS_PEAK_HOLD_ERROR);
    return f;
  }

  if (found.empty() && twin && TwinCannotWork(number, c[cfg::kParameter], *twin, limits))
    found.push_back(IDS_TWIN_CANNOT_WORK);
  return f;
}

}  // namespace tqzcmd
