// An RPM limiter document to build tests on: the run key's descriptor and the limiter table it
// names. A case changes the few words or attributes it is about before writing it.
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "devhost/host.h"

namespace limtest {

inline constexpr const char* kRunKey = "DSC_LIM";
inline constexpr const char* kTable = "TAB_CNFLIMRAC";
inline constexpr const char* kTableLabel = "Engine RPM limiter";
inline constexpr int32_t kRunKeyId = 0x00012001;
inline constexpr int32_t kTableId = 0x00012002;

// A table the check accepts: the launch limiter on, every value set.
inline devhost::Words ValidTable() { return {18, 1, 150, 6500, 4200, 350, 250, 1200, 1500}; }

struct LimDocument {
  devhost::Ints descriptor{8, kTableId};
  devhost::Words table = ValidTable();
  int32_t tableFlags = devhost::kFlagsMarked;
  int32_t link = 0;

  // The document afresh, with this one's data.
  void Fill(devhost::Document& doc) const {
    doc = devhost::Document{};
    doc.link = link;
    doc.Add({.name = kRunKey, .id = kRunKeyId, .kind = 1, .value = descriptor});
    doc.Add({.name = kTable, .id = kTableId, .kind = 1, .value = table, .flags = tableFlags, .label = kTableLabel});
  }
  devhost::Document& WriteTo(devhost::Host& host, int32_t handle) const {
    devhost::Document& doc = host.Doc(handle);
    Fill(doc);
    return doc;
  }
};

inline devhost::Words& TableOf(devhost::Document& doc) { return std::get<devhost::Words>(doc.At(kTable).value); }

}  // namespace limtest
