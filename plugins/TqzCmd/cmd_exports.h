// The plug-in's module state, shared by the verb and the formatter exports.
#pragma once

#include "plat/module.h"

namespace tqzcmd {

plat::ModuleState& ModuleState();

}  // namespace tqzcmd
