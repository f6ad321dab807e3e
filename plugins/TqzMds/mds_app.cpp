// The modification groups plug-in: its application object, its module and its exports.
#include "fw/module_def.h"
#include "mds_ids.h"
#include "mds_session.h"

namespace tqzmds {
namespace {

fw::PluginTraits MdsTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZMDS";
  t.messages.majorError = IDS_MAJOR_ERROR;
  t.messages.notReceived = IDS_NOT_RECEIVED;
  t.messages.anotherAction = IDS_ANOTHER_ACTION;
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  // A general text, then one section per group under "Supplementary modification #n configuration".
  t.report.shape = fw::ReportShape::Sectioned;
  t.report.heading = fw::ReportHeading::NumberInText;
  t.report.headingId = IDS_GROUP_HEADING;
  return t;
}

fw::PluginModule<CMdsSession> theModule("TqzMds", MdsTraits());

}  // namespace
}  // namespace tqzmds

using tqzmds::CMdsSession;
using tqzmds::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZMDS100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETMDS(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETMDS(uint32_t h, const char* k) { theModule.Verb<&CMdsSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETMDS(uint32_t h, const char* k) { theModule.Verb<&CMdsSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETMDS(uint32_t h, const char* k) { theModule.Verb<&CMdsSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI TITSETMDS(uint32_t h, const char* k) { theModule.Verb<&CMdsSession::OnTitleChanged>(h, k); }

PLAT_EXPORT void HOSTAPI DEBSETMDS(uint32_t h, const char* k) { theModule.Verb<&CMdsSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETMDS(uint32_t h, const char* k) { theModule.Verb<&CMdsSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETMDS(uint32_t h, const char* k) { theModule.Verb<&CMdsSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETMDS(uint32_t h, const char* k) { theModule.Verb<&CMdsSession::TransmissionError>(h, k); }

// The machine is asked for nothing: its connection, disconnection and ticks need no work.
PLAT_EXPORT void HOSTAPI CONSETMDS(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECSETMDS(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETMDS(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

}  // extern "C"
