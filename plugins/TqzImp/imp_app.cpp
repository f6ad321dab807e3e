// The importation watch plug-in: its application object, its module and its exports.
#include "fw/module_def.h"
#include "imp_ids.h"
#include "imp_session.h"

namespace tqzimp {
namespace {

fw::PluginTraits ImpTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZIMP";
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  t.report.shape = fw::ReportShape::Plain;
  return t;
}

// The application object: sessions of CImpSession.
using CTqzImpApp = fw::CSessionApp<CImpSession>;

fw::PluginModule<CImpSession, CTqzImpApp> theModule("TqzImp", ImpTraits());

}  // namespace
}  // namespace tqzimp

using tqzimp::CImpSession;
using tqzimp::PidDatum;
using tqzimp::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZIMP100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETIMP(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETIMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETIMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::Save>(h, k); }

PLAT_EXPORT void HOSTAPI IMASETIMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::ImportationBegins>(h, k); }
PLAT_EXPORT void HOSTAPI EMASETIMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::ImportationEnds>(h, k); }
PLAT_EXPORT void HOSTAPI CMDSETIMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::CommandListChanged>(h, k); }
PLAT_EXPORT void HOSTAPI CNFSETIMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::CommandChanged>(h, k); }
PLAT_EXPORT void HOSTAPI MABSETIMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::CompanionChanged>(h, k); }

PLAT_EXPORT void HOSTAPI MAPTR0IMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::PidChanged<PidDatum::ThrottleMapR>>(h, k); }
PLAT_EXPORT void HOSTAPI MAPTD0IMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::PidChanged<PidDatum::ThrottleMapD>>(h, k); }
PLAT_EXPORT void HOSTAPI MAPTI0IMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::PidChanged<PidDatum::ThrottleMapI>>(h, k); }
PLAT_EXPORT void HOSTAPI VARTZ0IMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::PidChanged<PidDatum::ThrottleVarZ>>(h, k); }
PLAT_EXPORT void HOSTAPI VARTA0IMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::PidChanged<PidDatum::ThrottleVarA>>(h, k); }
PLAT_EXPORT void HOSTAPI VARTR0IMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::PidChanged<PidDatum::ThrottleVarR>>(h, k); }
PLAT_EXPORT void HOSTAPI VARTI0IMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::PidChanged<PidDatum::ThrottleVarI>>(h, k); }
PLAT_EXPORT void HOSTAPI MAPER0IMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::PidChanged<PidDatum::MotorMapR>>(h, k); }
PLAT_EXPORT void HOSTAPI MAPED0IMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::PidChanged<PidDatum::MotorMapD>>(h, k); }
PLAT_EXPORT void HOSTAPI MAPEI0IMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::PidChanged<PidDatum::MotorMapI>>(h, k); }
PLAT_EXPORT void HOSTAPI VAREZ0IMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::PidChanged<PidDatum::MotorVarZ>>(h, k); }
PLAT_EXPORT void HOSTAPI VAREA0IMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::PidChanged<PidDatum::MotorVarA>>(h, k); }
PLAT_EXPORT void HOSTAPI VARER0IMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::PidChanged<PidDatum::MotorVarR>>(h, k); }
PLAT_EXPORT void HOSTAPI VAREI0IMP(uint32_t h, const char* k) { theModule.Verb<&CImpSession::PidChanged<PidDatum::MotorVarI>>(h, k); }

// Connections, disconnections and ticks need nothing of the watch.
PLAT_EXPORT void HOSTAPI CONSETIMP(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI DECSETIMP(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }
PLAT_EXPORT void HOSTAPI TIMSETIMP(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

}  // extern "C"
