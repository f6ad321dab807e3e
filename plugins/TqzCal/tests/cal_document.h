// A calibration document to build tests on: the calibration descriptor and the tables it names
// (sensor configuration, command list, optional condition script, one calibration table per
// potentiometer item with its input datum) and the three tick-over data with the live pedal
// position. A case changes the few fields or words it is about before writing, or the document's
// data after.
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devhost/host.h"

namespace caltest {

inline constexpr const char* kRunKey = "DSC_CAL";
inline constexpr const char* kScript = "TXT_CALCND";
inline constexpr const char* kSensorTable = "TAB_SENCFG";
inline constexpr const char* kCommandTable = "TAB_CMDLST";
inline constexpr int32_t kRunKeyId = 0x00011000;
inline constexpr int32_t kScriptId = 0x00011001;
inline constexpr int32_t kSensorTableId = 0x00011002;
inline constexpr int32_t kCommandTableId = 0x00011003;
// An id the document has no datum for.
inline constexpr int32_t kNoDatumId = 0x0001FFFF;

// Item i: its calibration table and the datum of its input.
inline std::string ItemTable(std::size_t i) { return "MAP_CALPOT_" + std::to_string(i); }
inline std::string ItemInput(std::size_t i) { return "POS_CALPOT_" + std::to_string(i); }
inline std::string ItemLabel(std::size_t i) { return "Potentiometer " + std::to_string(i); }
inline int32_t ItemTableId(std::size_t i) { return 0x00030100 + int32_t(i); }
inline int32_t ItemInputId(std::size_t i) { return 0x00020100 + int32_t(i); }

// The tick-over data and the live pedal position.
inline constexpr const char* kTickOverBase = "BASE_REGRAL";
inline constexpr const char* kCutoffOffset = "OFFSET_REGRAL";
inline constexpr const char* kPedalOffset = "OFFSET_ANGRAL";
inline constexpr const char* kPedalPosition = "POS_THROTPED_0";

// A 14-word map of one column and two lines: rising raw points 100 and 900 and outputs a and b.
inline std::vector<uint16_t> PotMap(uint16_t a = 1000, uint16_t b = 0) {
  return {28, 1, 2, 0, 0, 0, 0, 0, 0, 500, 100, 900, a, b};
}

// A sensor configuration record of 16 words: the input's id, its type code, the flags of word 7
// and the id of its conversion datum.
inline std::vector<uint16_t> SensorRecord(int32_t id, uint16_t type, uint16_t flags7 = 0, int32_t conversion = 0) {
  std::vector<uint16_t> r(16, 0);
  r[0] = uint16_t(uint32_t(id) & 0xFFFF);
  r[1] = uint16_t(uint32_t(id) >> 16);
  r[6] = type;
  r[7] = flags7;
  r[8] = uint16_t(uint32_t(conversion) & 0xFFFF);
  r[9] = uint16_t(uint32_t(conversion) >> 16);
  return r;
}

// Records after a byte size word.
inline std::vector<uint16_t> Table(const std::vector<std::vector<uint16_t>>& records) {
  std::vector<uint16_t> t{0};
  for (const auto& r : records) t.insert(t.end(), r.begin(), r.end());
  t[0] = uint16_t(t.size() * 2);
  return t;
}

// A command list of the given command numbers.
inline std::vector<uint16_t> CommandList(const std::vector<uint16_t>& numbers) {
  std::vector<std::vector<uint16_t>> records;
  for (uint16_t n : numbers) records.push_back({n, 0, 0});
  return Table(records);
}

struct CalDocument {
  explicit CalDocument(std::size_t items = 1) : itemTables(items, PotMap()) {}

  // The condition script; none: the descriptor's word 1 names no datum.
  std::optional<std::string> script;
  std::vector<uint16_t> sensorTable = Table({SensorRecord(ItemInputId(0), 0x150)});
  std::vector<uint16_t> commandTable = CommandList({0x2001});
  std::vector<std::vector<uint16_t>> itemTables;
  int32_t tickOverBase = 800;
  int32_t cutoffOffset = 900;
  int32_t pedalOffset = 20;
  int32_t pedalPosition = 7;

  std::vector<int32_t> Descriptor() const {
    std::vector<int32_t> d{0, script ? kScriptId : kNoDatumId, kSensorTableId, kCommandTableId};
    for (std::size_t i = 0; i < itemTables.size(); ++i) {
      d.push_back(ItemTableId(i));
      d.push_back(ItemInputId(i));
    }
    d[0] = int32_t(d.size() * 4);
    return d;
  }

  devhost::Document& WriteTo(devhost::Host& host, int32_t handle) const {
    devhost::Document& doc = host.Doc(handle);
    doc = devhost::Document{};
    doc.link = 0;
    doc.Add({.name = kRunKey, .id = kRunKeyId, .kind = 1, .value = Descriptor()});
    if (script) doc.Add({.name = kScript, .id = kScriptId, .value = *script});
    doc.Add({.name = kSensorTable, .id = kSensorTableId, .kind = 1, .value = sensorTable});
    doc.Add({.name = kCommandTable, .id = kCommandTableId, .kind = 1, .value = commandTable});
    for (std::size_t i = 0; i < itemTables.size(); ++i) {
      doc.Add({.name = ItemTable(i), .id = ItemTableId(i), .kind = 2, .value = itemTables[i], .label = ItemLabel(i)});
      doc.Add({.name = ItemInput(i), .id = ItemInputId(i), .value = int32_t(0)});
    }
    doc.Add({.name = kTickOverBase, .id = 0x00020001, .value = tickOverBase});
    doc.Add({.name = kCutoffOffset, .id = 0x00020002, .value = cutoffOffset});
    doc.Add({.name = kPedalOffset, .id = 0x00020003, .value = pedalOffset});
    doc.Add({.name = kPedalPosition, .id = 0x00020004, .value = pedalPosition});
    return doc;
  }
};

}  // namespace caltest
