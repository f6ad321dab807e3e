// A fuel consumption document to build tests on: the run key's descriptor, the consumption table,
// the reset-now datum, the two data of an active calculation and three candidate reset variables
// (a plain one, a switch-like analog one, a restricted one), with the host's user values that
// give the category masks and the edit right of the action. A case changes the few fields it is
// about before writing it.
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <cstdint>
#include <string>

#include "devhost/host.h"

namespace ffltest {

inline constexpr const char* kRunKey = "DSC_FFL";
inline constexpr const char* kActionKey = "ACT_SETFFL";
inline constexpr const char* kTable = "TAB_CNFFFL";
inline constexpr const char* kResetNow = "VAR_RAZFFL";
inline constexpr const char* kActive1 = "VAR_CONSO1";
inline constexpr const char* kActive2 = "VAR_CONSO2";
// The reset variables: V a plain one, S a switch-like analog one, P one a person without full
// rights may not choose.
inline constexpr const char* kVariable = "V";
inline constexpr const char* kSwitch = "S";
inline constexpr const char* kRestricted = "P";
inline constexpr const char* kVariableLabel = "Dashboard reset level";
inline constexpr const char* kSwitchLabel = "Reset switch";
inline constexpr const char* kRestrictedLabel = "Pilot input";

inline constexpr int32_t kRunKeyId = 0x00014101;
inline constexpr int32_t kTableId = 0x00014102;
inline constexpr int32_t kResetNowId = 0x00024103;
inline constexpr int32_t kActive1Id = 0x00024104;
inline constexpr int32_t kActive2Id = 0x00024105;
inline constexpr int32_t kVariableId = 0x00034106;
inline constexpr int32_t kSwitchId = 0x00034107;
inline constexpr int32_t kRestrictedId = 0x00034108;
inline constexpr int32_t kUnnamedId = 0x00039999;

// The category masks of the host's user values.
inline constexpr int32_t kSel = 0x01, kSxc = 0x02, kSyc = 0x04, kSzc = 0x08, kPil = 0x10, kPid = 0x20,
                         kAan = 0x40, kArs = 0x80;

inline constexpr uint16_t Low(int32_t id) { return uint16_t(uint32_t(id) & 0xFFFF); }
inline constexpr uint16_t High(int32_t id) { return uint16_t(uint32_t(id) >> 16); }

struct FflDocument {
  devhost::Ints descriptor{20, kTableId, kResetNowId, kActive1Id, kActive2Id};
  devhost::Words table{16, 1, 2, Low(kVariableId), High(kVariableId), 10, 20, 1};
  int32_t tableFlags = devhost::kFlagsMarked;
  int32_t rangeMin = 0;
  int32_t rangeMax = 100;
  int32_t editRight = 1;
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
                    {"VALUSER_LSTSZC", kSzc}, {"VALUSER_LSTPIL", kPil}, {"VALUSER_LSTAAN", kAan},
                    {"VALUSER_LSTARS", kArs}};
    if (withPidMask) s.userValues["VALUSER_LSTPID"] = kPid;
    s.actions[kActionKey].editRight = editRight;
  }
  // The document afresh, with this one's data.
  void Fill(devhost::Document& doc) const {
    doc = devhost::Document{};
    doc.link = link;
    doc.Add({.name = kRunKey, .id = kRunKeyId, .kind = 1, .value = descriptor, .listable = 0});
    doc.Add({.name = kTable, .id = kTableId, .kind = 1, .value = table, .flags = tableFlags, .listable = 0});
    doc.Add({.name = kResetNow, .id = kResetNowId, .value = 0, .listable = 0});
    doc.Add({.name = kActive1, .id = kActive1Id, .value = 0, .listable = 0});
    doc.Add({.name = kActive2, .id = kActive2Id, .value = 0, .listable = 0});
    doc.Add({.name = kVariable, .id = kVariableId, .value = 0, .category = kSel, .rangeMin = rangeMin,
             .rangeMax = rangeMax, .label = kVariableLabel, .valueFormat = "%d %%"});
    doc.Add({.name = kSwitch, .id = kSwitchId, .value = 0, .category = kSel | kAan, .rangeMin = 0, .rangeMax = 2,
             .label = kSwitchLabel, .textsOfValues = {{0, "OFF"}, {1, "ON"}, {2, "ON"}}});
    doc.Add({.name = kRestricted, .id = kRestrictedId, .value = 0, .category = kSel | kPil, .rangeMin = 0,
             .rangeMax = 50, .label = kRestrictedLabel});
  }
};

}  // namespace ffltest
