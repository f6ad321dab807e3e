// A consistent driving wheels document to build tests on: the descriptor and every datum it
// names, the fixed wheel, vehicle speed and gear inputs, the sensor configuration table with the
// inputs a case configures, and the host action the wheel control switches. A case changes the
// few fields it is about, before writing (the draft below) or after (the data of the document).
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "devhost/host.h"
#include "test_document.h"

namespace whltest {

using namespace testdoc;

// ---- Names and ids of the document's data ----
inline constexpr const char* kRunKey = "DSC_WHL";
inline constexpr const char* kCommandWord = "CMD_WHEELS_0";
inline constexpr const char* kSensors = "TAB_SENCFG";
inline constexpr const char* kMask = "MSK_WHEELS_0";
inline constexpr const char* kDrivingA = "WHL_DRVSPD_A";
inline constexpr const char* kDrivingB = "WHL_DRVSPD_B";
inline constexpr const char* kNonDrivingA = "WHL_NDRSPD_A";
inline constexpr const char* kNonDrivingB = "WHL_NDRSPD_B";
inline constexpr const char* kEngineMap = "MAP_WHL_ENGSPD";
inline constexpr const char* kCalculatedMap = "MAP_WHL_CALC";
inline constexpr const char* kFrontLeft = "ROUE_RPMMES_AVG";
inline constexpr const char* kFrontRight = "ROUE_RPMMES_AVD";
inline constexpr const char* kRearLeft = "ROUE_RPMMES_ARG";
inline constexpr const char* kRearRight = "ROUE_RPMMES_ARD";
inline constexpr const char* kVehicleSpeed = "VEHICLE_VITMES_0";
inline constexpr const char* kGearPosition = "GEAR_POS_0";
inline constexpr const char* kWheelAction = "RPAG_VITROUACT";
inline constexpr const char* kMaskLabel = "Driving wheels mask";

inline constexpr int32_t kRunKeyId = 0x00011001;
inline constexpr int32_t kCommandWordId = 0x00011002;
inline constexpr int32_t kSensorsId = 0x00011003;
inline constexpr int32_t kMaskId = 0x00011004;
inline constexpr int32_t kDrivingAId = 0x00020001;
inline constexpr int32_t kDrivingBId = 0x00020002;
inline constexpr int32_t kNonDrivingAId = 0x00020003;
inline constexpr int32_t kNonDrivingBId = 0x00020004;
inline constexpr int32_t kEngineMapId = 0x00030001;
inline constexpr int32_t kCalculatedMapId = 0x00030002;
inline constexpr int32_t kFrontLeftId = 0x00040001;
inline constexpr int32_t kFrontRightId = 0x00040002;
inline constexpr int32_t kRearLeftId = 0x00040003;
inline constexpr int32_t kRearRightId = 0x00040004;
inline constexpr int32_t kVehicleSpeedId = 0x00040005;
inline constexpr int32_t kGearPositionId = 0x00040006;
inline constexpr int32_t kOtherInputId = 0x00040099;  // an input the wheels do not use

// Input type codes.
inline constexpr uint16_t kSpeedInput = 0x100;   // an available sensor (kind 0x4)
inline constexpr uint16_t kNoKind = 0x050;       // below the sensor types: no kind
inline constexpr uint16_t kNotUsed = 0xFFFF;     // kind 0x8000: not an available sensor

struct InputDraft {
  int32_t id;
  uint16_t type = kSpeedInput;
};

// The four data of the wheel speeds, both maps.
inline const std::vector<std::string>& WheelData() {
  static const std::vector<std::string> names{kDrivingA, kDrivingB, kNonDrivingA, kNonDrivingB};
  return names;
}

class WhlDocument : public DocumentDraft<WhlDocument> {
 public:
  devhost::Ints descriptor{40,           kCommandWordId, kSensorsId,   kMaskId,      kDrivingAId,
                           kDrivingBId,  kNonDrivingAId, kNonDrivingBId, kEngineMapId, kCalculatedMapId};
  int32_t mask = 0;
  // Every input measured.
  std::vector<InputDraft> inputs{{kOtherInputId}, {kFrontLeftId}, {kFrontRightId}, {kRearLeftId},
                                 {kRearRightId},  {kVehicleSpeedId}, {kGearPositionId}};
  int32_t sensorsFlags = devhost::kFlagsMarked;
  int32_t maskFlags = devhost::kFlagsMarked;
  bool actionKnown = true;

  // The sensor configuration table: one 16-word record per input.
  devhost::Words SensorWords() const { return SensorTableWords(inputs); }

  // The document's data and the host's action (WriteTo writes them into a handle's document).
  void Fill(devhost::HostSettings& settings, devhost::Document& doc) const {
    devhost::HostAction action;
    action.id = actionKnown ? 0x5001 : 0;
    action.enabled = kUnsetWord;
    settings.actions[kWheelAction] = action;
    devhost::Datum d = Datum(kRunKey, kRunKeyId, 1);
    d.value = descriptor;
    doc.Add(d);
    doc.Add(Variable(kCommandWord, kCommandWordId, "Wheels command word", kUnsetWord));
    devhost::Datum s = Datum(kSensors, kSensorsId, 1, "Sensors configuration");
    s.value = SensorWords();
    s.flags = sensorsFlags;
    doc.Add(s);
    devhost::Datum m = Variable(kMask, kMaskId, kMaskLabel, mask);
    m.flags = maskFlags;
    doc.Add(m);
    doc.Add(Variable(kDrivingA, kDrivingAId, "Driving wheels speed A"));
    doc.Add(Variable(kDrivingB, kDrivingBId, "Driving wheels speed B"));
    doc.Add(Variable(kNonDrivingA, kNonDrivingAId, "Non-driving wheels speed A"));
    doc.Add(Variable(kNonDrivingB, kNonDrivingBId, "Non-driving wheels speed B"));
    for (const auto& [name, id, label] : {std::tuple{kEngineMap, kEngineMapId, "Wheel speed from engine speed"},
                                          std::tuple{kCalculatedMap, kCalculatedMapId, "Calculated wheel speed"}}) {
      devhost::Datum map = MapDatum(name, id, label);
      map.horizontalInput = kUnsetInput;
      map.enabled = kUnsetWord;
      doc.Add(map);
    }
    doc.Add(Variable(kFrontLeft, kFrontLeftId, "Front left wheel speed"));
    doc.Add(Variable(kFrontRight, kFrontRightId, "Front right wheel speed"));
    doc.Add(Variable(kRearLeft, kRearLeftId, "Rear left wheel speed"));
    doc.Add(Variable(kRearRight, kRearRightId, "Rear right wheel speed"));
    doc.Add(Variable(kVehicleSpeed, kVehicleSpeedId, "Vehicle speed"));
    doc.Add(Variable(kGearPosition, kGearPositionId, "Gear position"));
    doc.Add(Variable("SEN_OTHER_0", kOtherInputId, "Oil temperature"));
  }
};

}  // namespace whltest
