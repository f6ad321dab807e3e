// The X-CAN plug-in: its variant of the auxiliary CAN sources, its application object, its module
// and its exports.
#include "can_session.h"
#include "can_variant.h"
#include "fw/module_def.h"
#include "fw/verb_exports.h"

namespace tqzxcan {
namespace {

// The X-CAN bus: every bus type, the special dash-board types included.
constexpr auxcan::CanVariant kXcanVariant{"TQZXCA", 0xFF00, "(XC%u) "};

class CXcaSession final : public auxcan::CCanSession {
 public:
  CXcaSession(int32_t index, fw::CPluginApp& app) : CCanSession(index, app, kXcanVariant) {}
};

class CTqzXcanApp : public fw::CPluginApp {
 public:
  CTqzXcanApp() : CPluginApp(auxcan::CanTraits(kXcanVariant)) {}

 protected:
  std::unique_ptr<fw::CSettingSession> NewSession(int32_t index) override {
    return std::make_unique<CXcaSession>(index, *this);
  }
};

CTqzXcanApp theApp;
plat::ModuleState moduleState = fw::MakeModuleState(theApp, "TqzXcan", &theApp);
fw::AppLifetime lifetime(moduleState);

template <auto Handler>
void Verb(uint32_t handle, const char* key) {
  fw::VerbExport<Handler>(moduleState, handle, key);
}

}  // namespace
}  // namespace tqzxcan

using auxcan::CCanSession;
using tqzxcan::Verb;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZXCA100(ValueRec* io) { fw::HandshakeExport(tqzxcan::moduleState, io); }

PLAT_EXPORT void HOSTAPI RUNSETXCA(uint32_t h, const char* k) { fw::RunExport(tqzxcan::moduleState, h, k); }
PLAT_EXPORT void HOSTAPI CLSSETXCA(uint32_t h, const char* k) { Verb<&CCanSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETXCA(uint32_t h, const char* k) { Verb<&CCanSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETXCA(uint32_t h, const char* k) { Verb<&CCanSession::OnFrameTableChanged>(h, k); }
PLAT_EXPORT void HOSTAPI VERSETXCA(uint32_t h, const char* k) { Verb<&CCanSession::OnInitValuesChanged>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETXCA(uint32_t h, const char* k) { Verb<&CCanSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETXCA(uint32_t h, const char* k) { Verb<&CCanSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETXCA(uint32_t h, const char* k) { Verb<&CCanSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETXCA(uint32_t h, const char* k) { Verb<&CCanSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETXCA(uint32_t h, const char* k) { Verb<&CCanSession::Connected>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETXCA(uint32_t h, const char* k) { Verb<&CCanSession::Disconnected>(h, k); }
// No live procedure runs on ticks.
PLAT_EXPORT void HOSTAPI TIMSETXCA(uint32_t /*h*/, const char* /*k*/) { fw::IgnoreNotification(tqzxcan::moduleState); }

PLAT_EXPORT char* HOSTAPI VALXCAN(uint32_t h, int32_t id, int32_t raw, int32_t rel) {
  return fw::FormatExport<CCanSession>(tqzxcan::moduleState, h,
                                       [&](CCanSession& s) { return s.FormatDatum(id, raw, rel); });
}

}  // extern "C"
