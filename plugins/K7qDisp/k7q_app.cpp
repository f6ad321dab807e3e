// The state display plug-in: its application object, its module and its exports.
#include "fw/messages.h"
#include "fw/module_def.h"
#include "k7q_ids.h"
#include "k7q_session.h"
#include "k7q_state_texts.h"

namespace k7qdisp {
namespace {

fw::PluginTraits K7qTraits() {
  fw::PluginTraits t;
  t.registrationName = "K7QDISP";
  t.messages.hostErrorBase = IDS_HOST_UNKNOWN_ERROR;
  t.messages.anotherAction = IDS_ANOTHER_ACTION;
  t.action = kEngineStateAction;
  return t;
}

// A session needs only the machine name of its handle, whatever the host level.
class CK7qDispApp : public fw::CSessionApp<CEngStaSession> {
 public:
  using CSessionApp::CSessionApp;

 protected:
  bool OpenSession(fw::CSettingSession& session) override { return session.ReadMachineName(); }
};

fw::PluginModule<CEngStaSession, CK7qDispApp> theModule("K7qDisp", K7qTraits());

char* Show(StateText text, int32_t value, int32_t relative) {
  return theModule.FormatState([&] { return text(value, relative); });
}

}  // namespace
}  // namespace k7qdisp

using k7qdisp::CEngStaSession;
using k7qdisp::Show;
using k7qdisp::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI K7QDISP100(ValueRec* io) { theModule.Handshake(io); }

// The engine state action: its begin creates the handle's session.
PLAT_EXPORT void HOSTAPI DEBENGSTA(uint32_t h, const char* k) {
  theModule.CreatingVerb<&CEngStaSession::StartEngineState>(h, k);
}
PLAT_EXPORT void HOSTAPI RSTENGSTA(uint32_t h, const char* k) { theModule.Verb<&CEngStaSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI VALENGSTA(uint32_t h, const char* k) { theModule.Verb<&CEngStaSession::FlagsChanged>(h, k); }

// The state formatters (raw value, relative flag).
PLAT_EXPORT char* HOSTAPI PISIG_6(int32_t v, int32_t r) { return Show(k7qdisp::Gain32Text, v, r); }
PLAT_EXPORT char* HOSTAPI PISIG_5(int32_t v, int32_t r) { return Show(k7qdisp::Gain16Text, v, r); }
PLAT_EXPORT char* HOSTAPI PISIG_2(int32_t v, int32_t r) { return Show(k7qdisp::Gain2Text, v, r); }
PLAT_EXPORT char* HOSTAPI CMDPSHPLL(int32_t v, int32_t r) { return Show(k7qdisp::PushPullText, v, r); }
PLAT_EXPORT char* HOSTAPI CMDPKHLD(int32_t v, int32_t r) { return Show(k7qdisp::PeakHoldText, v, r); }
PLAT_EXPORT char* HOSTAPI GEARPOS(int32_t v, int32_t r) { return Show(k7qdisp::GearPositionText, v, r); }
PLAT_EXPORT char* HOSTAPI GEARPSH(int32_t v, int32_t r) { return Show(k7qdisp::GearShiftText, v, r); }
PLAT_EXPORT char* HOSTAPI TYPCAPTVOL(int32_t v, int32_t r) { return Show(k7qdisp::SensorKindText, v, r); }
PLAT_EXPORT char* HOSTAPI TURBOSPEED(int32_t v, int32_t r) { return Show(k7qdisp::TurboSpeedText, v, r); }
PLAT_EXPORT char* HOSTAPI TURBOACCEL(int32_t v, int32_t r) { return Show(k7qdisp::TurboAccelerationText, v, r); }
PLAT_EXPORT char* HOSTAPI LOADSTATE(int32_t v, int32_t r) { return Show(k7qdisp::LoadStateText, v, r); }
PLAT_EXPORT char* HOSTAPI ENGSTATE(int32_t v, int32_t r) { return Show(k7qdisp::EngineStateText, v, r); }
PLAT_EXPORT char* HOSTAPI LIMSTATE(int32_t v, int32_t r) { return Show(k7qdisp::LimiterStateText, v, r); }
PLAT_EXPORT char* HOSTAPI LIMACTIV(int32_t v, int32_t r) { return Show(k7qdisp::LimiterActivityText, v, r); }
PLAT_EXPORT char* HOSTAPI DRIVWHEEL(int32_t v, int32_t r) { return Show(k7qdisp::DrivingWheelText, v, r); }
PLAT_EXPORT char* HOSTAPI LMBSTATE(int32_t v, int32_t r) { return Show(k7qdisp::LambdaStateText, v, r); }
PLAT_EXPORT char* HOSTAPI BANGSTATE(int32_t v, int32_t r) { return Show(k7qdisp::SwitchStateText, v, r); }
PLAT_EXPORT char* HOSTAPI EGRSTATE(int32_t v, int32_t r) { return Show(k7qdisp::SwitchStateText, v, r); }
PLAT_EXPORT char* HOSTAPI ERRORSTATE(int32_t v, int32_t r) { return Show(k7qdisp::ErrorStateText, v, r); }
PLAT_EXPORT char* HOSTAPI ERVITSTATE(int32_t v, int32_t r) { return Show(k7qdisp::SpeedErrorStateText, v, r); }
PLAT_EXPORT char* HOSTAPI TURBOMODE(int32_t v, int32_t r) { return Show(k7qdisp::TurboModeText, v, r); }
PLAT_EXPORT char* HOSTAPI COUPEDSTATE(int32_t v, int32_t r) { return Show(k7qdisp::CutOffStateText, v, r); }
PLAT_EXPORT char* HOSTAPI QICSTATE(int32_t v, int32_t r) { return Show(k7qdisp::InjectionStateText, v, r); }
PLAT_EXPORT char* HOSTAPI REGENSTATE(int32_t v, int32_t r) { return Show(k7qdisp::RegenerationStateText, v, r); }
PLAT_EXPORT char* HOSTAPI RSTISTATE(int32_t v, int32_t r) { return Show(k7qdisp::ResetStateText, v, r); }
PLAT_EXPORT char* HOSTAPI HEATSTATE(int32_t v, int32_t r) { return Show(k7qdisp::HeatingStateText, v, r); }
PLAT_EXPORT char* HOSTAPI EGRMAXTIM(int32_t v, int32_t r) { return Show(k7qdisp::RecirculationTimeText, v, r); }
PLAT_EXPORT char* HOSTAPI SMKLMBCOR(int32_t v, int32_t r) { return Show(k7qdisp::SmokeCorrectionText, v, r); }
PLAT_EXPORT char* HOSTAPI RAZDIFELM(int32_t v, int32_t r) { return Show(k7qdisp::ResetDifferenceText, v, r); }
PLAT_EXPORT char* HOSTAPI ATTMAXELM(int32_t v, int32_t r) { return Show(k7qdisp::AttenuationText, v, r); }
PLAT_EXPORT char* HOSTAPI RCOMAXELM(int32_t v, int32_t r) { return Show(k7qdisp::CorrectionLimitText, v, r); }

}  // extern "C"
