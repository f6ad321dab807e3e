// The auxiliary commands plug-in: its application object, its module and its verb exports. Each
// export makes the module current and hands the verb to the session of the handle (RUN creates
// it); the value formatters are beside them.
#include "cmd_app.h"

#include "cmd_ids.h"

namespace tqzcmd {
namespace {

fw::PluginTraits CommandTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZCMD";
  // One item per output under the general findings of the set.
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  t.report.shape = fw::ReportShape::Sectioned;
  t.action = kEditAction;
  t.moreActions = {kRevCounterAction, kNormalizeAction};
  return t;
}

}  // namespace

fw::PluginModule<CCmdSession> theModule("TqzCmd", CommandTraits());

}  // namespace tqzcmd

using tqzcmd::CCmdSession;
using tqzcmd::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZCMD100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETCMD(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::SensorsChanged>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::Connected>(h, k); }
PLAT_EXPORT void HOSTAPI VALMPCCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::MpcChanged>(h, k); }
PLAT_EXPORT void HOSTAPI VALMPDCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::MpdChanged>(h, k); }
PLAT_EXPORT void HOSTAPI STAMPCCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::MpcStateChanged>(h, k); }
PLAT_EXPORT void HOSTAPI STAMPDCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::MpdStateChanged>(h, k); }
PLAT_EXPORT void HOSTAPI MOTSETCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::EngineChanged>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::BeginEdit>(h, k); }
PLAT_EXPORT void HOSTAPI CTOSETCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::BeginRevCounterEdit>(h, k); }
PLAT_EXPORT void HOSTAPI NORSETCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::NormalizePilotMap>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::TransmissionError>(h, k); }
// The host answers every end of action with RST, also the one of a failed RUN.
PLAT_EXPORT void HOSTAPI RSTSETCMD(uint32_t h, const char* k) { theModule.Verb<&CCmdSession::AbortAction>(h, k); }

// Disconnection and timer ticks need nothing of this plug-in.
PLAT_EXPORT void HOSTAPI DECSETCMD(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETCMD(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

}  // extern "C"
