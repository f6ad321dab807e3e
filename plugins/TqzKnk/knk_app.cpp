// The knock detection plug-in: its application object, its module and its exports.
#include "fw/module_def.h"
#include "knk_ids.h"
#include "knk_session.h"

namespace tqzknk {
namespace {

fw::PluginTraits KnockTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZKNK";
  t.messages.formatUnknown = IDS_KNOCK_FORMAT_UNKNOWN;
  t.messages.notReceived = IDS_NOT_RECEIVED;
  t.messages.resetFailed = IDS_RESET_FAILED;
  t.messages.resetQuestion = IDS_RESET_QUESTION;
  t.messages.switchOff = IDS_SWITCH_OFF;
  // The knock table's report; the correction map has its own beside it.
  t.report = CKnkSession::KnockReportLayout();
  return t;
}

fw::PluginModule<CKnkSession> theModule("TqzKnk", KnockTraits());

}  // namespace
}  // namespace tqzknk

using tqzknk::CKnkSession;
using tqzknk::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZKNK100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETKNK(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI IMASETKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::BeginImportation>(h, k); }
PLAT_EXPORT void HOSTAPI EMASETKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::EndImportation>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::OnKnockTableChanged>(h, k); }
PLAT_EXPORT void HOSTAPI ENGSETKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::OnEngineTableChanged>(h, k); }
PLAT_EXPORT void HOSTAPI MAPSETKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::OnMapChanged>(h, k); }
PLAT_EXPORT void HOSTAPI MAPEDIKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::OnMapEditState>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI LEVSETKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::OnLevel>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI TIMSETKNK(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI CONSETKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::OnConnect>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETKNK(uint32_t h, const char* k) { theModule.Verb<&CKnkSession::OnDisconnect>(h, k); }

}  // extern "C"
