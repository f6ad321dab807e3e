// The C++ source that gives a module its resources: constant tables, and the exported function
// that builds the module from them once.
#pragma once

#include <string>

#include "script.h"

namespace tqzrc {

std::string EmitModuleSource(const Script& script, const std::string& moduleName);

}  // namespace tqzrc
