// What a plug-in defines once to become a module: its application object, its module state and
// the hook that ends the application when the library is unloaded. A plug-in declares them in
// one line at namespace scope,
//
//   fw::PluginModule<CCmdSession> theModule("TqzCmd", CommandTraits());
//
// and each of its exports is one line over the module (see fw/verb_exports.h).
#pragma once

#include <cstdint>
#include <utility>

#include "fw/plugin_app.h"
#include "fw/verb_exports.h"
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

// A plug-in's module: the application object (sessions of SessionT, or the plug-in's own AppT
// where it overrides more), its module state anchored in the library, and its lifetime. The
// members are in that order, so the application is ended before its state and object go. The
// export bodies make the module current for the whole call.
template <class SessionT, class AppT = CSessionApp<SessionT>>
class PluginModule {
 public:
  // `appArgs` construct the application object (usually the plug-in's traits).
  template <class... AppArgs>
  explicit PluginModule(const char* name, AppArgs&&... appArgs)
      : app(std::forward<AppArgs>(appArgs)...), state(MakeModuleState(app, name, &app)), lifetime_(state) {}
  PluginModule(const PluginModule&) = delete;
  PluginModule& operator=(const PluginModule&) = delete;

  void Handshake(ValueRec* io) { HandshakeExport(state, io); }
  void Run(uint32_t handle, const char* key) { RunExport(state, handle, key); }
  template <auto Handler>
  void Verb(uint32_t handle, const char* key) {
    VerbExport<Handler>(state, handle, key);
  }
  // A verb that creates the session it needs, as RUN does (see CreatingVerbExport).
  template <auto Handler>
  void CreatingVerb(uint32_t handle, const char* key) {
    CreatingVerbExport<Handler>(state, handle, key);
  }
  void Ignore() { IgnoreNotification(state); }
  template <class Fn>
  char* Format(uint32_t index, Fn&& format) {
    return FormatExport<SessionT>(state, index, std::forward<Fn>(format));
  }
  template <class Fn>
  char* FormatState(Fn&& format) {
    return StateFormatExport(state, std::forward<Fn>(format));
  }

  AppT app;
  plat::ModuleState state;

 private:
  AppLifetime lifetime_;
};

}  // namespace fw
