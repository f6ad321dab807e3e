// The plug-in's exports: each makes the module current and hands the verb to the session of the
// handle (RUN creates it).
#include "cmd_exports.h"

#include "cmd_app.h"
#include "cmd_session.h"
#include "fw/module_def.h"
#include "fw/verb_exports.h"

namespace {

using tqzcmd::CCmdSession;

tqzcmd::CTqzCmdApp theApp;
plat::ModuleState moduleState = fw::MakeModuleState(theApp, "TqzCmd", &theApp);
fw::AppLifetime lifetime(moduleState);

template <auto Handler>
void Verb(uint32_t handle, const char* key) {
  fw::VerbExport<Handler>(moduleState, handle, key);
}

}  // namespace

plat::ModuleState& tqzcmd::ModuleState() { return moduleState; }

extern "C" {

PLAT_EXPORT void HOSTAPI TQZCMD100(ValueRec* io) { fw::HandshakeExport(moduleState, io); }

PLAT_EXPORT void HOSTAPI RUNSETCMD(uint32_t h, const char* k) { fw::RunExport(moduleState, h, k); }
PLAT_EXPORT void HOSTAPI CLSSETCMD(uint32_t h, const char* k) { Verb<&CCmdSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETCMD(uint32_t h, const char* k) { Verb<&CCmdSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETCMD(uint32_t h, const char* k) { Verb<&CCmdSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETCMD(uint32_t h, const char* k) { Verb<&CCmdSession::SensorsChanged>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETCMD(uint32_t h, const char* k) { Verb<&CCmdSession::Connected>(h, k); }
PLAT_EXPORT void HOSTAPI VALMPCCMD(uint32_t h, const char* k) { Verb<&CCmdSession::MpcChanged>(h, k); }
PLAT_EXPORT void HOSTAPI VALMPDCMD(uint32_t h, const char* k) { Verb<&CCmdSession::MpdChanged>(h, k); }
PLAT_EXPORT void HOSTAPI STAMPCCMD(uint32_t h, const char* k) { Verb<&CCmdSession::MpcStateChanged>(h, k); }
PLAT_EXPORT void HOSTAPI STAMPDCMD(uint32_t h, const char* k) { Verb<&CCmdSession::MpdStateChanged>(h, k); }
PLAT_EXPORT void HOSTAPI MOTSETCMD(uint32_t h, const char* k) { Verb<&CCmdSession::EngineChanged>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETCMD(uint32_t h, const char* k) { Verb<&CCmdSession::BeginEdit>(h, k); }
PLAT_EXPORT void HOSTAPI CTOSETCMD(uint32_t h, const char* k) { Verb<&CCmdSession::BeginRevCounterEdit>(h, k); }
PLAT_EXPORT void HOSTAPI NORSETCMD(uint32_t h, const char* k) { Verb<&CCmdSession::NormalizePilotMap>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETCMD(uint32_t h, const char* k) { Verb<&CCmdSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETCMD(uint32_t h, const char* k) { Verb<&CCmdSession::TransmissionError>(h, k); }
// The host answers every end of action with RST, also the one of a failed RUN.
PLAT_EXPORT void HOSTAPI RSTSETCMD(uint32_t h, const char* k) { Verb<&CCmdSession::AbortAction>(h, k); }

// Disconnection and timer ticks need nothing of this plug-in.
PLAT_EXPORT void HOSTAPI DECSETCMD(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(moduleState); }
PLAT_EXPORT void HOSTAPI TIMSETCMD(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(moduleState); }

}  // extern "C"
