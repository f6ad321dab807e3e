// The actuator calibration plug-in: its application object, its module and its exports. Every
// calibration has one export family (DEBSET, RSTSET, FEMSET, ERRSET and, for most, VALSET
// followed by its code), each export one line naming the family body of its calibration.
#include "cal_calibrations.h"
#include "cal_ids.h"
#include "cal_session.h"
#include "fw/module_def.h"

namespace tqzcal {
namespace {

fw::PluginTraits CalibrationTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZCAL";
  t.messages.anotherAction = IDS_ANOTHER_CALIBRATION;
  t.messages.majorError = IDS_MAJOR_ERROR;
  t.messages.notReceived = IDS_NOT_RECEIVED;
  // The report: a general text, then one section per potentiometer item.
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  t.report.shape = fw::ReportShape::Sectioned;
  // The twelve calibrations, one action kind each: at most one runs on a machine, and a new
  // request for the running one takes it over.
  t.action = kCalibrations.front().kind;
  for (std::size_t k = 1; k < kCalibrations.size(); ++k) t.moreActions.push_back(kCalibrations[k].kind);
  t.busyRequest = fw::BusyRequest::TakeOver;
  return t;
}

fw::PluginModule<CCalSession> theModule("TqzCal", CalibrationTraits());

// The export family of calibration C.
template <CalId C>
struct Family {
  static void Begin(uint32_t h, const char* k) { theModule.Verb<&CCalSession::BeginCalibration<C>>(h, k); }
  static void Abort(uint32_t h, const char* k) { theModule.Verb<&CCalSession::AbortCalibration<C>>(h, k); }
  static void Sent(uint32_t h, const char* k) { theModule.Verb<&CCalSession::CalibrationSent<C>>(h, k); }
  static void Failed(uint32_t h, const char* k) { theModule.Verb<&CCalSession::CalibrationFailed<C>>(h, k); }
  static void Value(uint32_t h, const char* k) { theModule.Verb<&CCalSession::CalibrationValue<C>>(h, k); }
};

using Pmh = Family<CalId::PMH>;
using Pha = Family<CalId::PHA>;
using Phe = Family<CalId::PHE>;
using Rac = Family<CalId::RAC>;
using Ped = Family<CalId::PED>;
using Pe0 = Family<CalId::PE0>;
using Pe1 = Family<CalId::PE1>;
using Pap = Family<CalId::PAP>;
using Egr = Family<CalId::EGR>;
using Vg0 = Family<CalId::VG0>;
using Vg1 = Family<CalId::VG1>;
using Vg2 = Family<CalId::VG2>;

}  // namespace
}  // namespace tqzcal

