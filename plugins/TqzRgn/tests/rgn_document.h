// A DPF regeneration document to build tests on: the run key's descriptor, the description of
// the regeneration's host items, the sensor configuration table, the permission, the two
// pressure sensors the description names, and the host functions and actions it switches. A
// case changes the few fields it is about before writing it.
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devhost/host.h"

namespace rgntest {

inline constexpr const char* kRunKey = "DSC_RGN";
inline constexpr const char* kDescription = "TXT_RGNCND";
inline constexpr const char* kSensorTable = "TAB_SENCFG";
inline constexpr const char* kPermission = "PERM_REGEN_0";
inline constexpr const char* kPermissionLabel = "DPF regeneration permission";
inline constexpr const char* kSensorA = "PRS_A";
inline constexpr const char* kSensorB = "PRS_B";
inline constexpr const char* kDatumC = "D_C";

inline constexpr int32_t kRunKeyId = 0x00013001;
inline constexpr int32_t kDescriptionId = 0x00013002;
inline constexpr int32_t kSensorTableId = 0x00013003;
inline constexpr int32_t kPermissionId = 0x00013004;
inline constexpr int32_t kSensorAId = 0x00020001;
inline constexpr int32_t kSensorBId = 0x00020002;
inline constexpr int32_t kDatumCId = 0x00020003;

// Four entries: one needing sensor A, one needing B or A, one needing B, one needing none.
inline constexpr const char* kFourEntries =
    "CN0=1\nCN1=PRS_A\nFNC=F_A\nCN0=2\nCN1=PRS_B\nCN2=PRS_A\nSUP=S_B\nCN0=3\nCN1=PRS_B\nDAT=D_C\nCN0=4\nFNC=F_D";

// One record of the sensor configuration table: the input's datum id and its type code.
struct SensorRecord {
  int32_t id;
  uint16_t typeCode;
};

inline devhost::Words SensorTableOf(const std::vector<SensorRecord>& records) {
  devhost::Words t(1 + 16 * records.size(), 0);
  t[0] = uint16_t(2 * t.size());
  for (std::size_t r = 0; r < records.size(); ++r) {
    t[1 + 16 * r] = uint16_t(uint32_t(records[r].id) & 0xFFFF);
    t[2 + 16 * r] = uint16_t(uint32_t(records[r].id) >> 16);
    t[7 + 16 * r] = records[r].typeCode;
  }
  return t;
}

struct RgnDocument {
  devhost::Ints descriptor{16, kDescriptionId, kSensorTableId, kPermissionId};
  std::optional<std::string> description = std::string(kFourEntries);  // none: no such datum
  int32_t permission = 1;
  int32_t permissionFlags = devhost::kFlagsMarked;
  devhost::Words sensorTable = SensorTableOf({{kSensorAId, 0x200}});
  int32_t sensorFlags = devhost::kFlagsMarked;
  int32_t link = 0;

  devhost::Document& WriteTo(devhost::Host& host, int32_t handle) const {
    devhost::Document& doc = host.Doc(handle);
    Fill(host.settings, doc);
    return doc;
  }
  // The document afresh, with this one's data, and the host items the description names.
  void Fill(devhost::HostSettings& settings, devhost::Document& doc) const {
    doc = devhost::Document{};
    doc.link = link;
    doc.Add({.name = kRunKey, .id = kRunKeyId, .kind = 1, .value = descriptor});
    if (description) doc.Add({.name = kDescription, .id = kDescriptionId, .kind = 1, .value = *description});
    doc.Add({.name = kSensorTable, .id = kSensorTableId, .kind = 1, .value = sensorTable, .flags = sensorFlags});
    doc.Add({.name = kPermission, .id = kPermissionId, .value = permission, .flags = permissionFlags,
             .label = kPermissionLabel});
    doc.Add({.name = kSensorA, .id = kSensorAId, .value = 0});
    doc.Add({.name = kSensorB, .id = kSensorBId, .value = 0});
    doc.Add({.name = kDatumC, .id = kDatumCId, .value = 0});
    settings.functions = {{"F_A", {}}, {"F_D", {}}};
    settings.actions = {{"S_B", {}}};
  }
};

}  // namespace rgntest
