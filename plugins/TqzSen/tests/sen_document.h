// A consistent measurement inputs document for n inputs, to build tests on: the inputs
// descriptor and every table it names, each input's data with labels, comments, titles and
// categories, the ECU's channels, and the host's user values. A case changes the few fields or
// words it is about, before writing (the drafts below) or after (the data of the document).
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devhost/host.h"

namespace sentest {

// ---- Names and ids of the document's data ----
inline constexpr const char* kRunKey = "DSC_SEN";
inline constexpr const char* kInputsConfig = "TAB_CNFSEN";
inline constexpr const char* kSensorConfig = "TAB_SENCFG";
inline constexpr const char* kChannelList = "TAB_LSTCHN";
inline constexpr const char* kChannelAssign = "TAB_AFFCHN";
inline constexpr const char* kConnectionScript = "TXT_SENCON";
inline constexpr const char* kMapInputScript = "TXT_SENMAP";
inline constexpr const char* kPressureSum = "PRS_CATEXHAUST_0";
inline constexpr const char* kAtmospheric = "PRS_ATMMES_0";
inline constexpr const char* kExhaust = "PRS_EXHMES_0";
inline constexpr const char* kAverageVariable = "ENGINE_RPMMES_0";

inline constexpr int32_t kRunKeyId = 0x00011001;
inline constexpr int32_t kInputsConfigId = 0x00011002;
inline constexpr int32_t kSensorConfigId = 0x00011003;
inline constexpr int32_t kChannelListId = 0x00011004;
inline constexpr int32_t kChannelAssignId = 0x00011005;
inline constexpr int32_t kConnectionScriptId = 0x00011006;
inline constexpr int32_t kMapInputScriptId = 0x00011007;
inline constexpr int32_t kAverageVariableId = 0x00020001;
inline constexpr int32_t kPressureSumId = 0x00020010;
inline constexpr int32_t kAtmosphericId = 0x00020011;
inline constexpr int32_t kExhaustId = 0x00020012;

inline constexpr int32_t kKindVariable = 0;
inline constexpr int32_t kKindTable = 1;
inline constexpr int32_t kKindMap = 2;

// The host's list masks, one bit each, in the plug-in's order.
inline const std::vector<std::string>& UserMaskNames() {
  static const std::vector<std::string> names{
      "VALUSER_LSTSEL", "VALUSER_LSTSIC", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTSZC",
      "VALUSER_LSTPIL", "VALUSER_LSTPID", "VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC",
      "VALUSER_LSTRZC", "VALUSER_LSTAAN", "VALUSER_LSTARS", "VALUSER_LSTAMX", "VALUSER_LSTASP"};
  return names;
}
inline int32_t UserMaskBit(const std::string& name) {
  const auto& names = UserMaskNames();
  for (std::size_t k = 0; k < names.size(); ++k)
    if (names[k] == name) return int32_t(1) << k;
  return 0;
}
// The category of the measurements: offered in the lists of VALUSER_LSTSEL.
inline const int32_t kMeasurementCategory = UserMaskBit("VALUSER_LSTSEL");

// ---- Per input i ----
inline int32_t MeasurementId(std::size_t i) { return 0x00020100 + int32_t(i); }
inline int32_t ChannelVariableId(std::size_t i) { return 0x00020200 + int32_t(i); }
inline int32_t ValueDatumId(std::size_t i) { return 0x00020300 + int32_t(i); }
inline int32_t DescriptionId(std::size_t i) { return 0x00010400 + int32_t(i); }
inline int32_t ConversionMapId(std::size_t i) { return 0x00030500 + int32_t(i); }
inline int32_t AverageConfigId(std::size_t i) { return 0x00010600 + int32_t(i); }
inline int32_t AverageMapId(std::size_t i) { return 0x00030700 + int32_t(i); }
inline int32_t ChannelDatumId(std::size_t j) { return 0x00020900 + int32_t(j); }

inline std::string Indexed(const char* stem, std::size_t i) { return stem + std::to_string(i); }
inline std::string Measurement(std::size_t i) { return Indexed("SEN_MES_", i); }
inline std::string ChannelVariable(std::size_t i) { return Indexed("SEN_CHN_", i); }
inline std::string ValueDatum(std::size_t i) { return Indexed("SEN_VAL_", i); }
inline std::string Description(std::size_t i) { return Indexed("TXT_SENDSC_", i); }
inline std::string ConversionMap(std::size_t i) { return Indexed("MAP_SENCNV_", i); }
inline std::string AverageConfig(std::size_t i) { return Indexed("TAB_SENAVG_", i); }
inline std::string AverageMap(std::size_t i) { return Indexed("MAP_SENAVG_", i); }
inline std::string ChannelDatum(std::size_t j) { return Indexed("ECU_CHANNEL_", j); }

// The labels of input i's data; the reports head their items with them in capitals.
inline std::string MeasurementLabel(std::size_t i) { return Indexed("Measure ", i); }
inline std::string ConversionMapLabel(std::size_t i) { return Indexed("Conversion map ", i); }
inline std::string AverageConfigLabel(std::size_t i) { return Indexed("Average of measure ", i); }

// The two words of a host id in a table, low word first.
inline uint16_t Low(int32_t id) { return uint16_t(uint32_t(id) & 0xFFFF); }
inline uint16_t High(int32_t id) { return uint16_t(uint32_t(id) >> 16); }

// A conversion map: `lines` x `columns` cells after two rising axes.
struct MapDraft {
  uint16_t lines = 1;
  uint16_t columns = 2;
  bool hysteresis = false;
  std::vector<uint16_t> cells;  // lines x columns values; empty: all 0

