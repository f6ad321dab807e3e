// A fuel flow document to build tests on: the run key's descriptor, the command list of the
// auxiliary commands, the configuration table, the five PID maps and the variables their scales
// may name (the injected-flow and fuel-pressure-difference variables, two plain candidates and one
// a user without full rights may not change), with the host's user values that give the category
// masks and the action whose target is one of the maps. A case changes the few fields it is about
// before writing it.
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "devhost/host.h"

namespace dbftest {

inline constexpr const char* kRunKey = "DSC_DBF";
inline constexpr const char* kActionKey = "ACT_SETDBF";
inline constexpr const char* kCommandList = "TAB_LSTCMD";
inline constexpr const char* kConfig = "TAB_CNFDBF";
inline constexpr std::array<const char*, 5> kMaps{"MAP_DBFPRO", "MAP_DBFDIF", "MAP_DBFINT", "MAP_DBFIMN",
                                                   "MAP_DBFIMX"};
inline constexpr std::array<const char*, 5> kMapLabels{"Fuel flow proportional gain", "Fuel flow differential gain",
                                                        "Fuel flow integral gain", "Fuel flow integral minimum",
                                                        "Fuel flow integral maximum"};
inline constexpr std::size_t kProportional = 0, kDifferential = 1, kIntegral = 2, kMinimum = 3, kMaximum = 4;
inline constexpr const char* kInjected = "CONSO_INJECT_0";
inline constexpr const char* kPressure = "DIF_PRSHFUEL_0";
inline constexpr const char* kV = "V";
inline constexpr const char* kW = "W";
inline constexpr const char* kP = "P";
inline constexpr const char* kInjectedLabel = "Injected flow";
inline constexpr const char* kPressureLabel = "Fuel pressure difference";
inline constexpr const char* kVLabel = "Engine speed";
inline constexpr const char* kWLabel = "Fuel temperature";
inline constexpr const char* kPLabel = "Pilot flow";

inline constexpr int32_t kRunKeyId = 0x00014301;
inline constexpr int32_t kCommandListId = 0x00014302;
inline constexpr int32_t kConfigId = 0x00014303;
inline constexpr int32_t kFirstMapId = 0x00024310;
inline constexpr int32_t kInjectedId = 0x00034304;
inline constexpr int32_t kPressureId = 0x00034305;
inline constexpr int32_t kVId = 0x00034306;
inline constexpr int32_t kWId = 0x00034307;
inline constexpr int32_t kPId = 0x00034308;
inline constexpr int32_t kUnnamedId = 0x00039999;

inline constexpr int32_t MapId(std::size_t m) { return kFirstMapId + int32_t(m); }

// The category masks of the host's user values.
inline constexpr int32_t kSel = 0x01, kSxc = 0x02, kSyc = 0x04, kSzc = 0x08, kPil = 0x10, kPid = 0x20;

inline constexpr uint16_t Low(int32_t id) { return uint16_t(uint32_t(id) & 0xFFFF); }
inline constexpr uint16_t High(int32_t id) { return uint16_t(uint32_t(id) >> 16); }

// A configuration table of the current layout with the five ids (0 for none: 0, 0xFFFF).
inline devhost::Words ConfigOf(const std::array<int32_t, 5>& ids) {
  devhost::Words t{34, 5, 6, 8, 10, 12, 14};
  for (int32_t id : ids) {
    t.push_back(id == 0 ? 0 : Low(id));
    t.push_back(id == 0 ? 0xFFFF : High(id));
  }
  return t;
}
// The old layout: no Proportional entry.
inline devhost::Words OldConfigOf(const std::array<int32_t, 4>& ids) {
  devhost::Words t{28, 4, 5, 7, 9, 11};
  for (int32_t id : ids) {
    t.push_back(id == 0 ? 0 : Low(id));
    t.push_back(id == 0 ? 0xFFFF : High(id));
  }
  return t;
}
inline const std::array<int32_t, 5> kDefaultIds{kInjectedId, kVId, kWId, kVId, 0};

// A 2 x 2 map whose values all are `v`.
inline devhost::Words MapOf(uint16_t v) { return {34, 2, 2, 0, 0, 0, 0, 0, 0, 10, 20, 1, 2, v, v, v, v}; }

// A command list of one record per code.
inline devhost::Words CommandListOf(std::initializer_list<uint16_t> codes) {
  devhost::Words t{0};
  for (uint16_t c : codes) t.insert(t.end(), {c, 0, 0});
  t[0] = uint16_t(2 * t.size());
  return t;
}

struct DbfDocument {
  devhost::Ints descriptor{32, kCommandListId, kConfigId, MapId(0), MapId(1), MapId(2), MapId(3), MapId(4)};
  devhost::Words commands = CommandListOf({0x1001, 0x4001});
  devhost::Words config = ConfigOf(kDefaultIds);
  int32_t configFlags = devhost::kFlagsMarked;
  std::string target = kMaps[kDifferential];
  int32_t accessLevel = 4;
  int32_t link = 0;
  bool withPidMask = true;

  devhost::Document& WriteTo(devhost::Host& host, int32_t handle) const {
    Settle(host.settings);
    devhost::Document& doc = host.Doc(handle);
    Fill(doc);
    return doc;
  }
  // The host's answers that do not belong to a document.
  void Settle(devhost::HostSettings& s) const {
    s.accessLevel = accessLevel;
    s.userValues = {{"VALUSER_LSTSEL", kSel}, {"VALUSER_LSTSXC", kSxc}, {"VALUSER_LSTSYC", kSyc},
                    {"VALUSER_LSTSZC", kSzc}, {"VALUSER_LSTPIL", kPil}};
    if (withPidMask) s.userValues["VALUSER_LSTPID"] = kPid;
    s.actions[kActionKey].target = target;
  }
  // The document afresh, with this one's data.
  void Fill(devhost::Document& doc) const {
    doc = devhost::Document{};
    doc.link = link;
    doc.Add({.name = kRunKey, .id = kRunKeyId, .kind = 1, .value = descriptor, .listable = 0});
    doc.Add({.name = kCommandList, .id = kCommandListId, .kind = 1, .value = commands, .listable = 0});
    doc.Add({.name = kConfig, .id = kConfigId, .kind = 1, .value = config, .flags = configFlags, .listable = 0});
    for (std::size_t m = 0; m < kMaps.size(); ++m)
      doc.Add({.name = kMaps[m], .id = MapId(m), .kind = 2, .value = MapOf(uint16_t(100 + m)), .listable = 0,
               .label = kMapLabels[m]});
    doc.Add({.name = kInjected, .id = kInjectedId, .value = 0, .category = kSel, .label = kInjectedLabel});
    doc.Add({.name = kPressure, .id = kPressureId, .value = 0, .category = kSel, .label = kPressureLabel});
    doc.Add({.name = kV, .id = kVId, .value = 0, .category = kSel, .label = kVLabel});
    doc.Add({.name = kW, .id = kWId, .value = 0, .category = kSel, .label = kWLabel});
    doc.Add({.name = kP, .id = kPId, .value = 0, .category = kSel | kPid, .label = kPLabel});
  }
};

}  // namespace dbftest
