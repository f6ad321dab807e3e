// The application object of the auxiliary commands plug-in: its constants in the common flows and
// a session of its own class per handle.
#pragma once

#include <memory>

#include "fw/plugin_app.h"

namespace tqzcmd {

class CTqzCmdApp : public fw::CPluginApp {
 public:
  CTqzCmdApp();

 protected:
  std::unique_ptr<fw::CSettingSession> NewSession(int32_t index) override;
};

}  // namespace tqzcmd
