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
  v.labelInErrorBox = true;
  fw::PluginTraits t = fw::StrategyTraits(v);
  t.titleTextsValue = 0;
  // Once an edit wrote a pack table, every later OK on a live machine transmits the edited pack.
  t.action.writtenKeptUntilRun = true;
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
PLAT_EXPORT void HOSTAPI DEBECHTUR(uint32_t h, const char* k) { theModule.Verb<&CTurSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTECHTUR(uint32_t h, const char* k) { theModule.Verb<&CTurSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETTUR(uint32_t h, const char* k) { theModule.Verb<&CTurSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETTUR(uint32_t h, const char* k) { theModule.Verb<&CTurSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETTUR(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECSETTUR(uint32_t, const char*) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETTUR(uint32_t, const char*) { theModule.Ignore(); }

}  // extern "C"
