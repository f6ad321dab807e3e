// The auxiliary commands plug-in's module, shared by the verb and the formatter exports.
#pragma once

#include "cmd_session.h"
#include "fw/module_def.h"

namespace tqzcmd {

extern fw::PluginModule<CCmdSession> theModule;

}  // namespace tqzcmd
