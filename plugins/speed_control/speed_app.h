// The application traits every speed control plug-in shares: the framework's flows for the
// design's module and its two actions.
#pragma once

#include <string>

#include "fw/plugin_app.h"
#include "speed_design.h"

namespace speedctl {

// Registered under `registrationName`; the speed source action is declared only for a design
// that has a source.
fw::PluginTraits SpeedTraits(const std::string& registrationName, const SpeedDesign& design);

}  // namespace speedctl
