// A command tests document to build tests on: the run key's descriptor, the test datum it names,
// and the host's user values the plug-in reads. A case changes what it is about before writing it.
// Header only: the fuzz target builds its documents the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "devhost/host.h"

namespace tmotest {

inline constexpr const char* kRunKey = "DSC_TMO";
inline constexpr const char* kDatum = "TAB_TSTCMD";
inline constexpr int32_t kRunKeyId = 0x00015001;
inline constexpr int32_t kDatumId = 0x00015002;
inline constexpr const char* kListSelection = "VALUSER_LSTSEL";
inline constexpr const char* kChannelCount = "NBTRK_ESS";

inline devhost::Words Normal() { return {8, 0, 0, 0}; }
inline devhost::Words TestMode() { return {8, 0x8000, 0, 0}; }
// Channel n (0 for A) under test.
inline devhost::Words Running(uint16_t n) { return {8, uint16_t(0xA000 + n), 1000, 1000}; }

struct TmoDocument {
  devhost::Ints descriptor{8, kDatumId};
  devhost::Words datum = Normal();
  int32_t datumFlags = devhost::kFlagsMarked;
  int32_t link = 0;
  // The user values; none: the host does not answer it.
  std::optional<int32_t> listSelection = 1;
  std::optional<int32_t> channelCount = 3;

  void Fill(devhost::Document& doc) const {
    doc = devhost::Document{};
    doc.link = link;
    doc.Add({.name = kRunKey, .id = kRunKeyId, .kind = 1, .value = descriptor});
    doc.Add({.name = kDatum, .id = kDatumId, .kind = 1, .value = datum, .flags = datumFlags,
             .label = "Engine commands test"});
  }
  void SetUserValues(devhost::Host& host) const {
    auto set = [&](const char* name, const std::optional<int32_t>& v) {
      if (v) {
        host.settings.userValues[name] = *v;
      } else {
        host.settings.userValues.erase(name);
      }
    };
    set(kListSelection, listSelection);
    set(kChannelCount, channelCount);
  }
  devhost::Document& WriteTo(devhost::Host& host, int32_t handle) const {
    SetUserValues(host);
    devhost::Document& doc = host.Doc(handle);
    Fill(doc);
    return doc;
  }
};

inline devhost::Words& DatumOf(devhost::Document& doc) { return std::get<devhost::Words>(doc.At(kDatum).value); }

}  // namespace tmotest
