// The plug-in's exports: each makes the module current and hands the verb to the session of the
// handle (RUN creates it).
#include "emg_app.h"
#include "emg_session.h"
#include "fw/module_def.h"
#include "fw/verb_exports.h"

namespace {

using tqzemg::CEmgSession;

tqzemg::CTqzEmgApp theApp;
plat::ModuleState moduleState = fw::MakeModuleState(theApp, "TqzEmg", &theApp);
fw::AppLifetime lifetime(moduleState);

template <auto Handler>
void Verb(uint32_t handle, const char* key) {
  fw::VerbExport<Handler>(moduleState, handle, key);
}

}  // namespace

extern "C" {

PLAT_EXPORT void HOSTAPI TQZEMG100(ValueRec* io) { fw::HandshakeExport(moduleState, io); }

PLAT_EXPORT void HOSTAPI RUNSETEMG(uint32_t h, const char* k) { fw::RunExport(moduleState, h, k); }
PLAT_EXPORT void HOSTAPI CLSSETEMG(uint32_t h, const char* k) { Verb<&CEmgSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETEMG(uint32_t h, const char* k) { Verb<&CEmgSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETEMG(uint32_t h, const char* k) { Verb<&CEmgSession::OnDataChanged>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETEMG(uint32_t h, const char* k) { Verb<&CEmgSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETEMG(uint32_t h, const char* k) { Verb<&CEmgSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETEMG(uint32_t h, const char* k) { Verb<&CEmgSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETEMG(uint32_t h, const char* k) { Verb<&CEmgSession::TransmissionError>(h, k); }

// Connection, disconnection and timer ticks need nothing of this plug-in.
PLAT_EXPORT void HOSTAPI CONSETEMG(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(moduleState); }
PLAT_EXPORT void HOSTAPI DECSETEMG(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(moduleState); }
PLAT_EXPORT void HOSTAPI TIMSETEMG(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(moduleState); }

}  // extern "C"
