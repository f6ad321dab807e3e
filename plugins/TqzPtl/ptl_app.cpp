// The vehicle speed limiter plug-in: its module and its exports.
#include "fw/module_def.h"
#include "ptl_session.h"
#include "speed_app.h"

namespace tqzptl {
namespace {

// The application object: sessions of CPtlSession.
using CTqzPtlApp = fw::CSessionApp<CPtlSession>;

fw::PluginModule<CPtlSession, CTqzPtlApp> theModule("TqzPtl", speedctl::SpeedTraits("TQZPTL", PtlDesign()));

}  // namespace
}  // namespace tqzptl

using tqzptl::CPtlSession;
using tqzptl::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZPTL100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETPTL(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETPTL(uint32_t h, const char* k) { theModule.Verb<&CPtlSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETPTL(uint32_t h, const char* k) { theModule.Verb<&CPtlSession::Save>(h, k); }

// The configuration table, the sensor configuration table and the wheel command word changed.
PLAT_EXPORT void HOSTAPI VALSETPTL(uint32_t h, const char* k) { theModule.Verb<&CPtlSession::ConfigChanged>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETPTL(uint32_t h, const char* k) { theModule.Verb<&CPtlSession::SensorsChanged>(h, k); }
PLAT_EXPORT void HOSTAPI WHLSETPTL(uint32_t h, const char* k) { theModule.Verb<&CPtlSession::WheelsChanged>(h, k); }

// The map scale action (DEB) and the speed source action (SPD) share RST, FEM and ERR.
PLAT_EXPORT void HOSTAPI DEBSETPTL(uint32_t h, const char* k) { theModule.Verb<&CPtlSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI SPDSETPTL(uint32_t h, const char* k) { theModule.Verb<&CPtlSession::BeginSpeedAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETPTL(uint32_t h, const char* k) { theModule.Verb<&CPtlSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETPTL(uint32_t h, const char* k) { theModule.Verb<&CPtlSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETPTL(uint32_t h, const char* k) { theModule.Verb<&CPtlSession::TransmissionError>(h, k); }

// A connected machine is asked for the condition data; a disconnection and the ticks need nothing.
PLAT_EXPORT void HOSTAPI CONSETPTL(uint32_t h, const char* k) { theModule.Verb<&CPtlSession::Connected>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETPTL(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETPTL(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

}  // extern "C"
