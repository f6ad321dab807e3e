#include "whl_session.h"

namespace tqzwhl {

CWhlSession::CWhlSession(int32_t index, fw::CPluginApp& app) : CSettingSession(index, app) {}

CWhlSession::~CWhlSession() = default;

void CWhlSession::ResetRunState() {
  for (std::string* name : {&commandWordName, &sensorTableName, &maskName, &drivingDataA, &drivingDataB,
                            &nonDrivingDataA, &nonDrivingDataB, &engineSpeedMap, &calculatedMap})
    name->clear();
  for (int32_t* id : {&frontLeftId, &frontRightId, &rearLeftId, &rearRightId, &vehicleSpeedId, &gearPositionId})
    *id = -1;
  wheelMask = -1;
  // What a check of an earlier setting switched on is not this setting's.
  wheelControlActive = 0;
  ReleaseSetting();
}

void CWhlSession::ReleaseSetting() {
  sensorTable.clear();
  sensorTableValid = 0;
  wheelControlActive = 0;
  gearInputPresent = 0;
  vehicleSpeedMeasured = 0;
  rearMeasured = 0;
  frontMeasured = 0;
}

// ---- Notices: VAL names the mask, SEN the sensor configuration table. ----

void CWhlSession::MaskChanged(const std::string& datum) {
  if (!maskName.empty() && datum == maskName) ChangeNotice(datum);
}

void CWhlSession::SensorsChanged(const std::string& datum) {
  if (!sensorTableName.empty() && datum == sensorTableName) ChangeNotice(datum);
}

bool CWhlSession::WatchesDatum(const std::string& name) const {
  return !name.empty() && (name == maskName || name == sensorTableName);
}

bool CWhlSession::ReloadDatum(const std::string& name) {
  if (name == maskName) return ReadDataInt(maskName, wheelMask);
  return ReadWordTable(sensorTableName, sensorTable);
}

void CWhlSession::CheckAfterChange(const std::string& name) {
  if (name == maskName) {
    CheckOrDefer();
    return;
  }
  // The measured inputs change at once. An open edit has shown the person the inputs of its
  // opening: the mask is checked against the new ones at the next check, not at the edit's end.
  DecodeWheelSensors();
  if (!editOpen) CheckWheelMask();
}

}  // namespace tqzwhl
