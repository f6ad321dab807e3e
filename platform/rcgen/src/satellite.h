// A satellite library must answer every string, dialog and control id its plug-in asks for, and
// hold nothing the plug-in would never ask for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script.h"

namespace tqzrc {

// One "file:line: message" per difference; empty when the satellite matches. `sameStrings` are
// strings that are data rather than texts and must not be translated.
std::vector<std::string> CompareWithBase(const Script& satellite, const Script& base,
                                         const std::vector<int32_t>& sameStrings);

}  // namespace tqzrc
