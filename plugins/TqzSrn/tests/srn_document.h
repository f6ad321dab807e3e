// A document of the RPM sensors plug-in: its descriptor and, per sensor, a configuration datum
// and a code datum, each set as a test needs it. Header only: the fuzz target builds it too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devhost/host.h"

namespace srntest {

inline constexpr const char* kRunKey = "DSC_SRN";
inline constexpr int32_t kRunKeyId = 0x00011201;
inline constexpr const char* kSpeedConfig = "TAB_CNFSRNREG";
inline constexpr const char* kPhaseConfig = "TAB_CNFSRNPHA";
inline constexpr const char* kSpeedCode = "VAR_SRNREG_CODE";
inline constexpr const char* kPhaseCode = "VAR_SRNPHA_CODE";

struct SensorDraft {
  std::string configName;
  std::string codeName;
  int32_t configId = 0;
  int32_t codeId = 0;
  int32_t allowed = 3;  // the descriptor's word, high half included
  devhost::Words config{4, 1};  // exactly as the host answers it
  int32_t flags = devhost::kFlagsMarked;
  std::string label;
  std::string codeLabel;
};

struct SrnDocument {
  // The engine speed sensor, then the phase sensor: both inductive, both kinds allowed.
  SrnDocument();

  // The descriptor of the sensors, unless a test gives its own.
  devhost::Ints Descriptor() const;
  // The descriptor and the sensors' data, added to the document.
  void AddTo(devhost::Document& doc) const;
  // A fresh document on the handle, with a machine link.
  devhost::Document& WriteTo(devhost::Host& host, int32_t handle) const;

  std::vector<SensorDraft> sensors;
  std::optional<devhost::Ints> descriptor;
};

// The labels of the sensors' data in the document.
inline constexpr const char* kSpeedLabel = "Engine speed sensor configuration";
inline constexpr const char* kPhaseLabel = "Phase sensor configuration";
inline constexpr const char* kSpeedCodeLabel = "Engine speed sensor";
inline constexpr const char* kPhaseCodeLabel = "Phase sensor";

inline SrnDocument::SrnDocument() {
  sensors.push_back({kSpeedConfig, kSpeedCode, 0x00011202, 0x00021203, 3, {4, 1}, devhost::kFlagsMarked, kSpeedLabel,
                     kSpeedCodeLabel});
  sensors.push_back({kPhaseConfig, kPhaseCode, 0x00011204, 0x00021205, 3, {4, 1}, devhost::kFlagsMarked, kPhaseLabel,
                     kPhaseCodeLabel});
}

inline devhost::Ints SrnDocument::Descriptor() const {
  if (descriptor) return *descriptor;
  devhost::Ints words{0};
  for (const SensorDraft& s : sensors) {
    words.push_back(s.configId);
    words.push_back(s.codeId);
    words.push_back(s.allowed);
  }
  words[0] = int32_t(words.size() * 4);
  return words;
}

inline void SrnDocument::AddTo(devhost::Document& doc) const {
  devhost::Datum descriptorDatum;
  descriptorDatum.name = kRunKey;
  descriptorDatum.id = kRunKeyId;
  descriptorDatum.kind = 1;
  descriptorDatum.value = Descriptor();
  doc.Add(descriptorDatum);
  for (const SensorDraft& s : sensors) {
    devhost::Datum config;
    config.name = s.configName;
    config.id = s.configId;
    config.kind = 1;
    config.value = s.config;
    config.flags = s.flags;
    config.label = s.label;
    doc.Add(config);
    devhost::Datum code;
    code.name = s.codeName;
    code.id = s.codeId;
    code.value = int32_t(0);
    code.flags = devhost::kFlagsPlain;
    code.label = s.codeLabel;
    doc.Add(code);
  }
}

inline devhost::Document& SrnDocument::WriteTo(devhost::Host& host, int32_t handle) const {
  devhost::Document& doc = host.Doc(handle);
  doc = devhost::Document{};
  doc.link = 1;
  AddTo(doc);
  return doc;
}

}  // namespace srntest
