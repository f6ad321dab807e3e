// The traction control plug-in: its module and its exports.
#include "fw/module_def.h"
#include "ctc_session.h"
#include "speed_app.h"

namespace tqzctc {
namespace {

// The application object: sessions of CCtcSession.
using CTqzCtcApp = fw::CSessionApp<CCtcSession>;

fw::PluginModule<CCtcSession, CTqzCtcApp> theModule("TqzCtc", speedctl::SpeedTraits("TQZCTC", CtcDesign()));

}  // namespace
}  // namespace tqzctc

using tqzctc::CCtcSession;
using tqzctc::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZCTC100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETCTC(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETCTC(uint32_t h, const char* k) { theModule.Verb<&CCtcSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETCTC(uint32_t h, const char* k) { theModule.Verb<&CCtcSession::Save>(h, k); }

// The configuration table, the sensor configuration table and the wheel command word changed.
PLAT_EXPORT void HOSTAPI VALSETCTC(uint32_t h, const char* k) { theModule.Verb<&CCtcSession::ConfigChanged>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETCTC(uint32_t h, const char* k) { theModule.Verb<&CCtcSession::SensorsChanged>(h, k); }
PLAT_EXPORT void HOSTAPI WHLSETCTC(uint32_t h, const char* k) { theModule.Verb<&CCtcSession::WheelsChanged>(h, k); }

// The map scale action.
PLAT_EXPORT void HOSTAPI DEBSETCTC(uint32_t h, const char* k) { theModule.Verb<&CCtcSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETCTC(uint32_t h, const char* k) { theModule.Verb<&CCtcSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETCTC(uint32_t h, const char* k) { theModule.Verb<&CCtcSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETCTC(uint32_t h, const char* k) { theModule.Verb<&CCtcSession::TransmissionError>(h, k); }

// A connected machine is asked for the condition data; a disconnection and the ticks need nothing.
PLAT_EXPORT void HOSTAPI CONSETCTC(uint32_t h, const char* k) { theModule.Verb<&CCtcSession::Connected>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETCTC(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETCTC(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

}  // extern "C"
