// The cruise control plug-in: its module and its exports.
#include "fw/module_def.h"
#include "crz_session.h"
#include "speed_app.h"

namespace tqzcrz {
namespace {

// The application object: sessions of CCrzSession.
using CTqzCrzApp = fw::CSessionApp<CCrzSession>;

fw::PluginModule<CCrzSession, CTqzCrzApp> theModule("TqzCrz", speedctl::SpeedTraits("TQZCRZ", CrzDesign()));

}  // namespace
}  // namespace tqzcrz

using tqzcrz::CCrzSession;
using tqzcrz::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZCRZ100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETCRZ(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETCRZ(uint32_t h, const char* k) { theModule.Verb<&CCrzSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETCRZ(uint32_t h, const char* k) { theModule.Verb<&CCrzSession::Save>(h, k); }

// The configuration table, the sensor configuration table and the wheel command word changed.
PLAT_EXPORT void HOSTAPI VALSETCRZ(uint32_t h, const char* k) { theModule.Verb<&CCrzSession::ConfigChanged>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETCRZ(uint32_t h, const char* k) { theModule.Verb<&CCrzSession::SensorsChanged>(h, k); }
PLAT_EXPORT void HOSTAPI WHLSETCRZ(uint32_t h, const char* k) { theModule.Verb<&CCrzSession::WheelsChanged>(h, k); }

// The map scale action (DEB) and the speed source action (SPD) share RST, FEM and ERR.
PLAT_EXPORT void HOSTAPI DEBSETCRZ(uint32_t h, const char* k) { theModule.Verb<&CCrzSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI SPDSETCRZ(uint32_t h, const char* k) { theModule.Verb<&CCrzSession::BeginSpeedAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETCRZ(uint32_t h, const char* k) { theModule.Verb<&CCrzSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETCRZ(uint32_t h, const char* k) { theModule.Verb<&CCrzSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETCRZ(uint32_t h, const char* k) { theModule.Verb<&CCrzSession::TransmissionError>(h, k); }

// A connected machine is asked for the condition data; a disconnection and the ticks need nothing.
PLAT_EXPORT void HOSTAPI CONSETCRZ(uint32_t h, const char* k) { theModule.Verb<&CCrzSession::Connected>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETCRZ(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETCRZ(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

}  // extern "C"
