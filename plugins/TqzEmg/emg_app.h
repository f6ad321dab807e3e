// The application object of the engine configuration plug-in: its constants in the common flows
// and a session of its own class per handle.
#pragma once

#include <memory>

#include "fw/plugin_app.h"

namespace tqzemg {

class CTqzEmgApp : public fw::CPluginApp {
 public:
  CTqzEmgApp();

 protected:
  std::unique_ptr<fw::CSettingSession> NewSession(int32_t index) override;
};

}  // namespace tqzemg
