// What differs between the builds of the auxiliary CAN plug-in, one per bus: everything else is
// the same code, and the texts come from each build's resource script.
#pragma once

#include <cstdint>

#include "fw/plugin_app.h"

namespace auxcan {

struct CanVariant {
  const char* registrationName;   // the module name the handshake registers
  uint16_t allowedBusBits;        // the bus types a configuration record may allow
  const char* titlePrefixFormat;  // put before every title of a bus variable, with its number
};

// The framework's constants of a build: the registration, the report with one block per frame,
// the message ids.
fw::PluginTraits CanTraits(const CanVariant& variant);

}  // namespace auxcan
