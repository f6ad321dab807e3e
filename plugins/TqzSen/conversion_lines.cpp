#include "conversion_lines.h"

#include "inputs_layout.h"
#include "sen_messages.h"

namespace tqzsen {

bool NeedsScaleContext(int32_t allowedKinds, int32_t inputFlags, bool inputsValid) {
  return (uint32_t(allowedKinds) & KIND_SPEED) && (uint32_t(inputFlags) & INPUT_LINES_SCALE) && inputsValid;
}

ConversionLineVerdict JudgeConversionLines(const ConversionLineContext& c) {
  const bool severalLines = c.lines > 1;
  if (!(uint32_t(c.allowedKinds) & KIND_SPEED)) {
    const bool linesAllowed = uint32_t(c.inputFlags) & INPUT_SEVERAL_LINES;
    return {severalLines && !linesAllowed ? IDS_MAP_LINES_STRATEGY : 0, false};
  }
  if (!(uint32_t(c.inputFlags) & INPUT_LINES_SCALE)) return {severalLines ? IDS_MAP_LINES_SPEED : 0, false};
  // The lines scale variable is judged against a configuration that passed its check only.
  if (!c.inputsValid) return {0, false};
  if (c.channelKind & KIND_NOT_PHYSICAL) return {severalLines ? IDS_MAP_LINES_SPEED : 0, false};
  if (c.scaleVariable != -1) return {c.lines < 2 ? IDS_MAP_ONE_LINE_SCALE : 0, true};
  return {severalLines ? IDS_MAP_LINES_NO_SCALE : 0, false};
}

}  // namespace tqzsen
