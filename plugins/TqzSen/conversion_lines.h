// What the number of lines of an input's conversion map must be: one line, unless the input keeps
// its error strategy in the map's lines or reads its speed conversion by a lines scale variable.
#pragma once

#include <cstdint>

namespace tqzsen {

struct ConversionLineContext {
  uint32_t lines = 0;          // word 1 of the map
  int32_t allowedKinds = 0;    // of the input
  int32_t inputFlags = 0;
  bool inputsValid = false;    // the inputs configuration passed its check
  uint32_t channelKind = 0;    // of the input's chosen channel (asked only when it counts)
  int32_t scaleVariable = -1;  // the lines scale variable when it exists in the right list
};

struct ConversionLineVerdict {
  int32_t message = 0;          // the finding's string id, 0 for none
  bool usesScaleVariable = false;  // the map's vertical input is the lines scale variable
};

// Whether the lines scale variable and the channel kind are needed for the verdict at all.
bool NeedsScaleContext(int32_t allowedKinds, int32_t inputFlags, bool inputsValid);

ConversionLineVerdict JudgeConversionLines(const ConversionLineContext& c);

}  // namespace tqzsen
