// The knock detection plug-in: its application object, its module and its exports.
#include "fw/module_def.h"
#include "fw/verb_exports.h"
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

class CTqzKnkApp : public fw::CPluginApp {
 public:
  CTqzKnkApp() : CPluginApp(KnockTraits()) {}

 protected:
  std::unique_ptr<fw::CSettingSession> NewSession(int32_t index) override {
    return std::make_unique<CKnkSession>(index, *this);
  }
};

CTqzKnkApp theApp;
plat::ModuleState moduleState = fw::MakeModuleState(theApp, "TqzKnk", &theApp);
fw::AppLifetime lifetime(moduleState);

template <auto Handler>
void Verb(uint32_t handle, const char* key) {
  fw::VerbExport<Handler>(moduleState, handle, key);
}

}  // namespace
}  // namespace tqzknk

using tqzknk::CKnkSession;
using tqzknk::Verb;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZKNK100(ValueRec* io) { fw::HandshakeExport(tqzknk::moduleState, io); }

PLAT_EXPORT void HOSTAPI RUNSETKNK(uint32_t h, const char* k) { fw::RunExport(tqzknk::moduleState, h, k); }
PLAT_EXPORT void HOSTAPI CLSSETKNK(uint32_t h, const char* k) { Verb<&CKnkSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETKNK(uint32_t h, const char* k) { Verb<&CKnkSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI IMASETKNK(uint32_t h, const char* k) { Verb<&CKnkSession::BeginImportation>(h, k); }
PLAT_EXPORT void HOSTAPI EMASETKNK(uint32_t h, const char* k) { Verb<&CKnkSession::EndImportation>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETKNK(uint32_t h, const char* k) { Verb<&CKnkSession::OnKnockTableChanged>(h, k); }
PLAT_EXPORT void HOSTAPI ENGSETKNK(uint32_t h, const char* k) { Verb<&CKnkSession::OnEngineTableChanged>(h, k); }
PLAT_EXPORT void HOSTAPI MAPSETKNK(uint32_t h, const char* k) { Verb<&CKnkSession::OnMapChanged>(h, k); }
PLAT_EXPORT void HOSTAPI MAPEDIKNK(uint32_t h, const char* k) { Verb<&CKnkSession::OnMapEditState>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETKNK(uint32_t h, const char* k) { Verb<&CKnkSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI LEVSETKNK(uint32_t h, const char* k) { Verb<&CKnkSession::OnLevel>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETKNK(uint32_t h, const char* k) { Verb<&CKnkSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETKNK(uint32_t h, const char* k) { Verb<&CKnkSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETKNK(uint32_t h, const char* k) { Verb<&CKnkSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI TIMSETKNK(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(tqzknk::moduleState); }
PLAT_EXPORT void HOSTAPI CONSETKNK(uint32_t h, const char* k) { Verb<&CKnkSession::OnConnect>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETKNK(uint32_t h, const char* k) { Verb<&CKnkSession::OnDisconnect>(h, k); }

}  // extern "C"
