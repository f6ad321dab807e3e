// The sequential gearbox plug-in: its application object, its module and its exports.
#include "fw/messages.h"
#include "fw/module_def.h"
#include "gea_flags.h"
#include "gea_ids.h"
#include "gea_session.h"

namespace tqzgea {
namespace {

fw::PluginTraits GeaTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZGEA";
  t.messages.majorError = IDS_MAJOR_ERROR;
  t.messages.formatUnknown = IDS_FORMAT_UNKNOWN;
  t.messages.notReceived = IDS_NOT_RECEIVED;
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  t.action = kGearboxAction;
  t.moreActions = {kMapScaleAction};
  return t;
}

fw::PluginModule<CGeaSession> theModule("TqzGea", GeaTraits());

}  // namespace
}  // namespace tqzgea

using tqzgea::CGeaSession;
using tqzgea::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZGEA100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETGEA(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETGEA(uint32_t h, const char* k) { theModule.Verb<&CGeaSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETGEA(uint32_t h, const char* k) { theModule.Verb<&CGeaSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETGEA(uint32_t h, const char* k) { theModule.Verb<&CGeaSession::GearboxChanged>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETGEA(uint32_t h, const char* k) { theModule.Verb<&CGeaSession::InputsChanged>(h, k); }
PLAT_EXPORT void HOSTAPI NIVSETGEA(uint32_t h, const char* k) { theModule.Verb<&CGeaSession::PotentiometerChanged>(h, k); }

// The gearbox setting.
PLAT_EXPORT void HOSTAPI DEBSETGEA(uint32_t h, const char* k) { theModule.Verb<&CGeaSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETGEA(uint32_t h, const char* k) { theModule.Verb<&CGeaSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETGEA(uint32_t h, const char* k) { theModule.Verb<&CGeaSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETGEA(uint32_t h, const char* k) { theModule.Verb<&CGeaSession::TransmissionError>(h, k); }

// The map scale action.
PLAT_EXPORT void HOSTAPI DEBECHGEA(uint32_t h, const char* k) { theModule.Verb<&CGeaSession::BeginMapScaleAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTECHGEA(uint32_t h, const char* k) { theModule.Verb<&CGeaSession::AbortMapScaleAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMECHGEA(uint32_t h, const char* k) { theModule.Verb<&CGeaSession::MapScaleTransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRECHGEA(uint32_t h, const char* k) { theModule.Verb<&CGeaSession::MapScaleTransmissionError>(h, k); }

// Ticks and the disconnection drive the live gear recording of the gearbox editors only; the
// connection needs nothing.
PLAT_EXPORT void HOSTAPI TIMSETGEA(uint32_t h, const char* k) { theModule.Verb<&CGeaSession::TimerTick>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETGEA(uint32_t h, const char* k) {
  theModule.Verb<&CGeaSession::RecordingDisconnected>(h, k);
}
PLAT_EXPORT void HOSTAPI CONSETGEA(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

}  // extern "C"
