// The deceleration cut-off plug-in: its application object, its module and its exports.
#include "cou_ids.h"
#include "cou_session.h"
#include "fw/module_def.h"
#include "fw/strategy_session.h"

namespace tqzcou {
namespace {

fw::StrategyVariant CouVariant() {
  fw::StrategyVariant v;
  v.registrationName = "TQZCOU";
  v.report = {IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP, IDS_REPORT_TITLE};
  v.notReceived = IDS_NOT_RECEIVED;
  // The written bit stays until the next RUN.
  v.rstClears = 0x38;
  return v;
}

fw::PluginModule<CCouSession> theModule("TqzCou", fw::StrategyTraits(CouVariant()));

}  // namespace
}  // namespace tqzcou

using tqzcou::CCouSession;
using tqzcou::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZCOU100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETCOU(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETCOU(uint32_t h, const char* k) { theModule.Verb<&CCouSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETCOU(uint32_t h, const char* k) { theModule.Verb<&CCouSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETCOU(uint32_t h, const char* k) { theModule.Verb<&CCouSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI MAPSETCOU(uint32_t h, const char* k) { theModule.Verb<&CCouSession::MapChanged>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETCOU(uint32_t h, const char* k) { theModule.Verb<&CCouSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETCOU(uint32_t h, const char* k) { theModule.Verb<&CCouSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETCOU(uint32_t h, const char* k) { theModule.Verb<&CCouSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETCOU(uint32_t h, const char* k) { theModule.Verb<&CCouSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETCOU(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECSETCOU(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETCOU(uint32_t, const char*) { theModule.Ignore(); }

}  // extern "C"
