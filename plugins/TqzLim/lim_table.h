// The engine RPM limiter table of the document: nine 16-bit words. Another plug-in reads the same
// table (it shows whether the launch limiter is on), so the layout is fixed.
#pragma once

#include <cstddef>

namespace tqzlim {

inline constexpr std::size_t kLimTableWords = 9;

enum LimWord : std::size_t {
  kWordSize = 0,             // byte size: 18
  kWordLaunchPermission = 1, // 0 off, 1 on; 2 and above are no known type
  kWordRpmBand = 2,          // the limiter acts within this many rpm around its target
  kWordRaceLimit = 3,
  kWordLaunchLimit = 4,
  kWordMinimumTime = 5,      // milliseconds
  kWordRpmDecay = 6,
  kWordReinitLimit = 7,
  kWordReinitWait = 8,       // milliseconds
};

}  // namespace tqzlim
