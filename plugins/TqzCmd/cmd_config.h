// The configuration datum of one output: 20 unsigned 16-bit words, and the bounds of its Peak and
// Hold values that the command descriptor gives.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tqzcmd {

using CommandConfig = std::vector<uint16_t>;

namespace cfg {
inline constexpr std::size_t kWords = 20;
inline constexpr std::array<uint16_t, 5> kSignature{4, 7, 9, 11, 13};  // words 1 to 5
inline constexpr std::size_t kNumber = 6;
inline constexpr std::size_t kMode = 7;
// Scale inputs: low word, then high word.
inline constexpr std::size_t kPilotVertical = 8;
inline constexpr std::size_t kPilotHorizontal = 10;
inline constexpr std::size_t kSecondVertical = 12;
inline constexpr std::size_t kSecondHorizontal = 14;
inline constexpr std::size_t kParameter = 16;
inline constexpr std::size_t kPeakHoldFirst = 17;
inline constexpr std::size_t kPeakHoldSecond = 18;  // bit 15 is a flag of its own
inline constexpr std::size_t kPeakHoldThird = 19;
}  // namespace cfg

// Bit 15 of word 18, the type of peak regulation and no part of the current: set, the peak ends
// when its current is reached.
inline constexpr uint32_t kPeakSwitchesFlag = 0x8000;

// Mode word bits.
inline constexpr uint16_t kModeInverted = 0x0001;
inline constexpr uint16_t kModePushPullChosen = 0x8000;
inline constexpr uint16_t kModePushPullImposed = 0x0800;
inline constexpr uint16_t kModePeakHoldChosen = 0x4000;
inline constexpr uint16_t kModePeakHoldImposed = 0x0400;
inline constexpr uint16_t kModePushPull = kModePushPullChosen | kModePushPullImposed;
inline constexpr uint16_t kModePeakHold = kModePeakHoldChosen | kModePeakHoldImposed;

// Command descriptor words 4 to 9.
struct PeakHoldBounds {
  uint32_t firstHighest = 0;  // word 17
  uint32_t firstLowest = 0;
  uint32_t secondHighest = 0;  // low 15 bits of word 18
  uint32_t thirdHighest = 0;   // word 19
  uint32_t lowest = 0;         // low 15 bits of word 18, and word 19
  uint32_t step = 0;           // words 18 (low 15 bits) and 19 are multiples of it; 0: no step rule
};

// A Peak and Hold current brought within [lowest, highest] on a multiple of `step`: the bounds
// move inwards to the nearest multiples (the lower one up, the upper one down), so that the
// result is one the check accepts. A step of 0 is no step rule; when no multiple lies within the
// bounds, the plain bounds hold.
inline uint32_t ClampCurrentToStep(uint32_t value, uint32_t lowest, uint32_t highest, uint32_t step) {
  if (step != 0) {
    const uint64_t low = (uint64_t(lowest) / step + (lowest % step != 0)) * step;
    const uint64_t high = uint64_t(highest) / step * step;
    if (low <= high) {
      const uint64_t v = value < low ? low : value > high ? high : value;
      return uint32_t(v / step * step);
    }
  }
  return value > highest ? highest : value < lowest ? lowest : value;
}

// The configuration's command number; 1 for a configuration too short to hold one.
inline uint16_t NumberOf(const CommandConfig& config) {
  return config.size() > cfg::kNumber ? config[cfg::kNumber] : uint16_t(1);
}

// The scale inputs at the given low words set to no variable: low word 0, high word 0xFFFF.
inline void ClearScaleInputs(CommandConfig& config, std::initializer_list<std::size_t> lowWords) {
  for (std::size_t w : lowWords) {
    config[w] = 0;
    config[w + 1] = 0xFFFF;
  }
}
inline void ClearAllScaleInputs(CommandConfig& config) {
  ClearScaleInputs(config, {cfg::kPilotVertical, cfg::kPilotHorizontal, cfg::kSecondVertical, cfg::kSecondHorizontal});
}

// A configuration of the one known layout: 20 words, word 0 the byte size.
inline bool HasConfigSize(const CommandConfig& config) {
  return config.size() == cfg::kWords && config[0] / 2 == cfg::kWords;
}

}  // namespace tqzcmd
