// The fuel flow plug-in: its application object, its module and its exports.
#include "dbf_ids.h"
#include "dbf_session.h"
#include "fw/module_def.h"
#include "fw/strategy_session.h"

namespace tqzdbf {
namespace {

fw::StrategyVariant DbfVariant() {
  fw::StrategyVariant v;
  v.registrationName = "TQZDBF";
  v.report = {IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP, IDS_REPORT_TITLE};
  return v;
}

fw::PluginModule<CDbfSession> theModule("TqzDbf", fw::StrategyTraits(DbfVariant()));

}  // namespace
}  // namespace tqzdbf

using tqzdbf::CDbfSession;
using tqzdbf::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZDBF100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETDBF(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETDBF(uint32_t h, const char* k) { theModule.Verb<&CDbfSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETDBF(uint32_t h, const char* k) { theModule.Verb<&CDbfSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI IMASETDBF(uint32_t h, const char* k) { theModule.Verb<&CDbfSession::ImportBegins>(h, k); }
PLAT_EXPORT void HOSTAPI EMASETDBF(uint32_t h, const char* k) { theModule.Verb<&CDbfSession::ImportEnds>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETDBF(uint32_t h, const char* k) { theModule.Verb<&CDbfSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI MAPSETDBF(uint32_t h, const char* k) { theModule.Verb<&CDbfSession::MapChanged>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETDBF(uint32_t h, const char* k) { theModule.Verb<&CDbfSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETDBF(uint32_t h, const char* k) { theModule.Verb<&CDbfSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETDBF(uint32_t h, const char* k) { theModule.Verb<&CDbfSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETDBF(uint32_t h, const char* k) { theModule.Verb<&CDbfSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETDBF(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECSETDBF(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETDBF(uint32_t, const char*) { theModule.Ignore(); }

}  // extern "C"
