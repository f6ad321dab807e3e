// The injectors plug-in: its application object, its module and its exports.
#include "cni_ids.h"
#include "cni_session.h"
#include "fw/module_def.h"
#include "fw/verb_exports.h"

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

class CTqzCniApp : public fw::CPluginApp {
 public:
  CTqzCniApp() : CPluginApp(CniTraits()) {}

 protected:
  std::unique_ptr<fw::CSettingSession> NewSession(int32_t index) override {
    return std::make_unique<CCniSession>(index, *this);
  }
};

CTqzCniApp theApp;
plat::ModuleState moduleState = fw::MakeModuleState(theApp, "TqzCni", &theApp);
fw::AppLifetime lifetime(moduleState);

template <auto Handler>
void Verb(uint32_t handle, const char* key) {
  fw::VerbExport<Handler>(moduleState, handle, key);
}

// Connection, disconnection and timer ticks need nothing of this plug-in.
void Ignored(uint32_t /*handle*/, const char* /*key*/) { fw::IgnoreNotification(moduleState); }

}  // namespace
}  // namespace tqzcni

using tqzcni::CCniSession;
using tqzcni::Verb;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZCNI100(ValueRec* io) { fw::HandshakeExport(tqzcni::moduleState, io); }

PLAT_EXPORT void HOSTAPI RUNSETCNI(uint32_t h, const char* k) { fw::RunExport(tqzcni::moduleState, h, k); }
PLAT_EXPORT void HOSTAPI CLSSETCNI(uint32_t h, const char* k) { Verb<&CCniSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETCNI(uint32_t h, const char* k) { Verb<&CCniSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETCNI(uint32_t h, const char* k) { Verb<&CCniSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETCNI(uint32_t h, const char* k) { Verb<&CCniSession::BeginPackSelection>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETCNI(uint32_t h, const char* k) { Verb<&CCniSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETCNI(uint32_t h, const char* k) { Verb<&CCniSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETCNI(uint32_t h, const char* k) { Verb<&CCniSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI USIPAKCNI(uint32_t h, const char* k) { Verb<&CCniSession::BeginPackSave>(h, k); }
PLAT_EXPORT void HOSTAPI RSTUSICNI(uint32_t h, const char* k) { Verb<&CCniSession::EndPackSave>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETCNI(uint32_t h, const char* k) { tqzcni::Ignored(h, k); }
PLAT_EXPORT void HOSTAPI DECSETCNI(uint32_t h, const char* k) { tqzcni::Ignored(h, k); }
PLAT_EXPORT void HOSTAPI TIMSETCNI(uint32_t h, const char* k) { tqzcni::Ignored(h, k); }

}  // extern "C"
