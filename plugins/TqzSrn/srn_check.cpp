// Loading the sensors a descriptor names, and the check of each sensor's configuration: its
// report item, its error mark and the code datum that tells the other plug-ins its kind.
#include "fw/messages.h"
#include "fw/report.h"
#include "srn_sensor.h"
#include "srn_session.h"

namespace tqzsrn {

bool CSrnSession::LoadSensors(const std::string& key) {
  ClearSensors();
  std::vector<int32_t> descriptor;
  if (!ReadIntTable(key, descriptor)) return false;
  const std::optional<std::vector<SensorIds>> sensors = ReadDescriptor(descriptor);
  if (!sensors) return false;
  configNames.resize(sensors->size());
  codeNames.resize(sensors->size());
  auto fail = [this] {
    ClearSensors();
    return false;
  };
  for (std::size_t i = 0; i < sensors->size(); ++i) {
    const SensorIds& ids = (*sensors)[i];
    if (!GetDataNameById(ids.codeId, codeNames[i])) return fail();
    sensorRecords.push_back(SensorRecord(ids));
    if (!AreValidAllowedKinds(ids.allowedKinds)) return fail();
    if (!GetDataNameById(ids.configId, configNames[i])) return fail();
    configData.emplace_back();
    if (!ReadWordTable(configNames[i], configData.back())) return fail();
    checkStates.push_back(fw::CHECK_NOT_RECEIVED);
  }
  return true;
}

void CSrnSession::CheckAll() {
  for (std::size_t i = 0; i < SensorCount(); ++i) CheckSensor(i);
}

bool CSrnSession::HoldsSensor(std::size_t i, const std::string& name) const {
  return i < configNames.size() && i < codeNames.size() && i < configData.size() && i < sensorRecords.size() &&
         i < checkStates.size() && configNames[i] == name;
}

void CSrnSession::CheckSensor(std::size_t i) {
  if (i >= configNames.size()) return;
  // Copies: a box of a host call may let the host re-enter, close or reload the setting.
  const std::string name = configNames[i];
  if (!HoldsSensor(i, name)) return;
  const std::string codeName = codeNames[i];
  const bool checkable = IsCheckable(name);
  if (!HoldsSensor(i, name)) return;
  SensorFindings found{checkStates[i], {}, kCodeFailed};
  if (checkable) {
    found = CheckSensorConfig(configData[i], AllowedKinds(sensorRecords[i]));
    if (found.state == fw::CHECK_OK) SetDataError(name, 0);
  }
  WriteDataInt(codeName, found.code);
  if (found.state == fw::CHECK_ERRORS || found.state == fw::CHECK_UNKNOWN_FORMAT) SetDataError(name, 1, true);
  if (!HoldsSensor(i, name)) return;
  checkStates[i] = found.state;
  std::u16string text;
  for (int32_t id : found.messages) {
    if (!text.empty()) text += u'\n';
    text += fw::LoadResString(id);
  }
  if (report) report->SetText(int32_t(i), text);
}

}  // namespace tqzsrn