  devhost::Words Words() const {
    devhost::Words w{0, lines, columns, uint16_t(hysteresis ? 0x40 : 0), 0, 0, 0, 0, 0};
    for (uint16_t k = 0; k < lines; ++k) w.push_back(uint16_t(10 * k));
    for (uint16_t k = 0; k < columns; ++k) w.push_back(uint16_t(100 * k));
    std::vector<uint16_t> values = cells;
    values.resize(std::size_t(lines) * columns, 0);
    w.insert(w.end(), values.begin(), values.end());
    w[0] = uint16_t(w.size() * 2);
    return w;
  }
};

struct InputDraft {
  uint16_t channelCode = 0x100;  // the channel the inputs configuration chooses
  uint16_t options = 0;
  // Record words 4 to 11: scale or source variable, replacement, activation variable, limits.
  std::array<uint16_t, 8> recordTail{};
  int32_t mainMeasure = -1;  // the input whose measurement must be connected first; -1: none
  int32_t allowedKinds = 0x0004 | 0x8000;
  int32_t inputFlags = 0;
  std::optional<MapDraft> conversionMap = MapDraft{};
  // The average configuration table; none when empty.
  std::vector<uint16_t> averageConfig{10, 1, 2, uint16_t(kAverageVariableId & 0xFFFF), uint16_t(kAverageVariableId >> 16)};
  bool valueDatum = true;
  uint16_t channelValue = 0;  // what the channel variable and the assignment table hold
};

struct ChannelDraft {
  int32_t code = 0;
  std::string label;
  std::string comment;
};

class SenDocument {
 public:
  explicit SenDocument(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      InputDraft in;
      in.channelCode = uint16_t(0x100 + i);
      in.channelValue = uint16_t(i + 1);
      inputs.push_back(in);
      channels.push_back({int32_t(0x100 + i), Indexed("Analog input ", i + 1), Indexed("Sensor supply ", i + 1)});
    }
    for (int32_t code : {0xFFFC, 0xFFFD, 0xFFFE, 0xFFFF})
      channels.push_back({code, "Other channel", ""});
    const auto& masks = UserMaskNames();
    for (const auto& name : masks) userValues[name] = UserMaskBit(name);
  }

  std::vector<InputDraft> inputs;
  std::vector<ChannelDraft> channels;
  std::map<std::string, int32_t> userValues;
  std::optional<std::string> connectionScript = std::string();  // none: the descriptor names no text
  std::optional<std::string> mapInputScript = std::string();
  bool pressureSum = true;

