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
  int32_t fullEditorTemplate;     // the frame editor's dialog
  int32_t busEditorTemplate;      // the restricted bus-type dialog's
  bool extensionTypes;            // the bus has the Pelvor and the two Extension types
  int32_t tooManyFramesId;        // the refusal of more frames than the machine allows
};

// The framework's constants of a build: the registration, the report with one block per frame,
// the message ids.
fw::PluginTraits CanTraits(const CanVariant& variant);

}  // namespace auxcan
