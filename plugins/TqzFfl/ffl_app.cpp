// The fuel consumption plug-in: its application object, its module and its exports.
#include "ffl_ids.h"
#include "ffl_session.h"
#include "fw/module_def.h"
#include "fw/strategy_session.h"
#include "fw/verb_exports.h"

namespace tqzffl {
namespace {

fw::StrategyVariant FflVariant() {
  fw::StrategyVariant v;
  v.registrationName = "TQZFFL";
  v.report = {IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP, IDS_REPORT_TITLE};
  return v;
}

class CTqzFflApp : public fw::CStrategyApp<CFflSession> {
 public:
  CTqzFflApp() : CStrategyApp(FflVariant()) {}
};

CTqzFflApp theApp;
plat::ModuleState moduleState = fw::MakeModuleState(theApp, "TqzFfl", &theApp);
fw::AppLifetime lifetime(moduleState);

template <auto Handler>
void Verb(uint32_t handle, const char* key) {
  fw::VerbExport<Handler>(moduleState, handle, key);
}

}  // namespace
}  // namespace tqzffl

using tqzffl::CFflSession;
using tqzffl::Verb;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZFFL100(ValueRec* io) { fw::HandshakeExport(tqzffl::moduleState, io); }

PLAT_EXPORT void HOSTAPI RUNSETFFL(uint32_t h, const char* k) { fw::RunExport(tqzffl::moduleState, h, k); }
PLAT_EXPORT void HOSTAPI CLSSETFFL(uint32_t h, const char* k) { Verb<&CFflSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETFFL(uint32_t h, const char* k) { Verb<&CFflSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETFFL(uint32_t h, const char* k) { Verb<&CFflSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETFFL(uint32_t h, const char* k) { Verb<&CFflSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETFFL(uint32_t h, const char* k) { Verb<&CFflSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETFFL(uint32_t h, const char* k) { Verb<&CFflSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETFFL(uint32_t h, const char* k) { Verb<&CFflSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI RAZSETFFL(uint32_t h, const char* k) { Verb<&CFflSession::ResetProcessed>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETFFL(uint32_t, const char*) { fw::IgnoreNotification(tqzffl::moduleState); }
PLAT_EXPORT void HOSTAPI DECSETFFL(uint32_t, const char*) { fw::IgnoreNotification(tqzffl::moduleState); }
PLAT_EXPORT void HOSTAPI TIMSETFFL(uint32_t, const char*) { fw::IgnoreNotification(tqzffl::moduleState); }

}  // extern "C"
