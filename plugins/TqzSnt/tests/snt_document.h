// A document of the SENT plug-in: its root table, measurement list, four tracks and the data they
// name, each set as a test needs it. Header only: the fuzz target builds it too.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devhost/host.h"

namespace snttest {

inline constexpr const char* kRunKey = "DSC_SNT";
inline constexpr int32_t kRunKeyId = 0x00011300;
inline constexpr const char* kMeasureList = "TAB_SNTMES";
inline constexpr int32_t kMeasureListId = 0x00011301;
inline constexpr const char* kMeasure = "VAR_SNTPRE_0";
inline constexpr int32_t kMeasureId = 0x00021310;
inline constexpr const char* kMeasureLabel = "Rail pressure";
inline constexpr const char* kMeasureMap = "MAP_SNTPRE_0";
inline constexpr int32_t kMeasureMapId = 0x00031311;
inline constexpr const char* kEngineSpeed = "ENGINE_RPMMES_0";

inline const std::array<std::string, 4> kTracks = {"TAB_CNFSNT_1", "TAB_CNFSNT_2", "TAB_CNFSNT_3", "TAB_CNFSNT_4"};
inline constexpr int32_t kFirstTrackId = 0x00011302;

// Words of a track table.
namespace word {
enum : std::size_t {
  kFast1Variable = 5,
  kFast2Variable = 7,
  kSlowVariable = 9,
  kTick = 12,
  kFrame = 13,
  kFast1Bits = 14,
  kFast2Bits = 15,
  kSlowBits = 16,
  kFast1Type = 17,
  kFast2Type = 18,
  kFast1Low = 19,
  kFast1High = 20,
  kSlowLow = 23,
  kSlowHigh = 24,
  kSerialType = 25,
  kSensorType = 26,
  kSlowCode = 35,
};
}  // namespace word

// A track configured and in order: 3 us ticks, a pause pulse, 6 nibbles, fast channel 1 of 12
// bits feeding the measurement, no serial channel.
inline devhost::Words ConfiguredTrack() {
  devhost::Words t(40, 0);
  t[0] = 80;
  t[1] = 3, t[2] = 4, t[3] = 6, t[4] = 8;
  t[word::kFast1Variable] = uint16_t(kMeasureId & 0xFFFF), t[word::kFast1Variable + 1] = uint16_t(kMeasureId >> 16);
  t[word::kFast2Variable + 1] = 0xFFFF;
  t[word::kSlowVariable + 1] = 0xFFFF;
  t[word::kTick] = 30;
  t[word::kFrame] = 0x8005;
  t[word::kFast1Bits] = 12;
  t[word::kFast1High] = 4095;
  t[word::kSerialType] = 0;
  t[word::kSensorType] = 0x21;
  for (std::size_t w = 27; w < 40; ++w) t[w] = 0xFFFF;
  return t;
}

// A track that is not activated.
inline devhost::Words InactiveTrack() {
  devhost::Words t = ConfiguredTrack();
  t[word::kTick] = 0;
  return t;
}

struct SntDocument {
  SntDocument() {
    for (auto& t : tracks) t = ConfiguredTrack();
  }

  devhost::Ints Root() const {
    if (root) return *root;
    devhost::Ints r{24, kMeasureListId};
    for (std::size_t i = 0; i < 4; ++i) r.push_back(kFirstTrackId + int32_t(i));
    return r;
  }
  devhost::Ints MeasureList() const {
    if (measureList) return *measureList;
    return {16, kMeasureId, 0x800, kMeasureMapId};
  }

  void AddTo(devhost::Document& doc) const {
    auto add = [&doc](const std::string& name, int32_t id, int32_t kind, devhost::Value value, int32_t flags,
                      std::string label) {
      devhost::Datum d;
      d.name = name;
      d.id = id;
      d.kind = kind;
      d.value = std::move(value);
      d.flags = flags;
      d.label = std::move(label);
      doc.Add(d);
    };
    add(kRunKey, kRunKeyId, 1, Root(), devhost::kFlagsPlain, "");
    add(kMeasureList, kMeasureListId, 1, MeasureList(), devhost::kFlagsPlain, "");
    add(kMeasure, kMeasureId, 0, int32_t(0), devhost::kFlagsPlain, kMeasureLabel);
    add(kMeasureMap, kMeasureMapId, 2, devhost::Words{}, devhost::kFlagsPlain, "");
    add(kEngineSpeed, 0x00021320, 0, engineSpeed, devhost::kFlagsPlain, "");
    for (std::size_t i = 0; i < 4; ++i) {
      if (!trackPresent[i]) continue;
      add(kTracks[i], kFirstTrackId + int32_t(i), 1, tracks[i], trackFlags[i], "SENT track " + std::to_string(i + 1));
    }
  }

  // A fresh document on the handle, with a machine link.
  devhost::Document& WriteTo(devhost::Host& host, int32_t handle) const {
    devhost::Document& doc = host.Doc(handle);
    doc = devhost::Document{};
    doc.link = link;
    AddTo(doc);
    return doc;
  }

  std::array<devhost::Words, 4> tracks;
  std::array<int32_t, 4> trackFlags{devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarked,
                                    devhost::kFlagsMarked};
  std::array<bool, 4> trackPresent{true, true, true, true};
  std::optional<devhost::Ints> root;
  std::optional<devhost::Ints> measureList;
  int32_t engineSpeed = 0;
  int32_t link = 0;
};

}  // namespace snttest
