// The bodies of a plug-in's exports. Each export of a plug-in is one line over its module (see
// fw/module_def.h) that names, for a verb, the session handler that serves it:
//
//   PLAT_EXPORT void HOSTAPI TQZCMD100(ValueRec* io) { theModule.Handshake(io); }
//   PLAT_EXPORT void HOSTAPI RUNSETCMD(uint32_t h, const char* k) { theModule.Run(h, k); }
//   PLAT_EXPORT void HOSTAPI CLSSETCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::Close>(h, k); }
//   PLAT_EXPORT void HOSTAPI TIMSETCMD(uint32_t, const char*) { theModule.Ignore(); }
//
// Every body makes the plug-in's module state current for the whole call, re-entry included.
#pragma once

#include <cstdint>
#include <string>

#include "fw/handshake.h"
#include "fw/plugin_app.h"
#include "plat/module.h"

namespace fw {
namespace detail {

template <class Handler>
struct HandlerSession;
template <class SessionT>
struct HandlerSession<void (SessionT::*)(const std::string&)> {
  using type = SessionT;
};

inline CPluginApp& AppOf(plat::ModuleState& module) { return static_cast<CPluginApp&>(*module.app); }

}  // namespace detail

// The handshake, registering the name of the plug-in's traits.
inline void HandshakeExport(plat::ModuleState& module, ValueRec* io) {
  PluginHandshake(io, module, detail::AppOf(module).traits.registrationName.c_str());
}

// RUN: the application creates the session when the handle has none.
inline void RunExport(plat::ModuleState& module, uint32_t handle, const char* key) {
  plat::ModuleScope scope(module);
  detail::AppOf(module).RunSetting(handle, key);
}

// Any other verb: the session's handler with the key, when the handle is 1023 or less and holds
// a session; otherwise nothing.
template <auto Handler>
void VerbExport(plat::ModuleState& module, uint32_t handle, const char* key) {
  using SessionT = typename detail::HandlerSession<decltype(Handler)>::type;
  plat::ModuleScope scope(module);
  CSettingSession* session = detail::AppOf(module).Session(handle);
  if (!session) return;
  (static_cast<SessionT&>(*session).*Handler)(key ? key : "");
}

// A verb that creates the session it needs (as RUN does): the handler runs on the session,
// created on demand; a failed creation ends the request.
template <auto Handler>
void CreatingVerbExport(plat::ModuleState& module, uint32_t handle, const char* key) {
  using SessionT = typename detail::HandlerSession<decltype(Handler)>::type;
  plat::ModuleScope scope(module);
  const std::string k = key ? key : "";
  CSettingSession* session = detail::AppOf(module).SessionOrCreate(handle, k);
  if (session) (static_cast<SessionT&>(*session).*Handler)(k);
}

// A verb the plug-in has nothing to do for: only the module state is switched.
inline void IgnoreNotification(plat::ModuleState& module) { plat::ModuleScope scope(module); }

// A datum formatter: the session's text, or eight blanks without a session; never a box.
template <class SessionT, class Fn>
char* FormatExport(plat::ModuleState& module, uint32_t index, Fn&& format) {
  plat::ModuleScope scope(module);
  return detail::AppOf(module).FormatDatum<SessionT>(index, std::forward<Fn>(format));
}

// A state formatter (raw value, relative flag): needs no session and reads nothing of the host.
// `format` runs in the plug-in's module state, so the strings it loads are those of the current
// resource language; the text is a new shared-allocator block (array form) that the host frees.
template <class Fn>
char* StateFormatExport(plat::ModuleState& module, Fn&& format) {
  plat::ModuleScope scope(module);
  return CPluginApp::NewText(format());
}

}  // namespace fw
