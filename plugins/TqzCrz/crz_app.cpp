// The cruise control plug-in: its application object, its module and its exports.
#include "fw/module_def.h"
#include "fw/verb_exports.h"
#include "speed_app.h"
#include "crz_session.h"

namespace tqzcrz {
namespace {

class CTqzCrzApp : public speedctl::CSpeedApp<CCrzSession> {
 public:
  CTqzCrzApp() : CSpeedApp("TQZCRZ", CrzDesign()) {}
};

CTqzCrzApp theApp;
plat::ModuleState moduleState = fw::MakeModuleState(theApp, "TqzCrz", &theApp);
fw::AppLifetime lifetime(moduleState);

template <auto Handler>
void Verb(uint32_t handle, const char* key) {
  fw::VerbExport<Handler>(moduleState, handle, key);
}

}  // namespace
}  // namespace tqzcrz

using tqzcrz::CCrzSession;
using tqzcrz::Verb;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZCRZ100(ValueRec* io) { fw::HandshakeExport(tqzcrz::moduleState, io); }

PLAT_EXPORT void HOSTAPI RUNSETCRZ(uint32_t h, const char* k) { fw::RunExport(tqzcrz::moduleState, h, k); }
PLAT_EXPORT void HOSTAPI CLSSETCRZ(uint32_t h, const char* k) { Verb<&CCrzSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETCRZ(uint32_t h, const char* k) { Verb<&CCrzSession::Save>(h, k); }

// The configuration table, the sensor configuration table and the wheel command word changed.
PLAT_EXPORT void HOSTAPI VALSETCRZ(uint32_t h, const char* k) { Verb<&CCrzSession::ConfigChanged>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETCRZ(uint32_t h, const char* k) { Verb<&CCrzSession::SensorsChanged>(h, k); }
PLAT_EXPORT void HOSTAPI WHLSETCRZ(uint32_t h, const char* k) { Verb<&CCrzSession::WheelsChanged>(h, k); }

// The map scale action (DEB) and the speed source action (SPD) share RST, FEM and ERR.
PLAT_EXPORT void HOSTAPI DEBSETCRZ(uint32_t h, const char* k) { Verb<&CCrzSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI SPDSETCRZ(uint32_t h, const char* k) { Verb<&CCrzSession::BeginSpeedAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETCRZ(uint32_t h, const char* k) { Verb<&CCrzSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETCRZ(uint32_t h, const char* k) { Verb<&CCrzSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETCRZ(uint32_t h, const char* k) { Verb<&CCrzSession::TransmissionError>(h, k); }

// A connected machine is asked for the condition data; a disconnection and the ticks need nothing.
PLAT_EXPORT void HOSTAPI CONSETCRZ(uint32_t h, const char* k) { Verb<&CCrzSession::Connected>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETCRZ(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(tqzcrz::moduleState); }
PLAT_EXPORT void HOSTAPI TIMSETCRZ(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(tqzcrz::moduleState); }

}  // extern "C"
