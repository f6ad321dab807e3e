// RUN, CLS and SAV of the calibration session: the framework's flow over the configuration read,
// the sensor and command scans and the homogeneity control of the item tables.
#include "cal_session.h"

#include "fw/item_status.h"

namespace tqzcal {

CCalSession::CCalSession(int32_t index_, fw::CPluginApp& app_) : CSettingSession(index_, app_) {}

// A session that goes without its ExitInstance leaves no reference dialog behind.
CCalSession::~CCalSession() { DismissReferenceDialogs(false); }

void CCalSession::ResetRunState() {
  itemStatus.clear();
  presentCommands.clear();
  presentSensors.clear();
}

bool CCalSession::LoadSetting(const std::string& runKey) {
  // A value the host does not have keeps its default.
  maxInpRco = 0x8000;
  ReadUserInt("MAX_INPRCO", maxInpRco);
  maxInpFrq = 0xFFFF;
  ReadUserInt("MAX_INPFRQ", maxInpFrq);
  return ReadCalibrationConfig(runKey);
}

void CCalSession::CheckSetting() {
  // A box of a failed host call may have let the host close the setting meanwhile.
  if (!(flags & fw::SES_LOADED)) return;
  ScanSensorTable();
  if (!(flags & fw::SES_LOADED)) return;
  ScanCommandTable();
  if (!(flags & fw::SES_LOADED)) return;
  CheckItems();
}

bool CCalSession::AllItemsValid() const { return fw::AllItemsValid(itemStatus); }

bool CCalSession::InError() const { return !AllItemsValid(); }

void CCalSession::ReleaseSetting() { FreeConfig(); }

void CCalSession::FreeConfig() {
  // The item states stay: a closed setting in error still refuses the save.
  conditionRecords.clear();
  itemTables.clear();
  itemTableNames.clear();
  itemInputNames.clear();
  itemInputIds.clear();
  itemInputKinds.clear();
  itemConversionNames.clear();
  sensorTable.clear();
  commandTable.clear();
}

CCalDialog*& CCalSession::DialogOf(CalId id) {
  switch (id) {
    case CalId::PED: return pedDialog;
    case CalId::PE0: return pe0Dialog;
    case CalId::PE1: return pe1Dialog;
    case CalId::PAP: return papDialog;
    case CalId::EGR: return egrDialog;
    case CalId::VG0: return vg0Dialog;
    case CalId::VG1: return vg1Dialog;
    case CalId::VG2: return vg2Dialog;
    case CalId::RAC: return racDialog;
    case CalId::PMH: return pmhDialog;
    case CalId::PHA: return phaDialog;
    case CalId::PHE: break;
  }
  return pheDialog;
}

CCalDialog* CCalSession::DialogOf(CalId id) const { return const_cast<CCalSession*>(this)->DialogOf(id); }

}  // namespace tqzcal
