// The measurement inputs plug-in: its application object, its module and its exports.
#include "fw/messages.h"
#include "fw/module_def.h"
#include "sen_flags.h"
#include "sen_messages.h"
#include "sen_reports.h"
#include "sen_session.h"
#include "value_text.h"

namespace tqzsen {
namespace {

fw::PluginTraits SenTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZSEN";
  t.defaultMachineName = u"";
  t.messages.formatUnknown = IDS_FORMAT_UNKNOWN;
  t.messages.notReceived = IDS_NOT_RECEIVED;
  t.messages.resetFailed = IDS_RESET_FAILED;
  t.messages.resetQuestion = IDS_RESET_QUESTION;
  t.messages.switchOff = IDS_SWITCH_OFF;
  t.report = CZelRepCnf::Layout();
  t.action = kInputsAction;
  t.moreActions = {kScaleAction, kAverageAction};
  t.labelAsQuery = true;
  t.dataStatusAsBool = true;
  return t;
}

fw::PluginModule<CSenSession> theModule("TqzSen", SenTraits());

}  // namespace
}  // namespace tqzsen

using tqzsen::CSenSession;
using tqzsen::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZSEN100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETSEN(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::Save>(h, k); }

PLAT_EXPORT void HOSTAPI TABSETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::ConfigChanged>(h, k); }
PLAT_EXPORT void HOSTAPI TITSETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::SourceTitleChanged>(h, k); }
PLAT_EXPORT void HOSTAPI VERSETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::ChannelAssignChanged>(h, k); }
PLAT_EXPORT void HOSTAPI STASETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::StatusChanged>(h, k); }
PLAT_EXPORT void HOSTAPI MODSETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::AverageConfigChanged>(h, k); }
PLAT_EXPORT void HOSTAPI MAPSETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::ConversionMapChanged>(h, k); }
PLAT_EXPORT void HOSTAPI MAPEDISEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::MapEditChanged>(h, k); }
PLAT_EXPORT void HOSTAPI PATSETSEN(uint32_t h, const char* k) {
  theModule.Verb<&CSenSession::AtmosphericPressureChanged>(h, k);
}
PLAT_EXPORT void HOSTAPI PEXSETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::ExhaustPressureChanged>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::ConnectionNotice>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::DisconnectionNotice>(h, k); }
PLAT_EXPORT void HOSTAPI TIMSETSEN(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

PLAT_EXPORT void HOSTAPI DEBSETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::BeginInputsAction>(h, k); }
PLAT_EXPORT void HOSTAPI DEBINVSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::BeginConversionScaleAction>(h, k); }
PLAT_EXPORT void HOSTAPI DEBMODSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::BeginAverageScaleAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::AbortInputsAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTINVSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::AbortScaleAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTMODSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::AbortAverageAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::InputsTransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI FEMINVSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::ScaleTransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI FEMMODSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::AverageTransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::InputsTransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI ERRINVSEN(uint32_t h, const char* k) { theModule.Verb<&CSenSession::ScaleTransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI ERRMODSEN(uint32_t h, const char* k) {
  theModule.Verb<&CSenSession::AverageTransmissionError>(h, k);
}


// Formatters: the raw value as 16 bits, as the host's values are.
PLAT_EXPORT char* HOSTAPI VALADCSEN(uint32_t index, int32_t datumId, int32_t raw, int32_t relative) {
  return theModule.Format(index, [&](CSenSession& s) { return s.FormatRawInput(datumId, uint16_t(raw), relative); });
}
PLAT_EXPORT char* HOSTAPI VALAUXSEN(uint32_t index, int32_t datumId, int32_t raw, int32_t relative) {
  return theModule.Format(index, [&](CSenSession& s) { return s.FormatMeasurement(datumId, uint16_t(raw), relative, false); });
}
PLAT_EXPORT char* HOSTAPI VALSPESEN(uint32_t index, int32_t datumId, int32_t raw, int32_t relative) {
  return theModule.Format(index, [&](CSenSession& s) { return s.FormatMeasurement(datumId, uint16_t(raw), relative, true); });
}
PLAT_EXPORT char* HOSTAPI MAPAUXSEN(uint32_t index, int32_t datumId, int32_t raw, int32_t relative) {
  return theModule.Format(index, [&](CSenSession& s) { return s.FormatMapCell(datumId, uint16_t(raw), relative, false); });
}
PLAT_EXPORT char* HOSTAPI MAPSPESEN(uint32_t index, int32_t datumId, int32_t raw, int32_t relative) {
  return theModule.Format(index, [&](CSenSession& s) { return s.FormatMapCell(datumId, uint16_t(raw), relative, true); });
}
PLAT_EXPORT char* HOSTAPI VALMPCUNS(uint32_t index, int32_t /*datumId*/, int32_t raw, int32_t relative) {
  return theModule.Format(index, [&](CSenSession&) { return tqzsen::PlainText(uint16_t(raw), relative != 0); });
}
PLAT_EXPORT char* HOSTAPI VALMPCSIG(uint32_t index, int32_t /*datumId*/, int32_t raw, int32_t /*relative*/) {
  return theModule.Format(index, [&](CSenSession&) { return tqzsen::SignedText(uint16_t(raw)); });
}
PLAT_EXPORT char* HOSTAPI VALMPCREF(uint32_t index, int32_t /*datumId*/, int32_t raw, int32_t relative) {
  return theModule.Format(index, [&](CSenSession&) {
    return uint16_t(raw) == 0 ? fw::LoadResStringA(tqzsen::IDS_NOT_USED) : tqzsen::PlainText(uint16_t(raw), relative != 0);
  });
}

}  // extern "C"
