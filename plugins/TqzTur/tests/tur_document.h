// A turbo packs document to build tests on: the run key's descriptor of one or two packs, their
// five maps and pack tables, the twin pairs, the atmospheric maps, the sensor configuration table
// with the pressure sensors, the command list and a few scale variables, with the host's user
// values that give the category masks. A case changes the few fields it is about.
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "devhost/host.h"

namespace turtest {

inline constexpr const char* kRunKey = "DSC_TUR";
inline constexpr const char* kTwinTable = "TAB_TWINTUR";
inline constexpr const char* kAtmoList = "TAB_ATMOTUR";
inline constexpr const char* kSensorTable = "TAB_SENCFG";
inline constexpr const char* kCommandList = "TAB_CMDLST";
inline constexpr const char* kPackTables[] = {"TAB_PCK0TUR", "TAB_PCK1TUR"};
inline constexpr const char* kPackLabels[] = {"Turbo pack 0", "Turbo pack 1"};
inline constexpr const char* kV = "V";
inline constexpr const char* kW = "W";
inline constexpr const char* kP = "P";

inline constexpr int32_t kRunKeyId = 0x00015001;
inline constexpr int32_t kTwinTableId = 0x00015002;
inline constexpr int32_t kAtmoListId = 0x00015003;
inline constexpr int32_t kSensorTableId = 0x00015004;
inline constexpr int32_t kCommandListId = 0x00015005;
inline constexpr int32_t kPackTableIds[] = {0x00015010, 0x00015011};
inline constexpr int32_t kVId = 0x00035101;
inline constexpr int32_t kWId = 0x00035102;
inline constexpr int32_t kPId = 0x00035103;
inline constexpr int32_t kUnnamedId = 0x00039999;
// The pressure sensors and the pressure differences.
inline constexpr int32_t kBank0Id = 0x00045201;
inline constexpr int32_t kBank1Id = 0x00045202;
inline constexpr int32_t kIntakeId = 0x00045203;
inline constexpr int32_t kAtmoId = 0x00045204;
inline constexpr int32_t kDifBank0Id = 0x00045211;
inline constexpr int32_t kDifBank1Id = 0x00045212;
inline constexpr int32_t kDifIntakeId = 0x00045213;

inline constexpr int32_t kSel = 0x001, kSxc = 0x002, kSyc = 0x004, kSzc = 0x008, kPil = 0x010, kPid = 0x020,
                         kRme = 0x040, kRxc = 0x080, kRyc = 0x100, kRzc = 0x200;

inline constexpr uint16_t Low(int32_t id) { return uint16_t(uint32_t(id) & 0xFFFF); }
inline constexpr uint16_t High(int32_t id) { return uint16_t(uint32_t(id) >> 16); }

// Map slot s of pack p, its id; twin pair members and atmospheric maps likewise.
inline std::string MapName(int p, int s) { return "MAP_P" + std::to_string(p) + "S" + std::to_string(s); }
inline int32_t MapId(int p, int s) { return 0x00026000 + 16 * p + s; }
// The action key of the scale edit of map slot s of pack p: one character, then the map's name.
inline std::string EditKeyOf(int p, int s) { return "X" + MapName(p, s); }
inline std::string TwinName(int pair, int member) { return "MAP_TW" + std::to_string(pair) + (member ? "B" : "A"); }
inline int32_t TwinId(int pair, int member) { return 0x00026100 + 2 * pair + member; }
inline std::string AtmoMapName(int i) { return "MAP_ATMO" + std::to_string(i); }
inline int32_t AtmoMapId(int i) { return 0x00026200 + i; }

// The ten ids of a pack table in word order (0: no variable, written 0, 0xFFFF).
using PackIds = std::array<int32_t, 10>;

inline devhost::Words PackTableOf(const PackIds& ids) {
  devhost::Words t{64, 10, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29};
  for (int32_t id : ids) {
    t.push_back(id == 0 ? 0 : Low(id));
    t.push_back(id == 0 ? 0xFFFF : High(id));
  }
  return t;
}

struct SensorRecord {
  int32_t id;
  uint16_t typeCode;
};

inline devhost::Words SensorTableOf(const std::vector<SensorRecord>& records) {
  devhost::Words t(1 + 16 * records.size(), 0);
  t[0] = uint16_t(2 * t.size());
  for (std::size_t r = 0; r < records.size(); ++r) {
    t[1 + 16 * r] = Low(records[r].id);
    t[2 + 16 * r] = High(records[r].id);
    t[7 + 16 * r] = records[r].typeCode;
  }
  return t;
}

// A valid 2 x 2 map of 17 words whose last value is `last`.
inline devhost::Words MapOf(uint16_t last) { return {34, 2, 2, 0, 0, 0, 0, 0, 0, 10, 20, 1, 2, 100, 200, 300, last}; }

inline devhost::Ints DescriptorOf(int packs) {
  devhost::Ints d{0, kTwinTableId, kAtmoListId, kSensorTableId, kCommandListId};
  for (int p = 0; p < packs; ++p) {
    for (int s = 0; s < 5; ++s) d.push_back(MapId(p, s));
    d.push_back(kPackTableIds[p]);
  }
  d[0] = int32_t(4 * d.size());
  return d;
}

struct TurDocument {
  devhost::Ints descriptor = DescriptorOf(2);
  std::vector<devhost::Words> packTables{PackTableOf({kVId, 0, 0, kWId, kVId, 0, 0, 0, kWId, kVId}),
                                         PackTableOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})};
  int32_t packFlags = devhost::kFlagsMarked;
  int twinPairs = 3;
  int atmoMaps = 2;
  devhost::Words sensorTable = SensorTableOf({{kBank0Id, 0x200}, {kIntakeId, 0x200}, {kAtmoId, 0x200}});
  int32_t sensorFlags = devhost::kFlagsMarked;
  bool withDifBank0 = true, withDifIntake = true, withBank1 = false;
  int32_t accessLevel = 4;
  int32_t link = 0;

  devhost::Document& WriteTo(devhost::Host& host, int32_t handle) const {
    Settle(host.settings);
    devhost::Document& doc = host.Doc(handle);
    Fill(doc);
    return doc;
  }
  void Settle(devhost::HostSettings& s) const {
    s.accessLevel = accessLevel;
    s.userValues = {{"VALUSER_LSTSEL", kSel}, {"VALUSER_LSTSXC", kSxc}, {"VALUSER_LSTSYC", kSyc},
                    {"VALUSER_LSTSZC", kSzc}, {"VALUSER_LSTPIL", kPil}, {"VALUSER_LSTPID", kPid},
                    {"VALUSER_LSTRME", kRme}, {"VALUSER_LSTRXC", kRxc}, {"VALUSER_LSTRYC", kRyc},
                    {"VALUSER_LSTRZC", kRzc}};
  }
  void Fill(devhost::Document& doc) const {
    doc = devhost::Document{};
    doc.link = link;
    doc.Add({.name = kRunKey, .id = kRunKeyId, .kind = 1, .value = descriptor, .listable = 0});
    devhost::Ints twins{0};
    for (int pair = 0; pair < twinPairs; ++pair)
      for (int m = 0; m < 2; ++m) {
        twins.push_back(TwinId(pair, m));
        doc.Add({.name = TwinName(pair, m), .id = TwinId(pair, m), .kind = 2, .value = MapOf(uint16_t(pair + m)),
                 .flags = devhost::kFlagsMarked, .listable = 0,
                 .titles = m ? devhost::Names{"old"} : devhost::Names{"A", "", "B"},
                 .helpTexts = m ? devhost::Names{"old help"} : devhost::Names{"Help " + std::to_string(pair)},
                 .notices = devhost::Names{"VALDATTUR"}, .titleTextNotices = devhost::Names{"TITDATTUR"},
                 .helpTextNotices = devhost::Names{"HLPDATTUR"}, .statusNotices = devhost::Names{"STADATTUR"}});
      }
    twins[0] = int32_t(4 * twins.size());
    doc.Add({.name = kTwinTable, .id = kTwinTableId, .kind = 1, .value = twins, .listable = 0});
    devhost::Ints atmo{0};
    for (int i = 0; i < atmoMaps; ++i) {
      atmo.push_back(AtmoMapId(i));
      doc.Add({.name = AtmoMapName(i), .id = AtmoMapId(i), .kind = 2, .value = MapOf(1), .listable = 0});
    }
    atmo[0] = int32_t(4 * atmo.size());
    doc.Add({.name = kAtmoList, .id = kAtmoListId, .kind = 1, .value = atmo, .listable = 0});
    doc.Add({.name = kSensorTable, .id = kSensorTableId, .kind = 1, .value = sensorTable, .flags = sensorFlags,
             .listable = 0});
    doc.Add({.name = kCommandList, .id = kCommandListId, .kind = 1, .value = devhost::Words{4, 0}, .listable = 0});
    for (std::size_t p = 0; p < packTables.size() && p < 2; ++p) {
      doc.Add({.name = kPackTables[p], .id = kPackTableIds[p], .kind = 1, .value = packTables[p],
               .flags = packFlags, .listable = 0, .label = kPackLabels[p], .notices = devhost::Names{"VALSETTUR"}});
      for (int s = 0; s < 5; ++s)
        doc.Add({.name = MapName(int(p), s), .id = MapId(int(p), s), .kind = 2, .value = MapOf(2), .listable = 0});
    }
    doc.Add({.name = "PRS_BANK_0", .id = kBank0Id, .value = 0, .category = kSel, .label = "Bank 0 pressure"});
    if (withBank1)
      doc.Add({.name = "PRS_BANK_1", .id = kBank1Id, .value = 0, .category = kSel, .label = "Bank 1 pressure"});
    doc.Add({.name = "PRS_INTAKE_0", .id = kIntakeId, .value = 0, .category = kSel, .label = "Intake pressure"});
    doc.Add({.name = "PRS_ATMO_0", .id = kAtmoId, .value = 0, .category = kSel, .label = "Atmospheric pressure"});
    if (withDifBank0)
      doc.Add({.name = "DIF_PRSBANK_0", .id = kDifBank0Id, .value = 0, .category = kSel, .label = "Bank 0 boost"});
    if (withDifIntake)
      doc.Add({.name = "DIF_PRSINTAKE_0", .id = kDifIntakeId, .value = 0, .category = kSel, .label = "Intake boost"});
    doc.Add({.name = kV, .id = kVId, .value = 0, .category = kSel, .label = "Engine speed"});
    doc.Add({.name = kW, .id = kWId, .value = 0, .category = kRme, .label = "Vehicle speed"});
    doc.Add({.name = kP, .id = kPId, .value = 0, .category = kPid, .label = "Pilot injection"});
  }
};

}  // namespace turtest
