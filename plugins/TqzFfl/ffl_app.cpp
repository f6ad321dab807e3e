// The fuel consumption plug-in: its application object, its module and its exports.
#include "ffl_ids.h"
#include "ffl_session.h"
#include "fw/module_def.h"
#include "fw/strategy_session.h"

namespace tqzffl {
namespace {

fw::StrategyVariant FflVariant() {
  fw::StrategyVariant v;
  v.registrationName = "TQZFFL";
  v.report = {IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP, IDS_REPORT_TITLE};
  return v;
}

fw::PluginModule<CFflSession> theModule("TqzFfl", fw::StrategyTraits(FflVariant()));

}  // namespace
}  // namespace tqzffl

using tqzffl::CFflSession;
using tqzffl::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZFFL100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETFFL(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETFFL(uint32_t h, const char* k) { theModule.Verb<&CFflSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETFFL(uint32_t h, const char* k) { theModule.Verb<&CFflSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETFFL(uint32_t h, const char* k) { theModule.Verb<&CFflSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETFFL(uint32_t h, const char* k) { theModule.Verb<&CFflSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETFFL(uint32_t h, const char* k) { theModule.Verb<&CFflSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETFFL(uint32_t h, const char* k) { theModule.Verb<&CFflSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETFFL(uint32_t h, const char* k) { theModule.Verb<&CFflSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI RAZSETFFL(uint32_t h, const char* k) { theModule.Verb<&CFflSession::ResetProcessed>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETFFL(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECSETFFL(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETFFL(uint32_t, const char*) { theModule.Ignore(); }

}  // extern "C"
