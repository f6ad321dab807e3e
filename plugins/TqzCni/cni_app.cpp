// The injectors plug-in: its application object, its module and its exports.
#include "cni_ids.h"
#include "cni_session.h"
#include "fw/module_def.h"

namespace tqzcni {
namespace {

fw::PluginTraits CniTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZCNI";
  t.messages.formatUnknown = 17015;
  t.messages.notReceived = 17016;
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_FRAME;
  t.report.titleId = IDS_REPORT_TITLE;
  t.report.shape = fw::ReportShape::Plain;
  // The selection is the main action; the pack save runs beside it, never at the same time.
  t.moreActions = {kPackSaveAction};
  return t;
}

fw::PluginModule<CCniSession> theModule("TqzCni", CniTraits());

// Connection, disconnection and timer ticks need nothing of this plug-in.
void Ignored(uint32_t /*handle*/, const char* /*key*/) { theModule.Ignore(); }

}  // namespace
}  // namespace tqzcni

using tqzcni::CCniSession;
using tqzcni::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZCNI100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETCNI(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETCNI(uint32_t h, const char* k) { theModule.Verb<&CCniSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETCNI(uint32_t h, const char* k) { theModule.Verb<&CCniSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETCNI(uint32_t h, const char* k) { theModule.Verb<&CCniSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETCNI(uint32_t h, const char* k) { theModule.Verb<&CCniSession::BeginPackSelection>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETCNI(uint32_t h, const char* k) { theModule.Verb<&CCniSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETCNI(uint32_t h, const char* k) { theModule.Verb<&CCniSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETCNI(uint32_t h, const char* k) { theModule.Verb<&CCniSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI USIPAKCNI(uint32_t h, const char* k) { theModule.Verb<&CCniSession::BeginPackSave>(h, k); }
PLAT_EXPORT void HOSTAPI RSTUSICNI(uint32_t h, const char* k) { theModule.Verb<&CCniSession::EndPackSave>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETCNI(uint32_t h, const char* k) { tqzcni::Ignored(h, k); }
PLAT_EXPORT void HOSTAPI DECSETCNI(uint32_t h, const char* k) { tqzcni::Ignored(h, k); }
PLAT_EXPORT void HOSTAPI TIMSETCNI(uint32_t h, const char* k) { tqzcni::Ignored(h, k); }

}  // extern "C"
