// The SENT plug-in: its application object, its module and its exports.
#include <memory>

#include "fw/module_def.h"
#include "fw/verb_exports.h"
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

class CTqzSntApp : public fw::CPluginApp {
 public:
  CTqzSntApp() : CPluginApp(SntTraits()) {}

 protected:
  std::unique_ptr<fw::CSettingSession> NewSession(int32_t index) override {
    return std::make_unique<CSntSession>(index, *this);
  }
};

CTqzSntApp theApp;
plat::ModuleState moduleState = fw::MakeModuleState(theApp, "TqzSnt", &theApp);
fw::AppLifetime lifetime(moduleState);

template <auto Handler>
void Verb(uint32_t handle, const char* key) {
  fw::VerbExport<Handler>(moduleState, handle, key);
}

}  // namespace
}  // namespace tqzsnt

using tqzsnt::CSntSession;
using tqzsnt::Verb;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZSNT100(ValueRec* io) { fw::HandshakeExport(tqzsnt::moduleState, io); }

PLAT_EXPORT void HOSTAPI RUNSETSNT(uint32_t h, const char* k) { fw::RunExport(tqzsnt::moduleState, h, k); }
PLAT_EXPORT void HOSTAPI CLSSETSNT(uint32_t h, const char* k) { Verb<&CSntSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETSNT(uint32_t h, const char* k) { Verb<&CSntSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETSNT(uint32_t h, const char* k) { Verb<&CSntSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI RECSETSNT(uint32_t h, const char* k) { Verb<&CSntSession::TrackReceived>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETSNT(uint32_t h, const char* k) { Verb<&CSntSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETSNT(uint32_t h, const char* k) { Verb<&CSntSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETSNT(uint32_t h, const char* k) { Verb<&CSntSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETSNT(uint32_t h, const char* k) { Verb<&CSntSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETSNT(uint32_t h, const char* k) { Verb<&CSntSession::MachineDisconnected>(h, k); }

// Connection and timer ticks need nothing of this plug-in.
PLAT_EXPORT void HOSTAPI CONSETSNT(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(tqzsnt::moduleState); }
PLAT_EXPORT void HOSTAPI TIMSETSNT(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(tqzsnt::moduleState); }

}  // extern "C"
