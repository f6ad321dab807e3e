// The RPM limiter plug-in: its application object, its module and its exports.
#include "fw/module_def.h"
#include "fw/strategy_session.h"
#include "lim_ids.h"
#include "lim_session.h"

namespace tqzlim {
namespace {

fw::StrategyVariant LimVariant() {
  fw::StrategyVariant v;
  v.registrationName = "TQZLIM";
  v.report = {IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP, IDS_REPORT_TITLE};
  return v;
}

fw::PluginModule<CLimSession> theModule("TqzLim", fw::StrategyTraits(LimVariant()));

}  // namespace
}  // namespace tqzlim

using tqzlim::CLimSession;
using tqzlim::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZLIM100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETLIM(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETLIM(uint32_t h, const char* k) { theModule.Verb<&CLimSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETLIM(uint32_t h, const char* k) { theModule.Verb<&CLimSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETLIM(uint32_t h, const char* k) { theModule.Verb<&CLimSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETLIM(uint32_t h, const char* k) { theModule.Verb<&CLimSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETLIM(uint32_t h, const char* k) { theModule.Verb<&CLimSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETLIM(uint32_t h, const char* k) { theModule.Verb<&CLimSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETLIM(uint32_t h, const char* k) { theModule.Verb<&CLimSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETLIM(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECSETLIM(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETLIM(uint32_t, const char*) { theModule.Ignore(); }

}  // extern "C"
