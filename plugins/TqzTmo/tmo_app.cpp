// The command tests plug-in: its application object, its module and its exports.
#include "fw/module_def.h"
#include "tmo_ids.h"
#include "tmo_session.h"

namespace tqztmo {
namespace {

fw::PluginTraits TmoTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZTMO";
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  t.report.shape = fw::ReportShape::Plain;
  // The test dialog sends the datum itself while it is open: an error of any of those
  // transmissions aborts the action.
  t.action.errorOfAnyTransmission = true;
  return t;
}

// The application object: sessions of CTmoSession.
using CTqzTmoApp = fw::CSessionApp<CTmoSession>;

fw::PluginModule<CTmoSession, CTqzTmoApp> theModule("TqzTmo", TmoTraits());

}  // namespace
}  // namespace tqztmo

using tqztmo::CTmoSession;
using tqztmo::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZTMO100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETTMO(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETTMO(uint32_t h, const char* k) { theModule.Verb<&CTmoSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETTMO(uint32_t h, const char* k) { theModule.Verb<&CTmoSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETTMO(uint32_t h, const char* k) { theModule.Verb<&CTmoSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI RECSETTMO(uint32_t h, const char* k) { theModule.Verb<&CTmoSession::DatumReceived>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETTMO(uint32_t h, const char* k) { theModule.Verb<&CTmoSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETTMO(uint32_t h, const char* k) { theModule.Verb<&CTmoSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETTMO(uint32_t h, const char* k) { theModule.Verb<&CTmoSession::DatumTransmitted>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETTMO(uint32_t h, const char* k) { theModule.Verb<&CTmoSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETTMO(uint32_t h, const char* k) { theModule.Verb<&CTmoSession::MachineConnected>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETTMO(uint32_t h, const char* k) { theModule.Verb<&CTmoSession::MachineDisconnected>(h, k); }

// Timer ticks need nothing of this plug-in.
PLAT_EXPORT void HOSTAPI TIMSETTMO(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

}  // extern "C"
