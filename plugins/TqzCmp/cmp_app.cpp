// The complementary commands plug-in: its application object, its module and its exports.
#include "cmp_action.h"
#include "cmp_ids.h"
#include "cmp_session.h"
#include "cmp_state_text.h"
#include "fw/messages.h"
#include "fw/module_def.h"

namespace tqzcmp {
namespace {

fw::PluginTraits CmpTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZCMP";
  t.messages.majorError = IDS_MAJOR_ERROR;
  t.messages.formatUnknown = IDS_FORMAT_UNKNOWN;
  t.messages.notReceived = IDS_NOT_RECEIVED;
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  t.report.shape = fw::ReportShape::Sectioned;
  t.report.emptyLabelMalformed = true;
  t.action = kScaleAction;
  return t;
}

fw::PluginModule<CCmpSession> theModule("TqzCmp", CmpTraits());

constexpr ActionWords kCut{IDS_CUT, IDS_TO_CUT};
constexpr ActionWords kFreeze{IDS_FREEZE, IDS_TO_FREEZE};
constexpr ActionWords kForbid{IDS_FORBID, IDS_TO_FORBID};

char* FormatCommandState(int32_t raw, int32_t relative, const ActionWords& words) {
  return theModule.FormatState([&] { return fw::LoadResStringA(StateTextId(raw, relative, words)); });
}

}  // namespace
}  // namespace tqzcmp

using tqzcmp::CCmpSession;
using tqzcmp::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZCMP100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETCMP(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETCMP(uint32_t h, const char* k) { theModule.Verb<&CCmpSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETCMP(uint32_t h, const char* k) { theModule.Verb<&CCmpSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETCMP(uint32_t h, const char* k) { theModule.Verb<&CCmpSession::ChangeNotice>(h, k); }
PLAT_EXPORT void HOSTAPI KNKSETCMP(uint32_t h, const char* k) { theModule.Verb<&CCmpSession::OnKnockChanged>(h, k); }

// The scale action on a pilot map.
PLAT_EXPORT void HOSTAPI DEBSETCMP(uint32_t h, const char* k) { theModule.Verb<&CCmpSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETCMP(uint32_t h, const char* k) { theModule.Verb<&CCmpSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETCMP(uint32_t h, const char* k) { theModule.Verb<&CCmpSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETCMP(uint32_t h, const char* k) { theModule.Verb<&CCmpSession::TransmissionError>(h, k); }

// The machine's connection and the ticks need nothing.
PLAT_EXPORT void HOSTAPI CONSETCMP(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECSETCMP(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETCMP(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

// The state formatters (raw value, relative flag): cut, freeze and forbid commands.
PLAT_EXPORT char* HOSTAPI AFFCBNG(int32_t raw, int32_t relative) {
  return tqzcmp::FormatCommandState(raw, relative, tqzcmp::kCut);
}
PLAT_EXPORT char* HOSTAPI AFFCEGR(int32_t raw, int32_t relative) {
  return tqzcmp::FormatCommandState(raw, relative, tqzcmp::kCut);
}
PLAT_EXPORT char* HOSTAPI AFFCHEA(int32_t raw, int32_t relative) {
  return tqzcmp::FormatCommandState(raw, relative, tqzcmp::kCut);
}
PLAT_EXPORT char* HOSTAPI AFFCLMB(int32_t raw, int32_t relative) {
  return tqzcmp::FormatCommandState(raw, relative, tqzcmp::kCut);
}
PLAT_EXPORT char* HOSTAPI AFFCKNK(int32_t raw, int32_t relative) {
  return tqzcmp::FormatCommandState(raw, relative, tqzcmp::kFreeze);
}
PLAT_EXPORT char* HOSTAPI AFFGLIC(int32_t raw, int32_t relative) {
  return tqzcmp::FormatCommandState(raw, relative, tqzcmp::kFreeze);
}
PLAT_EXPORT char* HOSTAPI AFFCRGN(int32_t raw, int32_t relative) {
  return tqzcmp::FormatCommandState(raw, relative, tqzcmp::kForbid);
}

}  // extern "C"
