// The texts of the three time formatters: a raw value in hundredths of a second, or a difference
// of two raw values coded around 0x8000, as eight characters; two raw values get a word instead.
#pragma once

#include <cstdint>
#include <string>

namespace tqzvit {

// Which raw values a formatter shows as a word.
struct TimeWords {
  bool zeroDisabled;  // raw 0: the "DISABLED" word
  bool maxNever;      // raw 0xFFFF: the "NEVER" word
};
inline constexpr TimeWords kSpeedErrorTime{false, true};  // TIMVITERR
inline constexpr TimeWords kModeErrorTime{true, false};   // TIMMODERR
inline constexpr TimeWords kSpeedTimeout{true, true};     // TIMVITOUT

// The text of `raw` (its low 16 bits); `never` and `disabled` are the words of the current
// resource language.
std::string TimeText(int32_t raw, int32_t relative, const TimeWords& words, const std::string& never,
                     const std::string& disabled);

}  // namespace tqzvit
