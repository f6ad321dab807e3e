// The DPF regeneration plug-in: its application object, its module and its exports.
#include "fw/module_def.h"
#include "fw/strategy_session.h"
#include "rgn_ids.h"
#include "rgn_session.h"

namespace tqzrgn {
namespace {

fw::StrategyVariant RgnVariant() {
  fw::StrategyVariant v;
  v.registrationName = "TQZRGN";
  v.report = {IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP, IDS_REPORT_TITLE};
  v.notReceived = IDS_NOT_RECEIVED;
  // The permission's label heads the refusal and transmission error boxes and the dialog's title.
  v.labelAsQuery = true;
  v.labelInErrorBox = true;
  return v;
}

fw::PluginModule<CRgnSession> theModule("TqzRgn", fw::StrategyTraits(RgnVariant()));

}  // namespace
}  // namespace tqzrgn

using tqzrgn::CRgnSession;
using tqzrgn::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZRGN100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETRGN(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETRGN(uint32_t h, const char* k) { theModule.Verb<&CRgnSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETRGN(uint32_t h, const char* k) { theModule.Verb<&CRgnSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETRGN(uint32_t h, const char* k) { theModule.Verb<&CRgnSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETRGN(uint32_t h, const char* k) { theModule.Verb<&CRgnSession::SensorTableChanged>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETRGN(uint32_t h, const char* k) { theModule.Verb<&CRgnSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETRGN(uint32_t h, const char* k) { theModule.Verb<&CRgnSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETRGN(uint32_t h, const char* k) { theModule.Verb<&CRgnSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETRGN(uint32_t h, const char* k) { theModule.Verb<&CRgnSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETRGN(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECSETRGN(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETRGN(uint32_t, const char*) { theModule.Ignore(); }

}  // extern "C"
