// The one edit action of the complementary commands plug-in (DEB, RST, FEM, ERR of SET): the
// scale inputs of a command's pilot map chosen in a dialog. It has the framework's bits and never
// resets the machine.
#pragma once

#include "fw/check_state.h"

namespace tqzcmp {

inline constexpr fw::ActionKind kScaleAction{};

}  // namespace tqzcmp
