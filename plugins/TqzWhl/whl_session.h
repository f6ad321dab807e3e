// The driving wheels session of one host handle: the descriptor and the data it names, what the
// sensor configuration says is measured, the check of the wheel mask with what it switches and
// writes for the machine, and the edit of the mask in its dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/setting_session.h"

namespace tqzwhl {

// The host action that follows the wheel speeds: switched on while wheel control is active.
inline constexpr const char* kWheelSpeedAction = "RPAG_VITROUACT";

class CWhlSession : public fw::CSettingSession {
 public:
  CWhlSession(int32_t index, fw::CPluginApp& app);
  ~CWhlSession() override;

  // ---- Notices; each needs a loaded setting. ----
  void MaskChanged(const std::string& datum);     // VAL: the wheel mask
  void SensorsChanged(const std::string& datum);  // SEN: the sensor configuration table

  // ---- The steps of the check (whl_load.cpp, whl_check.cpp). ----
  // The measured inputs, from the sensor configuration table.
  void DecodeWheelSensors();
  // Checks the mask; reports, marks and applies the result to the document and the machine.
  // True when a check ran and passed.
  bool CheckWheelMask();
  void ApplyWheelAttributes();
  void WriteWheelCommandWord();
  void RequestWheelSpeeds();

  // ---- State ----
  std::string commandWordName;
  std::string sensorTableName;
  std::string maskName;
  std::string drivingDataA;
  std::string drivingDataB;
  std::string nonDrivingDataA;
  std::string nonDrivingDataB;
  std::string engineSpeedMap;
  std::string calculatedMap;
  int32_t frontLeftId = -1;
  int32_t frontRightId = -1;
  int32_t rearLeftId = -1;
  int32_t rearRightId = -1;
  int32_t vehicleSpeedId = -1;
  int32_t gearPositionId = -1;
  int32_t wheelMask = -1;
  std::vector<uint16_t> sensorTable;
  int32_t sensorTableValid = 0;
  int32_t frontMeasured = 0;
  int32_t rearMeasured = 0;
  int32_t vehicleSpeedMeasured = 0;
  int32_t gearInputPresent = 0;
  int32_t wheelControlActive = 0;

 protected:
  // RUN (whl_load.cpp): the framework's flow with this plug-in's reading.
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override { CheckWheelMask(); }
  void ReleaseSetting() override;
  // The notices of the mask and of the sensor configuration table.
  bool WatchesDatum(const std::string& name) const override;
  bool ReloadDatum(const std::string& name) override;
  void CheckAfterChange(const std::string& name) override;
  // CON: the wheel speeds the check asks for.
  void RequestMachineData() override { RequestWheelSpeeds(); }
  // The edit of the mask (whl_edit.cpp).
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;

 private:
  bool ReadWhlDescriptor(const std::string& key);
  // The fixed inputs of the wheel speeds, the vehicle speed and the gear position: each must exist.
  bool ReadFixedInputs();
  // The mask's marking class, as GetDataAccess answers it; read once per check, when needed.
  int32_t MaskAccess(int32_t& cached);
};

}  // namespace tqzwhl
