// The speed measurement plug-in: its application object, its module and its exports.
#include "fw/messages.h"
#include "fw/module_def.h"
#include "vit_action.h"
#include "vit_ids.h"
#include "vit_session.h"
#include "vit_time_text.h"

namespace tqzvit {
namespace {

fw::PluginTraits VitTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZVIT";
  t.messages.majorError = IDS_MAJOR_ERROR;
  t.messages.formatUnknown = IDS_FORMAT_UNKNOWN;
  t.messages.notReceived = IDS_NOT_RECEIVED;
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  t.report.shape = fw::ReportShape::Sectioned;
  t.action = kScaleAction;
  t.labelAsQuery = true;
  return t;
}

fw::PluginModule<CVitSession> theModule("TqzVit", VitTraits());

// A time formatter's text, with the words of the current resource language.
char* FormatTime(int32_t raw, int32_t relative, const TimeWords& words) {
  return theModule.FormatState([&] {
    return TimeText(raw, relative, words, fw::LoadResStringA(IDS_NEVER), fw::LoadResStringA(IDS_DISABLED));
  });
}

}  // namespace
}  // namespace tqzvit

using tqzvit::CVitSession;
using tqzvit::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZVIT100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETVIT(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETVIT(uint32_t h, const char* k) { theModule.Verb<&CVitSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETVIT(uint32_t h, const char* k) { theModule.Verb<&CVitSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETVIT(uint32_t h, const char* k) { theModule.Verb<&CVitSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETVIT(uint32_t h, const char* k) { theModule.Verb<&CVitSession::SensorsChanged>(h, k); }
PLAT_EXPORT void HOSTAPI STASETVIT(uint32_t h, const char* k) { theModule.Verb<&CVitSession::MirrorStatus>(h, k); }

// The parameter variables, each written back into its entry's table.
PLAT_EXPORT void HOSTAPI ACMSETVIT(uint32_t h, const char* k) {
  theModule.Verb<&CVitSession::ParameterChanged<tqzvit::kAcm>>(h, k);
}
PLAT_EXPORT void HOSTAPI DCMSETVIT(uint32_t h, const char* k) {
  theModule.Verb<&CVitSession::ParameterChanged<tqzvit::kDcm>>(h, k);
}
PLAT_EXPORT void HOSTAPI TVDSETVIT(uint32_t h, const char* k) {
  theModule.Verb<&CVitSession::ParameterChanged<tqzvit::kTvd>>(h, k);
}
PLAT_EXPORT void HOSTAPI TMDSETVIT(uint32_t h, const char* k) {
  theModule.Verb<&CVitSession::ParameterChanged<tqzvit::kTmd>>(h, k);
}
PLAT_EXPORT void HOSTAPI TVFSETVIT(uint32_t h, const char* k) {
  theModule.Verb<&CVitSession::ParameterChanged<tqzvit::kTvf>>(h, k);
}

// The scale action on a limit map: begun and ended by ECH, its transmission answered by SET.
PLAT_EXPORT void HOSTAPI DEBECHVIT(uint32_t h, const char* k) { theModule.Verb<&CVitSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTECHVIT(uint32_t h, const char* k) { theModule.Verb<&CVitSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETVIT(uint32_t h, const char* k) { theModule.Verb<&CVitSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETVIT(uint32_t h, const char* k) { theModule.Verb<&CVitSession::TransmissionError>(h, k); }

// A connected machine is asked for the live variables; a disconnection and the ticks need nothing.
PLAT_EXPORT void HOSTAPI CONSETVIT(uint32_t h, const char* k) { theModule.Verb<&CVitSession::Connected>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETVIT(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETVIT(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

// The time formatters (raw value, relative flag).
PLAT_EXPORT char* HOSTAPI TIMVITERR(int32_t raw, int32_t relative) {
  return tqzvit::FormatTime(raw, relative, tqzvit::kSpeedErrorTime);
}
PLAT_EXPORT char* HOSTAPI TIMMODERR(int32_t raw, int32_t relative) {
  return tqzvit::FormatTime(raw, relative, tqzvit::kModeErrorTime);
}
PLAT_EXPORT char* HOSTAPI TIMVITOUT(int32_t raw, int32_t relative) {
  return tqzvit::FormatTime(raw, relative, tqzvit::kSpeedTimeout);
}

}  // extern "C"
