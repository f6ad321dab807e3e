#include "cmp_state_text.h"

#include "cmp_ids.h"

namespace tqzcmp {

int32_t StateTextId(int32_t raw, int32_t relative, const ActionWords& words) {
  if (relative != 0) {
    if (raw == 0x8000) return IDS_STABLE;
    return raw < 0x8000 ? IDS_TO_LET : words.riseText;
  }
  if (raw == 0) return IDS_LET;
  if (raw == 1) return words.stateText;
  return IDS_ERROR;
}

}  // namespace tqzcmp
