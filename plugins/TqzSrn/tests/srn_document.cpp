#include "srn_document.h"

namespace srntest {

SrnDocument::SrnDocument() {
  sensors.push_back({kSpeedConfig, kSpeedCode, 0x00011202, 0x00021203, 3, {4, 1}, devhost::kFlagsMarked, kSpeedLabel,
                     kSpeedCodeLabel});
  sensors.push_back({kPhaseConfig, kPhaseCode, 0x00011204, 0x00021205, 3, {4, 1}, devhost::kFlagsMarked, kPhaseLabel,
                     kPhaseCodeLabel});
}

devhost::Ints SrnDocument::Descriptor() const {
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

devhost::Document& SrnDocument::WriteTo(devhost::Host& host, int32_t handle) const {
  devhost::Document& doc = host.Doc(handle);
  doc = devhost::Document{};
  doc.link = 1;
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
  return doc;
}

}  // namespace srntest
