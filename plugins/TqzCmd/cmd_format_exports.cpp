// The value formatter exports: the session of the handle formats, eight blanks without one. The
// duty and PID loops take their scale from the presence flags of the last check.
#include "cmd_app.h"
#include "cmd_value_text.h"

namespace {

using tqzcmd::CCmdSession;
using tqzcmd::PresenceFlags;
using tqzcmd::theModule;

// Whether a loop runs in half-scale, from the numbers the last check found configured.
using HalfScaleFn = bool (*)(const PresenceFlags&);

template <HalfScaleFn HalfScale>
char* Rco(uint32_t index, int32_t raw, int32_t relative) {
  return theModule.Format(index, [&](CCmdSession& s) { return tqzcmd::RcoValueText(raw, HalfScale(s.presence), relative != 0); });
}

template <HalfScaleFn HalfScale>
char* Pid(uint32_t index, int32_t raw) {
  return theModule.Format(index, [&](CCmdSession& s) { return tqzcmd::PidGainText(raw, HalfScale(s.presence)); });
}

bool IntakeBank1(const PresenceFlags& p) { return p.camshaftDelaying[0] != 0; }
bool IntakeBank2(const PresenceFlags& p) { return p.camshaftDelaying[1] != 0; }
bool ExhaustBank1(const PresenceFlags& p) { return p.camshaftDelaying[2] != 0; }
bool ExhaustBank2(const PresenceFlags& p) { return p.camshaftDelaying[3] != 0; }
bool IntakeCamshafts(const PresenceFlags& p) { return IntakeBank1(p) || IntakeBank2(p); }
bool ExhaustCamshafts(const PresenceFlags& p) { return ExhaustBank1(p) || ExhaustBank2(p); }
bool Motor1(const PresenceFlags& p) { return p.motor1Async != 0; }
bool Motor2(const PresenceFlags& p) { return p.motor2Async != 0; }
bool Throttle1(const PresenceFlags& p) { return p.throttle1Async != 0; }
bool Throttle2(const PresenceFlags& p) { return p.throttle2Async != 0; }

}  // namespace

extern "C" {

PLAT_EXPORT char* HOSTAPI VALAUXCMD(uint32_t h, int32_t id, int32_t raw, int32_t rel) {
  return theModule.Format(h, [&](CCmdSession& s) { return s.FormatPilotMapCell(id, raw, rel); });
}
PLAT_EXPORT char* HOSTAPI VARAUXCMD(uint32_t h, int32_t id, int32_t raw, int32_t rel) {
  return theModule.Format(h, [&](CCmdSession& s) { return s.FormatDatumById(id, raw, rel); });
}

PLAT_EXPORT char* HOSTAPI CAMRCMCMD(uint32_t h, int32_t, int32_t raw, int32_t rel) { return Rco<IntakeCamshafts>(h, raw, rel); }
PLAT_EXPORT char* HOSTAPI CEMRCMCMD(uint32_t h, int32_t, int32_t raw, int32_t rel) { return Rco<ExhaustCamshafts>(h, raw, rel); }
PLAT_EXPORT char* HOSTAPI CA0RCOCMD(uint32_t h, int32_t, int32_t raw, int32_t rel) { return Rco<IntakeBank1>(h, raw, rel); }
PLAT_EXPORT char* HOSTAPI CA1RCOCMD(uint32_t h, int32_t, int32_t raw, int32_t rel) { return Rco<IntakeBank2>(h, raw, rel); }
PLAT_EXPORT char* HOSTAPI CE0RCOCMD(uint32_t h, int32_t, int32_t raw, int32_t rel) { return Rco<ExhaustBank1>(h, raw, rel); }
PLAT_EXPORT char* HOSTAPI CE1RCOCMD(uint32_t h, int32_t, int32_t raw, int32_t rel) { return Rco<ExhaustBank2>(h, raw, rel); }
PLAT_EXPORT char* HOSTAPI EL0RCOCMD(uint32_t h, int32_t, int32_t raw, int32_t rel) { return Rco<Motor1>(h, raw, rel); }
PLAT_EXPORT char* HOSTAPI EL1RCOCMD(uint32_t h, int32_t, int32_t raw, int32_t rel) { return Rco<Motor2>(h, raw, rel); }
PLAT_EXPORT char* HOSTAPI ET0RCOCMD(uint32_t h, int32_t, int32_t raw, int32_t rel) { return Rco<Throttle1>(h, raw, rel); }
PLAT_EXPORT char* HOSTAPI ET1RCOCMD(uint32_t h, int32_t, int32_t raw, int32_t rel) { return Rco<Throttle2>(h, raw, rel); }

PLAT_EXPORT char* HOSTAPI CA0PIDCMD(uint32_t h, int32_t, int32_t raw, int32_t) { return Pid<IntakeBank1>(h, raw); }
PLAT_EXPORT char* HOSTAPI CA1PIDCMD(uint32_t h, int32_t, int32_t raw, int32_t) { return Pid<IntakeBank2>(h, raw); }
PLAT_EXPORT char* HOSTAPI CE0PIDCMD(uint32_t h, int32_t, int32_t raw, int32_t) { return Pid<ExhaustBank1>(h, raw); }
PLAT_EXPORT char* HOSTAPI CE1PIDCMD(uint32_t h, int32_t, int32_t raw, int32_t) { return Pid<ExhaustBank2>(h, raw); }
PLAT_EXPORT char* HOSTAPI EL0PIDCMD(uint32_t h, int32_t, int32_t raw, int32_t) { return Pid<Motor1>(h, raw); }
PLAT_EXPORT char* HOSTAPI EL1PIDCMD(uint32_t h, int32_t, int32_t raw, int32_t) { return Pid<Motor2>(h, raw); }
PLAT_EXPORT char* HOSTAPI ET0PIDCMD(uint32_t h, int32_t, int32_t raw, int32_t) { return Pid<Throttle1>(h, raw); }
PLAT_EXPORT char* HOSTAPI ET1PIDCMD(uint32_t h, int32_t, int32_t raw, int32_t) { return Pid<Throttle2>(h, raw); }

}  // extern "C"
