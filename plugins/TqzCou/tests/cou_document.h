// A deceleration cut-off document to build tests on: the run key's descriptor, the scale table,
// the fuel quantity coefficient map and a few variables of every kind the map-scale dialog sorts
// (offered to everyone, offered only with full rights, locked for a user without them, not
// listable), with the host's user values that give the category masks. A case changes the few
// fields it is about before writing it.
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <cstdint>
#include <string>

#include "devhost/host.h"

namespace coutest {

inline constexpr const char* kRunKey = "DSC_COU";
inline constexpr const char* kScaleTable = "TAB_CNFCOU";
inline constexpr const char* kMap = "MAP_COEFCOU";
inline constexpr const char* kActionKey = "XMAP_COEFCOU";
inline constexpr const char* kScaleTableLabel = "Deceleration cutoff scales";
// V and W are offered to everyone; R only with full rights (its category is a restricted one);
// P is a pilot variable, locked for a user without full rights; N cannot be listed.
inline constexpr const char* kV = "V";
inline constexpr const char* kW = "W";
inline constexpr const char* kR = "R";
inline constexpr const char* kP = "P";
inline constexpr const char* kN = "N";
inline constexpr const char* kVLabel = "Engine speed";
inline constexpr const char* kWLabel = "Vehicle speed";
inline constexpr const char* kRLabel = "Gear ratio";
inline constexpr const char* kPLabel = "Pilot injection";
inline constexpr const char* kNLabel = "Hidden speed";

inline constexpr int32_t kRunKeyId = 0x00014201;
inline constexpr int32_t kScaleTableId = 0x00014202;
inline constexpr int32_t kMapId = 0x00024203;
inline constexpr int32_t kVId = 0x00034204;
inline constexpr int32_t kWId = 0x00034205;
inline constexpr int32_t kRId = 0x00034206;
inline constexpr int32_t kPId = 0x00034207;
inline constexpr int32_t kNId = 0x00034208;
inline constexpr int32_t kUnnamedId = 0x00039999;

// The category masks of the host's user values.
inline constexpr int32_t kSel = 0x001, kSxc = 0x002, kSyc = 0x004, kSzc = 0x008, kPil = 0x010, kPid = 0x020,
                         kRme = 0x040, kRxc = 0x080, kRyc = 0x100, kRzc = 0x200;

inline constexpr uint16_t Low(int32_t id) { return uint16_t(uint32_t(id) & 0xFFFF); }
inline constexpr uint16_t High(int32_t id) { return uint16_t(uint32_t(id) >> 16); }

// A scale table of the known layout with the two ids (0 for none: 0, 0xFFFF).
inline devhost::Words ScaleTableOf(int32_t vertical, int32_t horizontal) {
  auto words = [](int32_t id) { return id == 0 ? std::pair<uint16_t, uint16_t>{0, 0xFFFF} : std::pair{Low(id), High(id)}; };
  const auto v = words(vertical), h = words(horizontal);
  return {16, 2, 3, 5, v.first, v.second, h.first, h.second};
}

// A 2 x 2 map whose last value is `last`.
inline devhost::Words MapOf(uint16_t last) {
  return {34, 2, 2, 0, 0, 0, 0, 0, 0, 10, 20, 1, 2, 100, 200, 300, last};
}

struct CouDocument {
  devhost::Ints descriptor{12, kScaleTableId, kMapId};
  devhost::Words scaleTable = ScaleTableOf(kVId, 0);
  int32_t scaleFlags = devhost::kFlagsMarked;
  devhost::Words map = MapOf(400);
  int32_t mapFlags = devhost::kFlagsMarked;
  int32_t rangeMin = 0;
  int32_t rangeMax = 1000;
  int32_t accessLevel = 4;
  int32_t link = 0;
  bool withSzcMask = true;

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
                    {"VALUSER_LSTPIL", kPil}, {"VALUSER_LSTPID", kPid}, {"VALUSER_LSTRME", kRme},
                    {"VALUSER_LSTRXC", kRxc}, {"VALUSER_LSTRYC", kRyc}, {"VALUSER_LSTRZC", kRzc}};
    if (withSzcMask) s.userValues["VALUSER_LSTSZC"] = kSzc;
  }
  // The document afresh, with this one's data.
  void Fill(devhost::Document& doc) const {
    doc = devhost::Document{};
    doc.link = link;
    doc.Add({.name = kRunKey, .id = kRunKeyId, .kind = 1, .value = descriptor, .listable = 0});
    doc.Add({.name = kScaleTable, .id = kScaleTableId, .kind = 1, .value = scaleTable, .flags = scaleFlags,
             .listable = 0, .label = kScaleTableLabel});
    doc.Add({.name = kMap, .id = kMapId, .kind = 2, .value = map, .flags = mapFlags, .listable = 0,
             .rangeMin = rangeMin, .rangeMax = rangeMax, .label = "Fuel quantity coefficient"});
    doc.Add({.name = kV, .id = kVId, .value = 0, .category = kSel, .label = kVLabel});
    doc.Add({.name = kW, .id = kWId, .value = 0, .category = kRme, .label = kWLabel});
    doc.Add({.name = kR, .id = kRId, .value = 0, .category = kSel | kRxc, .label = kRLabel});
    doc.Add({.name = kP, .id = kPId, .value = 0, .category = kPid, .label = kPLabel});
    doc.Add({.name = kN, .id = kNId, .value = 0, .listable = 0, .category = kSel, .label = kNLabel});
  }
};

}  // namespace coutest
