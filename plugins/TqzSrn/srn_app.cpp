// The RPM sensors plug-in: its application object, its module and its exports.
#include "fw/module_def.h"
#include "srn_ids.h"
#include "srn_session.h"

namespace tqzsrn {
namespace {

fw::PluginTraits SrnTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZSRN";
  // One item per sensor, under the label of its configuration datum.
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  t.report.shape = fw::ReportShape::Item;
  return t;
}

fw::PluginModule<CSrnSession> theModule("TqzSrn", SrnTraits());

}  // namespace
}  // namespace tqzsrn

using tqzsrn::CSrnSession;
using tqzsrn::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZSRN100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETSRN(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETSRN(uint32_t h, const char* k) { theModule.Verb<&CSrnSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETSRN(uint32_t h, const char* k) { theModule.Verb<&CSrnSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETSRN(uint32_t h, const char* k) { theModule.Verb<&CSrnSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETSRN(uint32_t h, const char* k) { theModule.Verb<&CSrnSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETSRN(uint32_t h, const char* k) { theModule.Verb<&CSrnSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETSRN(uint32_t h, const char* k) { theModule.Verb<&CSrnSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETSRN(uint32_t h, const char* k) { theModule.Verb<&CSrnSession::TransmissionError>(h, k); }

// Connection, disconnection and timer ticks need nothing of this plug-in.
PLAT_EXPORT void HOSTAPI CONSETSRN(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECSETSRN(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETSRN(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

}  // extern "C"
