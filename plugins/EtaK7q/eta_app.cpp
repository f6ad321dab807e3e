// The configuration display plug-in: its application object, its module and its exports.
#include "eta_ids.h"
#include "eta_session.h"
#include "fw/messages.h"
#include "fw/module_def.h"

namespace etak7q {
namespace {

fw::PluginTraits EtaTraits() {
  fw::PluginTraits t;
  t.registrationName = "ETAK7Q";
  t.messages.anotherAction = IDS_ANOTHER_ACTION;
  t.action = kEtaAction;
  t.moreActions = {kLstAction};
  // The host answers a comment read with no value sent.
  t.commentAsQuery = false;
  return t;
}

fw::PluginModule<CEtaSession> theModule("EtaK7q", EtaTraits());

}  // namespace
}  // namespace etak7q

using etak7q::CEtaSession;
using etak7q::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI ETAK7Q100(ValueRec* io) { theModule.Handshake(io); }

// The two lists: each begin creates the handle's session when it has none.
PLAT_EXPORT void HOSTAPI DEBSETETA(uint32_t h, const char* k) { theModule.CreatingVerb<&CEtaSession::ShowEtaDialog>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETETA(uint32_t h, const char* k) { theModule.Verb<&CEtaSession::ResetEta>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETLST(uint32_t h, const char* k) { theModule.CreatingVerb<&CEtaSession::ShowLstDialog>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETLST(uint32_t h, const char* k) { theModule.Verb<&CEtaSession::ResetLst>(h, k); }

// Nothing the plug-in shows depends on the machine's connection or on time.
PLAT_EXPORT void HOSTAPI CONETAK7Q(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECETAK7Q(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMETAK7Q(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

}  // extern "C"
