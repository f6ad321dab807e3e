// A consistent speed measurement document to build tests on: the command table and every datum
// it names for each entry, the sensor configuration table, the host's list categories and the
// variables a scale input may name. A case changes the few fields it is about, before writing
// (the draft below) or after (the data of the document).
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devhost/host.h"
#include "test_document.h"

namespace vittest {

inline constexpr const char* kRunKey = "DSC_VIT";
inline constexpr const char* kSensors = "TAB_SENCFG";
inline constexpr int32_t kRunKeyId = 0x00012001;
inline constexpr int32_t kSensorsId = 0x00012002;

// The list categories the host's user values give.
inline constexpr int32_t LSTSEL = 0x001, LSTSXC = 0x002, LSTSYC = 0x004, LSTSZC = 0x008, LSTPIL = 0x010,
                         LSTPID = 0x020, LSTRME = 0x040, LSTRXC = 0x080, LSTRYC = 0x100, LSTRZC = 0x200;
inline std::map<std::string, int32_t> UserValues() {
  return {{"VALUSER_LSTSEL", LSTSEL}, {"VALUSER_LSTSXC", LSTSXC}, {"VALUSER_LSTSYC", LSTSYC},
          {"VALUSER_LSTSZC", LSTSZC}, {"VALUSER_LSTPIL", LSTPIL}, {"VALUSER_LSTPID", LSTPID},
          {"VALUSER_LSTRME", LSTRME}, {"VALUSER_LSTRXC", LSTRXC}, {"VALUSER_LSTRYC", LSTRYC},
          {"VALUSER_LSTRZC", LSTRZC}};
}

// The variables a scale input may name: two of listed categories, one restricted one, one that
// no scale list holds.
struct ScaleVariable {
  const char* name;
  int32_t id;
  const char* label;
  int32_t category;
};
inline constexpr ScaleVariable kEngineSpeed{"ENGINE_SPEED_0", 0x00050001, "Engine speed", LSTSEL};
inline constexpr ScaleVariable kVehicleSpeed{"VEHICLE_SPEED_0", 0x00050002, "Vehicle speed", LSTRME};
inline constexpr ScaleVariable kPedal{"PEDAL_POSITION_0", 0x00050003, "Pedal position", LSTSEL | LSTPIL};
inline constexpr ScaleVariable kOilTemp{"OIL_TEMP_0", 0x00050004, "Oil temperature", LSTSXC};
inline constexpr ScaleVariable kScaleVariables[] = {kEngineSpeed, kVehicleSpeed, kPedal, kOilTemp};
// An id that names no datum.
inline constexpr int32_t kUnknownId = 0x00059999;

// Input type codes of the sensor configuration.
inline constexpr uint16_t kSpeedInput = 0x100;  // a kind that meets 0x77FC
inline constexpr uint16_t kNotUsed = 0xFFFF;    // kind 0x8000: no speed input

// What the data hold before any check, so that what a check sends shows.
inline constexpr int32_t kUnset = 0x777;

inline uint16_t Low(int32_t id) { return uint16_t(uint32_t(id) & 0xFFFF); }
inline uint16_t High(int32_t id) { return uint16_t(uint32_t(id) >> 16); }

// The names of entry e's data: "<what>_<e>".
inline std::string NameOf(const char* what, int e) { return std::string(what) + "_" + std::to_string(e); }
inline std::string Measurement(int e) { return NameOf("VIT_MES", e); }
inline std::string LiveA(int e) { return NameOf("VIT_LIVEA", e); }
inline std::string LiveB(int e) { return NameOf("VIT_LIVEB", e); }
inline std::string Table(int e) { return NameOf("TAB_VIT", e); }
inline std::string MinMap(int e) { return NameOf("MAP_VITMIN", e); }
inline std::string MaxMap(int e) { return NameOf("MAP_VITMAX", e); }
inline std::string Acm(int e) { return NameOf("VIT_ACM", e); }
inline std::string Dcm(int e) { return NameOf("VIT_DCM", e); }
inline std::string Tvd(int e) { return NameOf("VIT_TVD", e); }
inline std::string Tmd(int e) { return NameOf("VIT_TMD", e); }
inline std::string Tvf(int e) { return NameOf("VIT_TVF", e); }
inline std::string TableLabel(int e) { return "Speed measurement " + std::to_string(e); }

// The action key of the scale action on a map: one character, then the map's name.
inline std::string ScaleKey(const std::string& map, char first = 'x') { return std::string(1, first) + map; }

// The ids of entry e: the field f (0..10, command-table order) of entry e.
inline int32_t FieldId(int e, int f) { return 0x00060000 + e * 0x100 + f; }

// Entry e's data in command-table order.
inline std::vector<std::string> EntryNames(int e) {
  return {Measurement(e), LiveA(e), LiveB(e), Table(e), MinMap(e), MaxMap(e), Acm(e), Dcm(e), Tvd(e), Tmd(e), Tvf(e)};
}

struct EntryDraft {
  // The scale inputs: minimum map vertical, horizontal, maximum map vertical, horizontal.
  int32_t inputs[4] = {kEngineSpeed.id, kVehicleSpeed.id, kEngineSpeed.id, -1};
  uint16_t dcm = 14, acm = 15, tvd = 16, tmd = 17, tvf = 18;
  bool speedInput = true;  // its measurement input is a configured speed input
  int32_t tableFlags = devhost::kFlagsMarked;

