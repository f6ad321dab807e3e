// The one edit action of the driving wheels plug-in (DEB, RST, FEM, ERR of SET): the wheel mask
// edited in its dialog. It has the framework's bits (RST clears 0x78) and never resets the
// machine; its transmission error box names the mask on a line of its own.
#pragma once

#include "fw/check_state.h"

namespace tqzwhl {

constexpr fw::ActionKind WheelAction() {
  fw::ActionKind kind;
  kind.labelInErrorBox = true;
  return kind;
}

inline constexpr fw::ActionKind kWheelAction = WheelAction();

}  // namespace tqzwhl
