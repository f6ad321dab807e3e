// The turbo packs plug-in: its application object, its module and its exports.
#include "fw/module_def.h"
#include "fw/strategy_session.h"
#include "tur_ids.h"
#include "tur_session.h"

namespace tqztur {
namespace {

fw::PluginTraits TurTraits() {
  fw::StrategyVariant v;
  v.registrationName = "TQZTUR";
  v.report = {IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP, IDS_REPORT_TITLE};
  v.report.shape = fw::ReportShape::Sectioned;
  v.notReceived = IDS_NOT_RECEIVED;
  // The written bit stays until the next RUN.
  v.rstClears = 0x38;
  fw::PluginTraits t = fw::StrategyTraits(v);
  t.titleTextsValue = 0;
  return t;
}

fw::PluginModule<CTurSession> theModule("TqzTur", TurTraits());

}  // namespace
}  // namespace tqztur

using tqztur::CTurSession;
using tqztur::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZTUR100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETTUR(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETTUR(uint32_t h, const char* k) { theModule.Verb<&CTurSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETTUR(uint32_t h, const char* k) { theModule.Verb<&CTurSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETTUR(uint32_t h, const char* k) { theModule.Verb<&CTurSession::PackChanged>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETTUR(uint32_t h, const char* k) { theModule.Verb<&CTurSession::SensorsChanged>(h, k); }
PLAT_EXPORT void HOSTAPI CMDSETTUR(uint32_t h, const char* k) { theModule.Verb<&CTurSession::CommandsChanged>(h, k); }
PLAT_EXPORT void HOSTAPI VALDATTUR(uint32_t h, const char* k) { theModule.Verb<&CTurSession::TwinDataChanged>(h, k); }
PLAT_EXPORT void HOSTAPI STADATTUR(uint32_t h, const char* k) { theModule.Verb<&CTurSession::TwinStatusChanged>(h, k); }
PLAT_EXPORT void HOSTAPI TITDATTUR(uint32_t h, const char* k) { theModule.Verb<&CTurSession::TwinTitlesChanged>(h, k); }
PLAT_EXPORT void HOSTAPI HLPDATTUR(uint32_t h, const char* k) { theModule.Verb<&CTurSession::TwinHelpChanged>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETTUR(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECSETTUR(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETTUR(uint32_t, const char*) { theModule.Ignore(); }

}  // extern "C"