  devhost::Words TableWords() const {
    devhost::Words w{38, 4, 5, 7, 9, 11};
    for (int32_t id : inputs) {
      w.push_back(id == -1 ? 0 : Low(id));
      w.push_back(id == -1 ? 0xFFFF : High(id));
    }
    for (uint16_t p : {dcm, acm, tvd, tmd, tvf}) w.push_back(p);
    return w;
  }
};

class VitDocument : public testdoc::DocumentDraft<VitDocument> {
 public:
  std::vector<EntryDraft> entries = std::vector<EntryDraft>(2);
  std::map<std::string, int32_t> userValues = UserValues();
  int32_t sensorsFlags = devhost::kFlagsMarked;
  // Inputs of the sensor configuration that are no entry's.
  std::vector<int32_t> otherInputs{0x00070001};

  devhost::Ints CommandWords() const {
    devhost::Ints w{0, kSensorsId};
    for (std::size_t e = 0; e < entries.size(); ++e)
      for (int f = 0; f < 11; ++f) w.push_back(FieldId(int(e), f));
    w[0] = int32_t(4 * w.size());
    return w;
  }

  devhost::Words SensorWords() const {
    devhost::Words w{0};
    auto add = [&w](int32_t id, uint16_t type) {
      devhost::Words r(16, 0);
      r[0] = Low(id);
      r[1] = High(id);
      r[6] = type;
      w.insert(w.end(), r.begin(), r.end());
    };
    for (int32_t id : otherInputs) add(id, kSpeedInput);
    for (std::size_t e = 0; e < entries.size(); ++e)
      add(FieldId(int(e), 0), entries[e].speedInput ? kSpeedInput : kNotUsed);
    w[0] = uint16_t(2 * w.size());
    return w;
  }

  void Fill(devhost::HostSettings& settings, devhost::Document& doc) const {
    for (const auto& [name, value] : userValues) settings.userValues[name] = value;
    devhost::Datum run = Datum(kRunKey, kRunKeyId, 1);
    run.value = CommandWords();
    doc.Add(run);
    devhost::Datum s = Datum(kSensors, kSensorsId, 1, "Sensors configuration");
    s.value = SensorWords();
    s.flags = sensorsFlags;
    doc.Add(s);
    for (std::size_t e = 0; e < entries.size(); ++e) AddEntry(doc, int(e), entries[e]);
    for (const ScaleVariable& v : kScaleVariables) {
      devhost::Datum d = Datum(v.name, v.id, 0, v.label);
      d.category = v.category;
      d.value = 0;
      doc.Add(d);
    }
  }

  static void AddEntry(devhost::Document& doc, int e, const EntryDraft& draft) {
    const std::vector<std::string> names = EntryNames(e);
    for (int f = 0; f < 11; ++f) {
      const bool map = f == 4 || f == 5;
      devhost::Datum d = Datum(names[std::size_t(f)], FieldId(e, f), map ? 2 : 0, names[std::size_t(f)]);
      d.enabled = kUnset;
      d.value = kUnset;
      if (map) {
        d.value = devhost::Words{26, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2};
        d.verticalInput = kUnset;
        d.horizontalInput = kUnset;
      }
      if (f == 3) {
        d.kind = 1;
        d.label = TableLabel(e);
        d.value = draft.TableWords();
        d.flags = draft.tableFlags;
        d.enabled = 1;
      }
      doc.Add(d);
    }
  }
};

}  // namespace vittest
