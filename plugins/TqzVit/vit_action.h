// The one edit action of the speed measurement plug-in (DEB, RST of ECH; FEM, ERR of SET): the
// scale inputs of a limit map chosen in a dialog. It has the framework's bits (RST clears 0x78)
// and never resets the machine; its transmission error box names the entry table on a line of
// its own.
#pragma once

#include "fw/check_state.h"

namespace tqzvit {

constexpr fw::ActionKind ScaleAction() {
  fw::ActionKind kind;
  kind.labelInErrorBox = true;
  return kind;
}

inline constexpr fw::ActionKind kScaleAction = ScaleAction();

}  // namespace tqzvit
