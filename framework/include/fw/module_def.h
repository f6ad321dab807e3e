// What a plug-in defines once to become a module: its application object, its module state and
// the hook that ends the application when the library is unloaded.
#pragma once

#include "plat/module.h"
#include "plat/res.h"

// Generated from the plug-in's resource script.
extern "C" const plat::res::ResourceModule* tqz_resources();

namespace fw {

inline plat::ModuleState MakeModuleState(plat::App& app, const char* name, const void* anchor) {
  const plat::res::ResourceModule* own = tqz_resources();
  return plat::ModuleState{anchor, own, own, &app, name};
}

// Defined after the application object, so it is destroyed first: runs ExitInstance, with the
// module current, when the library unloads.
class AppLifetime {
 public:
  explicit AppLifetime(plat::ModuleState& state) : state_(state) {}
  ~AppLifetime() {
    if (!state_.app || !state_.app->Initialized()) return;
    plat::ModuleScope scope(state_);
    state_.app->EnsureExited();
  }
  AppLifetime(const AppLifetime&) = delete;
  AppLifetime& operator=(const AppLifetime&) = delete;

 private:
  plat::ModuleState& state_;
};

}  // namespace fw