using tqzcal::CCalSession;
using tqzcal::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZCAL100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETCAL(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETCAL(uint32_t h, const char* k) { theModule.Verb<&CCalSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETCAL(uint32_t h, const char* k) { theModule.Verb<&CCalSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETCAL(uint32_t h, const char* k) { theModule.Verb<&CCalSession::ItemTableChanged>(h, k); }
PLAT_EXPORT void HOSTAPI SENSETCAL(uint32_t h, const char* k) { theModule.Verb<&CCalSession::SensorTableChanged>(h, k); }
PLAT_EXPORT void HOSTAPI CMDSETCAL(uint32_t h, const char* k) { theModule.Verb<&CCalSession::CommandTableChanged>(h, k); }
PLAT_EXPORT void HOSTAPI TIMSETCAL(uint32_t h, const char* k) { theModule.Verb<&CCalSession::DispatchTimerTick>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETCAL(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECSETCAL(uint32_t h, const char* k) { theModule.Verb<&CCalSession::AbortOnDisconnection>(h, k); }

// The references of the flywheel top-dead-centre mark and of the intake and exhaust camshaft marks.
PLAT_EXPORT void HOSTAPI DEBSETPMH(uint32_t h, const char* k) { tqzcal::Pmh::Begin(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETPMH(uint32_t h, const char* k) { tqzcal::Pmh::Abort(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETPMH(uint32_t h, const char* k) { tqzcal::Pmh::Sent(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETPMH(uint32_t h, const char* k) { tqzcal::Pmh::Failed(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETPHA(uint32_t h, const char* k) { tqzcal::Pha::Begin(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETPHA(uint32_t h, const char* k) { tqzcal::Pha::Abort(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETPHA(uint32_t h, const char* k) { tqzcal::Pha::Sent(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETPHA(uint32_t h, const char* k) { tqzcal::Pha::Failed(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETPHE(uint32_t h, const char* k) { tqzcal::Phe::Begin(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETPHE(uint32_t h, const char* k) { tqzcal::Phe::Abort(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETPHE(uint32_t h, const char* k) { tqzcal::Phe::Sent(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETPHE(uint32_t h, const char* k) { tqzcal::Phe::Failed(h, k); }

// The tick-over tuning.
PLAT_EXPORT void HOSTAPI DEBSETRAC(uint32_t h, const char* k) { tqzcal::Rac::Begin(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETRAC(uint32_t h, const char* k) { tqzcal::Rac::Abort(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETRAC(uint32_t h, const char* k) { tqzcal::Rac::Sent(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETRAC(uint32_t h, const char* k) { tqzcal::Rac::Failed(h, k); }
PLAT_EXPORT void HOSTAPI VALSETRAC(uint32_t h, const char* k) { tqzcal::Rac::Value(h, k); }

// The accelerator pedal's potentiometer.
PLAT_EXPORT void HOSTAPI DEBSETPED(uint32_t h, const char* k) { tqzcal::Ped::Begin(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETPED(uint32_t h, const char* k) { tqzcal::Ped::Abort(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETPED(uint32_t h, const char* k) { tqzcal::Ped::Sent(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETPED(uint32_t h, const char* k) { tqzcal::Ped::Failed(h, k); }
PLAT_EXPORT void HOSTAPI VALSETPED(uint32_t h, const char* k) { tqzcal::Ped::Value(h, k); }

// The potentiometers of the two electric motors.
PLAT_EXPORT void HOSTAPI DEBSETPE0(uint32_t h, const char* k) { tqzcal::Pe0::Begin(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETPE0(uint32_t h, const char* k) { tqzcal::Pe0::Abort(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETPE0(uint32_t h, const char* k) { tqzcal::Pe0::Sent(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETPE0(uint32_t h, const char* k) { tqzcal::Pe0::Failed(h, k); }
PLAT_EXPORT void HOSTAPI VALSETPE0(uint32_t h, const char* k) { tqzcal::Pe0::Value(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETPE1(uint32_t h, const char* k) { tqzcal::Pe1::Begin(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETPE1(uint32_t h, const char* k) { tqzcal::Pe1::Abort(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETPE1(uint32_t h, const char* k) { tqzcal::Pe1::Sent(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETPE1(uint32_t h, const char* k) { tqzcal::Pe1::Failed(h, k); }
PLAT_EXPORT void HOSTAPI VALSETPE1(uint32_t h, const char* k) { tqzcal::Pe1::Value(h, k); }

// The motorized throttle's potentiometer.
PLAT_EXPORT void HOSTAPI DEBSETPAP(uint32_t h, const char* k) { tqzcal::Pap::Begin(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETPAP(uint32_t h, const char* k) { tqzcal::Pap::Abort(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETPAP(uint32_t h, const char* k) { tqzcal::Pap::Sent(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETPAP(uint32_t h, const char* k) { tqzcal::Pap::Failed(h, k); }
PLAT_EXPORT void HOSTAPI VALSETPAP(uint32_t h, const char* k) { tqzcal::Pap::Value(h, k); }

// The EGR valve's potentiometer.
PLAT_EXPORT void HOSTAPI DEBSETEGR(uint32_t h, const char* k) { tqzcal::Egr::Begin(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETEGR(uint32_t h, const char* k) { tqzcal::Egr::Abort(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETEGR(uint32_t h, const char* k) { tqzcal::Egr::Sent(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETEGR(uint32_t h, const char* k) { tqzcal::Egr::Failed(h, k); }
PLAT_EXPORT void HOSTAPI VALSETEGR(uint32_t h, const char* k) { tqzcal::Egr::Value(h, k); }

// The potentiometers of the three variable-geometry turbos.
PLAT_EXPORT void HOSTAPI DEBSETVG0(uint32_t h, const char* k) { tqzcal::Vg0::Begin(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETVG0(uint32_t h, const char* k) { tqzcal::Vg0::Abort(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETVG0(uint32_t h, const char* k) { tqzcal::Vg0::Sent(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETVG0(uint32_t h, const char* k) { tqzcal::Vg0::Failed(h, k); }
PLAT_EXPORT void HOSTAPI VALSETVG0(uint32_t h, const char* k) { tqzcal::Vg0::Value(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETVG1(uint32_t h, const char* k) { tqzcal::Vg1::Begin(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETVG1(uint32_t h, const char* k) { tqzcal::Vg1::Abort(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETVG1(uint32_t h, const char* k) { tqzcal::Vg1::Sent(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETVG1(uint32_t h, const char* k) { tqzcal::Vg1::Failed(h, k); }
PLAT_EXPORT void HOSTAPI VALSETVG1(uint32_t h, const char* k) { tqzcal::Vg1::Value(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETVG2(uint32_t h, const char* k) { tqzcal::Vg2::Begin(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETVG2(uint32_t h, const char* k) { tqzcal::Vg2::Abort(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETVG2(uint32_t h, const char* k) { tqzcal::Vg2::Sent(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETVG2(uint32_t h, const char* k) { tqzcal::Vg2::Failed(h, k); }
PLAT_EXPORT void HOSTAPI VALSETVG2(uint32_t h, const char* k) { tqzcal::Vg2::Value(h, k); }

}  // extern "C"
