// The handshake every plug-in answers once after loading.
#pragma once

#include "fw/host_api.h"
#include "plat/module.h"

namespace fw {

// Checks the host version, registers `registrationName`, reads the product version and language
// of the module's version resource, and takes the French satellite's resources when the host runs
// in French. Writes {8, {version, language}} into `io` ({8, {0, 0}} for a host that is too old).
void PluginHandshake(ValueRec* io, plat::ModuleState& module, const char* registrationName);

}  // namespace fw
