// The SENT plug-in: its application object, its module and its exports.
#include "fw/module_def.h"
#include "snt_ids.h"
#include "snt_session.h"

namespace tqzsnt {
namespace {

fw::PluginTraits SntTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZSNT";
  t.messages.anotherAction = IDS_ANOTHER_ACTION;
  t.messages.majorError = IDS_MAJOR_ERROR;
  t.messages.formatUnknown = IDS_FORMAT_UNKNOWN;
  t.messages.notReceived = IDS_NOT_RECEIVED;
  t.messages.resetFailed = IDS_RESET_FAILED;
  t.messages.switchOff = IDS_ENGINE_MUST_STOP;
  // A general text, then one section per track under the track's title.
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  t.report.shape = fw::ReportShape::Sectioned;
  // The machine reset after a communication try is the session's own step at that try's FEM;
  // the table sent after OK needs none.
  t.action.resetNeeded = 0;
  // A new request takes over an action whose dialog is closed (one waiting for its FEM).
  t.busyRequest = fw::BusyRequest::TakeOver;
  t.labelAsQuery = true;
  return t;
}

using CTqzSntApp = fw::CSessionApp<CSntSession>;

fw::PluginModule<CSntSession, CTqzSntApp> theModule("TqzSnt", SntTraits());

}  // namespace
}  // namespace tqzsnt

using tqzsnt::CSntSession;
using tqzsnt::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZSNT100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETSNT(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETSNT(uint32_t h, const char* k) { theModule.Verb<&CSntSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETSNT(uint32_t h, const char* k) { theModule.Verb<&CSntSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETSNT(uint32_t h, const char* k) { theModule.Verb<&CSntSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI RECSETSNT(uint32_t h, const char* k) { theModule.Verb<&CSntSession::TrackReceived>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETSNT(uint32_t h, const char* k) { theModule.Verb<&CSntSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETSNT(uint32_t h, const char* k) { theModule.Verb<&CSntSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETSNT(uint32_t h, const char* k) { theModule.Verb<&CSntSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETSNT(uint32_t h, const char* k) { theModule.Verb<&CSntSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETSNT(uint32_t h, const char* k) { theModule.Verb<&CSntSession::MachineDisconnected>(h, k); }

// Connection and timer ticks need nothing of this plug-in.
PLAT_EXPORT void HOSTAPI CONSETSNT(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETSNT(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

}  // extern "C"
