// The race switch plug-in: its application object, its module and its exports.
#include "fw/module_def.h"
#include "fw/strategy_session.h"
#include "rsw_ids.h"
#include "rsw_session.h"

namespace tqzrsw {
namespace {

fw::StrategyVariant RswVariant() {
  fw::StrategyVariant v;
  v.registrationName = "TQZRSW";
  v.report = {IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP, IDS_REPORT_TITLE};
  v.notReceived = IDS_NOT_RECEIVED;
  return v;
}

fw::PluginModule<CRswSession> theModule("TqzRsw", fw::StrategyTraits(RswVariant()));

}  // namespace
}  // namespace tqzrsw

using tqzrsw::CRswSession;
using tqzrsw::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZRSW100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETRSW(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETRSW(uint32_t h, const char* k) { theModule.Verb<&CRswSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETRSW(uint32_t h, const char* k) { theModule.Verb<&CRswSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETRSW(uint32_t h, const char* k) { theModule.Verb<&CRswSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETRSW(uint32_t h, const char* k) { theModule.Verb<&CRswSession::SensorTableChanged>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETRSW(uint32_t h, const char* k) { theModule.Verb<&CRswSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETRSW(uint32_t h, const char* k) { theModule.Verb<&CRswSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETRSW(uint32_t h, const char* k) { theModule.Verb<&CRswSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETRSW(uint32_t h, const char* k) { theModule.Verb<&CRswSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETRSW(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECSETRSW(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETRSW(uint32_t, const char*) { theModule.Ignore(); }

}  // extern "C"
