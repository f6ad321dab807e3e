// The vehicle speed limiter plug-in: its application object, its module and its exports.
#include "fw/module_def.h"
#include "fw/verb_exports.h"
#include "speed_app.h"
#include "ptl_session.h"

namespace tqzptl {
namespace {

class CTqzPtlApp : public speedctl::CSpeedApp<CPtlSession> {
 public:
  CTqzPtlApp() : CSpeedApp("TQZPTL", PtlDesign()) {}
};

CTqzPtlApp theApp;
plat::ModuleState moduleState = fw::MakeModuleState(theApp, "TqzPtl", &theApp);
fw::AppLifetime lifetime(moduleState);

template <auto Handler>
void Verb(uint32_t handle, const char* key) {
  fw::VerbExport<Handler>(moduleState, handle, key);
}

}  // namespace
}  // namespace tqzptl

using tqzptl::CPtlSession;
using tqzptl::Verb;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZPTL100(ValueRec* io) { fw::HandshakeExport(tqzptl::moduleState, io); }

PLAT_EXPORT void HOSTAPI RUNSETPTL(uint32_t h, const char* k) { fw::RunExport(tqzptl::moduleState, h, k); }
PLAT_EXPORT void HOSTAPI CLSSETPTL(uint32_t h, const char* k) { Verb<&CPtlSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETPTL(uint32_t h, const char* k) { Verb<&CPtlSession::Save>(h, k); }

// The configuration table, the sensor configuration table and the wheel command word changed.
PLAT_EXPORT void HOSTAPI VALSETPTL(uint32_t h, const char* k) { Verb<&CPtlSession::ConfigChanged>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETPTL(uint32_t h, const char* k) { Verb<&CPtlSession::SensorsChanged>(h, k); }
PLAT_EXPORT void HOSTAPI WHLSETPTL(uint32_t h, const char* k) { Verb<&CPtlSession::WheelsChanged>(h, k); }

// The map scale action (DEB) and the speed source action (SPD) share RST, FEM and ERR.
PLAT_EXPORT void HOSTAPI DEBSETPTL(uint32_t h, const char* k) { Verb<&CPtlSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI SPDSETPTL(uint32_t h, const char* k) { Verb<&CPtlSession::BeginSpeedAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETPTL(uint32_t h, const char* k) { Verb<&CPtlSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETPTL(uint32_t h, const char* k) { Verb<&CPtlSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETPTL(uint32_t h, const char* k) { Verb<&CPtlSession::TransmissionError>(h, k); }

// A connected machine is asked for the condition data; a disconnection and the ticks need nothing.
PLAT_EXPORT void HOSTAPI CONSETPTL(uint32_t h, const char* k) { Verb<&CPtlSession::Connected>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETPTL(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(tqzptl::moduleState); }
PLAT_EXPORT void HOSTAPI TIMSETPTL(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(tqzptl::moduleState); }

}  // extern "C"