  devhost::Ints Descriptor() const {
    devhost::Ints d{0,
                    connectionScript ? kConnectionScriptId : 0,
                    mapInputScript ? kMapInputScriptId : 0,
                    kInputsConfigId,
                    kSensorConfigId,
                    kChannelListId,
                    kChannelAssignId};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const InputDraft& in = inputs[i];
      d.insert(d.end(), {MeasurementId(i), 0, ChannelVariableId(i), in.conversionMap ? ConversionMapId(i) : 0,
                         in.averageConfig.empty() ? 0 : AverageConfigId(i), in.averageConfig.empty() ? 0 : AverageMapId(i),
                         in.valueDatum ? ValueDatumId(i) : 0, DescriptionId(i),
                         in.mainMeasure >= 0 ? MeasurementId(std::size_t(in.mainMeasure)) : 0, in.allowedKinds, in.inputFlags});
    }
    d[0] = int32_t(d.size() * 4);
    return d;
  }

  devhost::Words InputsConfig() const {
    const std::size_t n = inputs.size();
    const std::size_t base = 4 * n + 2;
    devhost::Words w{uint16_t(32 * n + 4), uint16_t(4 * n)};
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t off : {std::size_t(0), std::size_t(4), std::size_t(6), std::size_t(8)})
        w.push_back(uint16_t(base + 12 * i + off - 1));
    for (std::size_t i = 0; i < n; ++i) {
      const InputDraft& in = inputs[i];
      const uint32_t id = uint32_t(MeasurementId(i));
      w.insert(w.end(), {uint16_t(id & 0xFFFF), uint16_t(id >> 16), in.channelCode, in.options});
      w.insert(w.end(), in.recordTail.begin(), in.recordTail.end());
    }
    return w;
  }

  devhost::Words ChannelAssign() const {
    devhost::Words w{uint16_t(2 + 2 * inputs.size())};
    for (const auto& in : inputs) w.push_back(in.channelValue);
    return w;
  }

  devhost::Ints ChannelList() const {
    devhost::Ints l{0};
    for (std::size_t j = 0; j < channels.size(); ++j) l.insert(l.end(), {channels[j].code, ChannelDatumId(j)});
    l[0] = int32_t(l.size() * 4);
    return l;
  }

  // Writes the document of `handle` and the host's user values; handles of 8 and more get a
  // live machine.
  devhost::Document& WriteTo(devhost::Host& host, int32_t handle) const {
    devhost::Document& doc = host.Doc(handle);
    doc.link = handle >= 8 ? 1 : -1;
    Fill(host.settings, doc);
    return doc;
  }

  // The data into `doc` and the user values into `settings`, the machine link left as it is.
  void Fill(devhost::HostSettings& settings, devhost::Document& doc) const {
    for (const auto& [name, value] : userValues) settings.userValues[name] = value;

    doc.Add(Table(kRunKey, kRunKeyId, Descriptor()));
    doc.Add(Table(kInputsConfig, kInputsConfigId, InputsConfig(), "Inputs configuration"));
    doc.Add(Table(kSensorConfig, kSensorConfigId, devhost::Words{2}, "Sensors configuration"));
    doc.Add(Table(kChannelList, kChannelListId, ChannelList()));
    doc.Add(Table(kChannelAssign, kChannelAssignId, ChannelAssign(), "Channels assignment"));
    if (connectionScript) doc.Add(Table(kConnectionScript, kConnectionScriptId, *connectionScript));
    if (mapInputScript) doc.Add(Table(kMapInputScript, kMapInputScriptId, *mapInputScript));
    doc.Add(Variable(kAverageVariable, kAverageVariableId, 0, "Engine speed", kMeasurementCategory));
    if (pressureSum) {
      doc.Add(Variable(kPressureSum, kPressureSumId, 0, "Pressure sum"));
      doc.Add(Variable(kAtmospheric, kAtmosphericId, 1013, "Atmospheric pressure"));
      doc.Add(Variable(kExhaust, kExhaustId, 0, "Exhaust pressure"));
    }
    for (std::size_t j = 0; j < channels.size(); ++j) {
      devhost::Datum c = Variable(ChannelDatum(j), ChannelDatumId(j), 0, channels[j].label);
      c.comment = channels[j].comment;
      doc.Add(std::move(c));
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const InputDraft& in = inputs[i];
      doc.Add(Variable(Measurement(i), MeasurementId(i), 0, MeasurementLabel(i), kMeasurementCategory));
      doc.Add(Variable(ChannelVariable(i), ChannelVariableId(i), in.channelValue, Indexed("Channel of measure ", i)));
      if (in.valueDatum) doc.Add(Variable(ValueDatum(i), ValueDatumId(i), 0, Indexed("Raw value ", i)));
      doc.Add(Table(Description(i), DescriptionId(i), std::string(), Indexed("Description ", i)));
      if (in.conversionMap) {
        devhost::Datum map = Table(ConversionMap(i), ConversionMapId(i), in.conversionMap->Words(), ConversionMapLabel(i));
        map.kind = kKindMap;
        doc.Add(std::move(map));
      }
      if (!in.averageConfig.empty()) {
        doc.Add(Table(AverageConfig(i), AverageConfigId(i), in.averageConfig, AverageConfigLabel(i)));
        devhost::Datum map = Table(AverageMap(i), AverageMapId(i), MapDraft{}.Words(), Indexed("Average map ", i));
        map.kind = kKindMap;
        doc.Add(std::move(map));
      }
    }
  }

  static devhost::Datum Variable(const std::string& name, int32_t id, int32_t value, const std::string& label,
                                 int32_t category = 0) {
    devhost::Datum d;
    d.name = name;
    d.id = id;
    d.kind = kKindVariable;
    d.value = value;
    d.label = label;
    d.category = category;
    d.titles = {label};
    return d;
  }

  static devhost::Datum Table(const std::string& name, int32_t id, devhost::Value value, const std::string& label = "") {
    devhost::Datum d;
    d.name = name;
    d.id = id;
    d.kind = kKindTable;
    d.value = std::move(value);
    d.label = label;
    return d;
  }
};

// ---- Overrides on a written document ----
inline devhost::Words& WordsOf(devhost::Document& doc, const std::string& name) {
  return std::get<devhost::Words>(doc.At(name).value);
}
inline devhost::Ints& IntsOf(devhost::Document& doc, const std::string& name) {
  return std::get<devhost::Ints>(doc.At(name).value);
}
// Word `word` of input i's record in the inputs descriptor.
inline void SetInputWord(devhost::Document& doc, std::size_t i, std::size_t word, int32_t value) {
  IntsOf(doc, kRunKey).at(7 + 11 * i + word) = value;
}

}  // namespace sentest
