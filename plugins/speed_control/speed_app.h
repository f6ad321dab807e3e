// The application object of a speed control plug-in: the framework's traits for the design's
// module and its two actions, and sessions of the plug-in's own class.
#pragma once

#include <memory>
#include <string>

#include "fw/plugin_app.h"
#include "speed_design.h"

namespace speedctl {

// The traits every speed control plug-in shares, registered under `registrationName`; the speed
// source action is declared only for a design that has a source.
fw::PluginTraits SpeedTraits(const std::string& registrationName, const SpeedDesign& design);

template <class SessionT>
class CSpeedApp : public fw::CPluginApp {
 public:
  CSpeedApp(const std::string& registrationName, const SpeedDesign& design)
      : CPluginApp(SpeedTraits(registrationName, design)) {}

 protected:
  std::unique_ptr<fw::CSettingSession> NewSession(int32_t index) override {
    return std::make_unique<SessionT>(index, *this);
  }
};

}  // namespace speedctl
