// The change notices of a loaded setting: an item table (VALSETCAL), the sensor configuration
// table (SENSETCAL) and the command list table (CMDSETCAL), each read again when the host counts
// a change. Neither table of the other plug-ins calls for the check of the items.
#include "cal_session.h"
#include "fw/name_list.h"

namespace tqzcal {

void CCalSession::ItemTableChanged(const std::string& key) {
  if (fw::FindNameIndex(itemTableNames, key) >= 0) ChangeNotice(key);
}

void CCalSession::SensorTableChanged(const std::string& key) {
  if (!key.empty() && key == sensorTableName) ChangeNotice(key);
}

void CCalSession::CommandTableChanged(const std::string& key) {
  if (!key.empty() && key == commandTableName) ChangeNotice(key);
}

bool CCalSession::WatchesDatum(const std::string& name) const {
  return !name.empty() &&
         (fw::FindNameIndex(itemTableNames, name) >= 0 || name == sensorTableName || name == commandTableName);
}

bool CCalSession::ReloadDatum(const std::string& name) {
  const int32_t item = fw::FindNameIndex(itemTableNames, name);
  if (item >= 0) return fw::ReloadTableAt(*this, itemTableNames, itemTables, item);
  if (name == sensorTableName) return ReadWordTable(sensorTableName, sensorTable);
  return ReadWordTable(commandTableName, commandTable);
}

void CCalSession::CheckAfterChange(const std::string& name) {
  if (fw::FindNameIndex(itemTableNames, name) >= 0) {
    // A potentiometer calibration's dialog works on the table: its end runs the check.
    if (editOpen) {
      flags |= fw::SES_RECHECK_PENDING;
    } else {
      CheckItems();
    }
  } else if (name == sensorTableName) {
    ScanSensorTable();
  } else {
    ScanCommandTable();
  }
}

}  // namespace tqzcal
