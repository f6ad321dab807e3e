// A race switch document to build tests on: the run key's descriptor, the switch table, the
// sensor configuration table with the switch input's record, the input and the measurement it
// is calculated from. A case changes the few fields it is about before writing it.
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <cstdint>
#include <string>

#include "devhost/host.h"

namespace rswtest {

inline constexpr const char* kRunKey = "DSC_RSW";
inline constexpr const char* kSwitchTable = "TAB_CNFRSW";
inline constexpr const char* kSensorTable = "TAB_SENCFG";
inline constexpr const char* kSwitchInput = "ENT_RACESW";
inline constexpr const char* kMeasurement = "M";
inline constexpr const char* kMeasurementLabel = "Throttle level";

inline constexpr int32_t kRunKeyId = 0x00014001;
inline constexpr int32_t kSwitchTableId = 0x00014002;
inline constexpr int32_t kSensorTableId = 0x00014003;
inline constexpr int32_t kSwitchInputId = 0x00024004;
inline constexpr int32_t kMeasurementId = 0x00034005;
inline constexpr int32_t kOtherInputId = 0x00024006;

inline constexpr uint16_t kCalculated = 0xFFFD;

// A sensor table of one record: the input `id` of type `typeCode`, calculated from `source`.
inline devhost::Words SensorTableOf(int32_t id, uint16_t typeCode, int32_t source = kMeasurementId) {
  devhost::Words t(17, 0);
  t[0] = uint16_t(2 * t.size());
  t[1] = uint16_t(uint32_t(id) & 0xFFFF);
  t[2] = uint16_t(uint32_t(id) >> 16);
  t[7] = typeCode;
  t[9] = uint16_t(uint32_t(source) & 0xFFFF);
  t[10] = uint16_t(uint32_t(source) >> 16);
  return t;
}

struct RswDocument {
  devhost::Ints descriptor{16, kSwitchTableId, kSensorTableId, kSwitchInputId};
  devhost::Words switchTable{6, 900, 100};
  int32_t switchFlags = devhost::kFlagsMarked;
  devhost::Words sensorTable = SensorTableOf(kSwitchInputId, kCalculated);
  int32_t sensorFlags = devhost::kFlagsMarked;
  int32_t rangeMin = 100;
  int32_t rangeMax = 900;
  int32_t link = 0;

  devhost::Document& WriteTo(devhost::Host& host, int32_t handle) const {
    devhost::Document& doc = host.Doc(handle);
    Fill(doc);
    return doc;
  }
  // The document afresh, with this one's data.
  void Fill(devhost::Document& doc) const {
    doc = devhost::Document{};
    doc.link = link;
    doc.Add({.name = kRunKey, .id = kRunKeyId, .kind = 1, .value = descriptor});
    doc.Add({.name = kSwitchTable, .id = kSwitchTableId, .kind = 1, .value = switchTable, .flags = switchFlags});
    doc.Add({.name = kSensorTable, .id = kSensorTableId, .kind = 1, .value = sensorTable, .flags = sensorFlags});
    doc.Add({.name = kSwitchInput, .id = kSwitchInputId, .value = 0});
    doc.Add({.name = kMeasurement, .id = kMeasurementId, .value = 0, .rangeMin = rangeMin, .rangeMax = rangeMax,
             .label = kMeasurementLabel, .valueFormat = "%d mV"});
  }
};

}  // namespace rswtest
