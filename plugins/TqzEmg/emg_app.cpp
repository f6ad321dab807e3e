// The engine configuration plug-in: its application object, its module and its exports. Each
// export makes the module current and hands the verb to the session of the handle (RUN creates
// it).
#include "emg_ids.h"
#include "emg_session.h"
#include "emg_tables.h"
#include "fw/module_def.h"

namespace tqzemg {
namespace {

fw::PluginTraits EngineTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZEMG";
  t.messages.formatUnknown = IDS_FORMAT_UNKNOWN;
  t.messages.notReceived = IDS_NOT_RECEIVED;
  t.messages.resetFailed = IDS_RESET_FAILED;
  t.messages.resetQuestion = IDS_RESET_QUESTION;
  t.messages.switchOff = IDS_SWITCH_OFF;
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  t.report.shape = fw::ReportShape::Plain;
  // The edit action: no configuration here needs a machine reset, and 0x40 and 0x80 are the
  // check's own bits, which RST leaves alone.
  t.action.rstClears = 0x38;
  t.action.resetNeeded = 0;
  t.action.tableWritten = SES_EDIT_WRITTEN;
  return t;
}

fw::PluginModule<CEmgSession> theModule("TqzEmg", EngineTraits());

}  // namespace
}  // namespace tqzemg

using tqzemg::CEmgSession;
using tqzemg::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZEMG100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETEMG(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETEMG(uint32_t h, const char* k) { theModule.Verb<&CEmgSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETEMG(uint32_t h, const char* k) { theModule.Verb<&CEmgSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETEMG(uint32_t h, const char* k) { theModule.Verb<&CEmgSession::OnDataChanged>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETEMG(uint32_t h, const char* k) { theModule.Verb<&CEmgSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETEMG(uint32_t h, const char* k) { theModule.Verb<&CEmgSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETEMG(uint32_t h, const char* k) { theModule.Verb<&CEmgSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETEMG(uint32_t h, const char* k) { theModule.Verb<&CEmgSession::TransmissionError>(h, k); }

// Connection, disconnection and timer ticks need nothing of this plug-in.
PLAT_EXPORT void HOSTAPI CONSETEMG(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECSETEMG(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETEMG(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

}  // extern "C"
