// The driving wheels plug-in: its application object, its module and its exports.
#include "fw/messages.h"
#include "fw/module_def.h"
#include "whl_action.h"
#include "whl_ids.h"
#include "whl_session.h"

namespace tqzwhl {
namespace {

fw::PluginTraits WhlTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZWHL";
  t.messages.majorError = IDS_MAJOR_ERROR;
  t.messages.notReceived = IDS_NOT_RECEIVED;
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  t.action = kWheelAction;
  return t;
}

fw::PluginModule<CWhlSession> theModule("TqzWhl", WhlTraits());

}  // namespace
}  // namespace tqzwhl

using tqzwhl::CWhlSession;
using tqzwhl::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZWHL100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETWHL(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETWHL(uint32_t h, const char* k) { theModule.Verb<&CWhlSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETWHL(uint32_t h, const char* k) { theModule.Verb<&CWhlSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETWHL(uint32_t h, const char* k) { theModule.Verb<&CWhlSession::MaskChanged>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETWHL(uint32_t h, const char* k) { theModule.Verb<&CWhlSession::SensorsChanged>(h, k); }

PLAT_EXPORT void HOSTAPI DEBSETWHL(uint32_t h, const char* k) { theModule.Verb<&CWhlSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETWHL(uint32_t h, const char* k) { theModule.Verb<&CWhlSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETWHL(uint32_t h, const char* k) { theModule.Verb<&CWhlSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETWHL(uint32_t h, const char* k) { theModule.Verb<&CWhlSession::TransmissionError>(h, k); }

// A connected machine is asked for the wheel speeds the check uses; a disconnection and the ticks
// need nothing.
PLAT_EXPORT void HOSTAPI CONSETWHL(uint32_t h, const char* k) { theModule.Verb<&CWhlSession::Connected>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETWHL(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETWHL(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

}  // extern "C"
