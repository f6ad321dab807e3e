// The traction control plug-in: its application object, its module and its exports.
#include "fw/module_def.h"
#include "fw/verb_exports.h"
#include "speed_app.h"
#include "ctc_session.h"

namespace tqzctc {
namespace {

class CTqzCtcApp : public speedctl::CSpeedApp<CCtcSession> {
 public:
  CTqzCtcApp() : CSpeedApp("TQZCTC", CtcDesign()) {}
};

CTqzCtcApp theApp;
plat::ModuleState moduleState = fw::MakeModuleState(theApp, "TqzCtc", &theApp);
fw::AppLifetime lifetime(moduleState);

template <auto Handler>
void Verb(uint32_t handle, const char* key) {
  fw::VerbExport<Handler>(moduleState, handle, key);
}

}  // namespace
}  // namespace tqzctc

using tqzctc::CCtcSession;
using tqzctc::Verb;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZCTC100(ValueRec* io) { fw::HandshakeExport(tqzctc::moduleState, io); }

PLAT_EXPORT void HOSTAPI RUNSETCTC(uint32_t h, const char* k) { fw::RunExport(tqzctc::moduleState, h, k); }
PLAT_EXPORT void HOSTAPI CLSSETCTC(uint32_t h, const char* k) { Verb<&CCtcSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETCTC(uint32_t h, const char* k) { Verb<&CCtcSession::Save>(h, k); }

// The configuration table, the sensor configuration table and the wheel command word changed.
PLAT_EXPORT void HOSTAPI VALSETCTC(uint32_t h, const char* k) { Verb<&CCtcSession::ConfigChanged>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETCTC(uint32_t h, const char* k) { Verb<&CCtcSession::SensorsChanged>(h, k); }
PLAT_EXPORT void HOSTAPI WHLSETCTC(uint32_t h, const char* k) { Verb<&CCtcSession::WheelsChanged>(h, k); }

// The map scale action.
PLAT_EXPORT void HOSTAPI DEBSETCTC(uint32_t h, const char* k) { Verb<&CCtcSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETCTC(uint32_t h, const char* k) { Verb<&CCtcSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETCTC(uint32_t h, const char* k) { Verb<&CCtcSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETCTC(uint32_t h, const char* k) { Verb<&CCtcSession::TransmissionError>(h, k); }

// A connected machine is asked for the condition data; a disconnection and the ticks need nothing.
PLAT_EXPORT void HOSTAPI CONSETCTC(uint32_t h, const char* k) { Verb<&CCtcSession::Connected>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETCTC(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(tqzctc::moduleState); }
PLAT_EXPORT void HOSTAPI TIMSETCTC(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(tqzctc::moduleState); }

}  // extern "C"
