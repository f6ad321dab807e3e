// One document's RPM and phase sensors: per sensor its record, the copy of its configuration
// datum, the state of its check and the names of its configuration and code data; the sensor
// whose edit action runs and the one whose change notices wait for the end of its dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/name_list.h"
#include "fw/setting_session.h"

namespace tqzsrn {

class CSrnSession : public fw::CSettingSession {
 public:
  CSrnSession(int32_t index, fw::CPluginApp& app);
  ~CSrnSession() override;

  // ---- Loading and checks (every verb is the framework's flow). ----
  // The descriptor named by the run key, then every sensor's names, record and configuration;
  // false leaves no sensor loaded.
  bool LoadSensors(const std::string& runKey);
  void CheckSensor(std::size_t i);
  void CheckAll();

  std::size_t SensorCount() const { return configNames.size(); }

  int32_t actionSensor = -1;   // the sensor of the running (or last) edit action
  int32_t pendingSensor = -1;  // the sensor whose change notices wait for the end of its dialog
  std::vector<std::vector<uint16_t>> sensorRecords;
  fw::SessionTableList configData;
  std::vector<int32_t> checkStates;
  fw::SessionNameList configNames;
  fw::SessionNameList codeNames;

 protected:
  bool LoadSetting(const std::string& runKey) override { return LoadSensors(runKey); }
  void CheckSetting() override { CheckAll(); }
  bool InError() const override;
  void ReleaseSetting() override { ClearSensors(); }
  std::vector<std::string> ReportItemNames() const override { return configNames; }

  // VAL: a change of a sensor's configuration datum reads it again and checks that sensor; while
  // the sensor's dialog is open its check waits for the RST that ends the action.
  bool WatchesDatum(const std::string& name) const override;
  bool ReloadDatum(const std::string& name) override;
  bool CheckWaitsForEdit(const std::string& name) const override;
  void CheckAfterChange(const std::string& name) override;
  void RecheckAfterAction(const fw::ActionKind& kind) override;

  // DEB: the sensor the key names; its edit mark is pendingSensor.
  bool ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) override;
  void SetEditMark(const fw::ActionKind& kind, bool open) override;
  // The refusals head their message with the sensor's label line.
  bool RefuseEdit(const fw::ActionKind& kind) override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;

 private:
  void ClearSensors();
  // Sensor i is still loaded under that configuration name.
  bool HoldsSensor(std::size_t i, const std::string& name) const;
  // The datum exists and is of a class the check reads.
  bool IsCheckable(const std::string& name);
};

}  // namespace tqzsrn
