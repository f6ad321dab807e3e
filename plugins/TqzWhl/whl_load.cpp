// RUN: the descriptor and every datum it names, the fixed inputs, then what the sensor
// configuration says is measured. The framework's RUN has destroyed an earlier report and read
// the machine name.
#include "fw/sensor_table.h"
#include "whl_session.h"

namespace tqzwhl {
namespace {

// The descriptor: the byte size, then the host ids of the command word, the sensor configuration
// table, the mask, the two data of each group of wheels and the two maps.
constexpr std::size_t kDescriptorWords = 10;
constexpr std::size_t kCommandWordWord = 1;
constexpr std::size_t kSensorTableWord = 2;
constexpr std::size_t kMaskWord = 3;
constexpr std::size_t kFirstDataWord = 4;

constexpr const char* kFrontLeft = "ROUE_RPMMES_AVG";
constexpr const char* kFrontRight = "ROUE_RPMMES_AVD";
constexpr const char* kRearLeft = "ROUE_RPMMES_ARG";
constexpr const char* kRearRight = "ROUE_RPMMES_ARD";
constexpr const char* kVehicleSpeed = "VEHICLE_VITMES_0";
constexpr const char* kGearPosition = "GEAR_POS_0";

}  // namespace

bool CWhlSession::LoadSetting(const std::string& runKey) {
  if (!ReadWhlDescriptor(runKey)) return false;
  checkState = fw::CHECK_NOT_RECEIVED;
  DecodeWheelSensors();
  return true;
}

bool CWhlSession::ReadWhlDescriptor(const std::string& key) {
  std::vector<int32_t> d;
  if (!ReadIntTable(key, d) || d.size() != kDescriptorWords || std::size_t(d[0] / 4) != kDescriptorWords) return false;
  if (!GetDataNameById(d[kCommandWordWord], commandWordName)) return false;
  if (!GetDataNameById(d[kSensorTableWord], sensorTableName) || !ReadWordTable(sensorTableName, sensorTable))
    return false;
  if (!GetDataNameById(d[kMaskWord], maskName) || !ReadDataInt(maskName, wheelMask)) return false;
  std::string* const data[] = {&drivingDataA,    &drivingDataB,   &nonDrivingDataA,
                               &nonDrivingDataB, &engineSpeedMap, &calculatedMap};
  for (std::size_t k = 0; k < std::size(data); ++k)
    if (!GetDataNameById(d[kFirstDataWord + k], *data[k])) return false;
  return ReadFixedInputs() && GetActionId(kWheelSpeedAction) != 0;
}

bool CWhlSession::ReadFixedInputs() {
  const std::pair<const char*, int32_t*> inputs[] = {{kFrontLeft, &frontLeftId},       {kFrontRight, &frontRightId},
                                                     {kRearLeft, &rearLeftId},         {kRearRight, &rearRightId},
                                                     {kVehicleSpeed, &vehicleSpeedId}, {kGearPosition, &gearPositionId}};
  for (const auto& [name, id] : inputs)
    if (!DataExists(name) || !GetDataId(name, *id)) return false;
  return true;
}

void CWhlSession::DecodeWheelSensors() {
  sensorTableValid = 0;
  frontMeasured = 0;
  rearMeasured = 0;
  vehicleSpeedMeasured = 0;
  if (!fw::SensorTableUsable(*this, sensorTableName, sensorTable)) {
    gearInputPresent = 0;
    return;
  }
  sensorTableValid = 1;
  // An input counts when its record is of a kind that is an available sensor.
  const std::set<int32_t> available = fw::AvailableSensorIds(sensorTable);
  auto counted = [&](int32_t id) { return available.count(id) != 0; };
  frontMeasured = counted(frontLeftId) || counted(frontRightId) ? 1 : 0;
  rearMeasured = counted(rearLeftId) || counted(rearRightId) ? 1 : 0;
  vehicleSpeedMeasured = counted(vehicleSpeedId) ? 1 : 0;
  gearInputPresent = counted(gearPositionId) ? 1 : 0;
}

}  // namespace tqzwhl
