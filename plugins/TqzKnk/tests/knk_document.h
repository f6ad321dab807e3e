// A consistent knock detection document to build tests on: the knock descriptor and every datum
// it names, a valid knock table for four cylinders, the cylinder table, a correction map within
// the machine's limits, a condition script and the host's actions and functions. A case changes
// the few fields or words it is about, before writing (the draft) or after (the document's data).
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devhost/host.h"

namespace knktest {

// ---- Names and ids of the document's data ----
inline constexpr const char* kRunKey = "DSC_KNK";
inline constexpr const char* kScript = "TXT_KNKCND";
inline constexpr const char* kDetectionActive = "KNK_DETECTION_ON";
inline constexpr const char* kKnockTable = "TAB_CNFKNK";
inline constexpr const char* kCylinderTable = "TAB_CNFCYL";
inline constexpr const char* kSensor1 = "KNK_SENSOR_1";
inline constexpr const char* kSensor2 = "KNK_SENSOR_2";
inline constexpr const char* kCorrectionMap = "MAP_PHAPRI_KNK";
inline constexpr const char* kPhaseAction = "RPAG_PHAPRI_KNK";
inline constexpr const char* kMeasureAction = "RPAG_MESKNK";

inline constexpr int32_t kRunKeyId = 0x00011000;
inline constexpr int32_t kScriptId = 0x00011001;
inline constexpr int32_t kDetectionActiveId = 0x00021002;
inline constexpr int32_t kKnockTableId = 0x00011003;
inline constexpr int32_t kCylinderTableId = 0x00011004;
inline constexpr int32_t kSensor1Id = 0x00021005;
inline constexpr int32_t kSensor2Id = 0x00021006;
inline constexpr int32_t kCorrectionMapId = 0x00031018;

// The cylinders' level data (descriptor words 7 to 14) and the knock data of words 15 to 17 and
// 19 to 21 carry their word in their name and id.
inline std::string LevelDatum(std::size_t i) { return std::string("KNK_LEVEL_") + char('A' + i); }
inline int32_t LevelDatumId(std::size_t i) { return 0x00021007 + int32_t(i); }
inline std::string KnockDatum(int word) { return "KNK_DATA_" + std::to_string(word); }
inline int32_t KnockDatumId(int word) { return 0x00021000 + word; }
inline constexpr int kKnockDataWords[] = {15, 16, 17, 19, 20, 21};

// What the script switches: a group for four-cylinder engines (CN0 = 8), one for one-cylinder
// engines (CN0 = 1).
inline constexpr const char* kFourCylFunction = "FNC_KNK_4CYL";
inline constexpr const char* kFourCylAction = "SUP_KNK_4CYL";
inline constexpr const char* kFourCylVariable = "KNK_4CYL_VAR";    // plain variable of class 2
inline constexpr const char* kFourCylComputed = "KNK_4CYL_CALC";  // plain variable of class 5
inline constexpr const char* kFourCylMap = "KNK_4CYL_MAP";        // a map
inline constexpr const char* kOneCylVariable = "KNK_1CYL_VAR";
inline constexpr int32_t kFourCylVariableId = 0x00020030;
inline constexpr int32_t kFourCylComputedId = 0x00050031;
inline constexpr int32_t kFourCylMapId = 0x00030032;
inline constexpr int32_t kOneCylVariableId = 0x00020033;

inline std::string DefaultScript() {
  return std::string("CN0=8\nFNC=") + kFourCylFunction + "\nSUP=" + kFourCylAction + "\nDAT=" + kFourCylVariable +
         "\nDAT=" + kFourCylComputed + "\nDAT=" + kFourCylMap + "\nCN0=1\nDAT=" + kOneCylVariable + "\n";
}

// A knock table: threshold 20, window start 10 degrees, every coefficient 1.0, 8 kHz, all
// cylinders on sensor 1.
inline devhost::Words ValidKnockTable() {
  return {26, 20, 910, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 16384, 0};
}

// A correction map of `lines` x `columns` cells; its axes rise unless told otherwise.
struct MapDraft {
  uint16_t lines = 2;
  uint16_t columns = 3;

  devhost::Words Words() const {
    devhost::Words w{0, lines, columns, 0, 0, 0, 0, 0, 0};
    for (uint16_t k = 0; k < lines; ++k) w.push_back(uint16_t(100 * k));
    for (uint16_t k = 0; k < columns; ++k) w.push_back(uint16_t(10 * k));
    w.resize(w.size() + std::size_t(lines) * columns, 0x8000);
    w[0] = uint16_t(w.size() * 2);
    return w;
  }
};

class KnkDocument {
 public:
  devhost::Words knockTable = ValidKnockTable();
  devhost::Words cylinderTable{6, 4, 0};
  devhost::Words correctionMap = MapDraft{}.Words();
  std::optional<std::string> script = DefaultScript();  // none: the descriptor's word 1 names nothing
  std::map<std::string, int32_t> userValues;           // TOT_MAPKNK, DAT_MAPKNK when given

  devhost::Ints Descriptor() const {
    devhost::Ints d{88,          script ? kScriptId : 0x00017777, kDetectionActiveId, kKnockTableId,
                    kCylinderTableId, kSensor1Id, kSensor2Id};
    for (std::size_t i = 0; i < 8; ++i) d.push_back(LevelDatumId(i));
    d.insert(d.end(), {KnockDatumId(15), KnockDatumId(16), KnockDatumId(17), kCorrectionMapId, KnockDatumId(19),
                       KnockDatumId(20), KnockDatumId(21)});
    return d;
  }

  // Writes the document of `handle` and the host's values; handles of 8 and more get a live
  // machine.
  devhost::Document& WriteTo(devhost::Host& host, int32_t handle) const {
    devhost::Document& doc = host.Doc(handle);
    doc.link = handle >= 8 ? 1 : -1;
    Fill(host.settings, doc);
    return doc;
  }

  // The data into `doc` and the host's actions, functions and user values into `settings`.
  void Fill(devhost::HostSettings& settings, devhost::Document& doc) const {
    settings.userValues = userValues;
    settings.actions[kPhaseAction] = {};
    settings.actions[kMeasureAction] = {};
    settings.actions[kFourCylAction] = {};
    settings.functions[kFourCylFunction] = {};

    doc.Add(Datum(kRunKey, kRunKeyId, 1, Descriptor()));
    if (script) doc.Add(Datum(kScript, kScriptId, 1, *script));
    doc.Add(Datum(kDetectionActive, kDetectionActiveId, 0, 0));
    doc.Add(Datum(kKnockTable, kKnockTableId, 1, knockTable));
    doc.Add(Datum(kCylinderTable, kCylinderTableId, 1, cylinderTable));
    doc.Add(Datum(kSensor1, kSensor1Id, 0, 0));
    doc.Add(Datum(kSensor2, kSensor2Id, 0, 0));
    for (std::size_t i = 0; i < 8; ++i) doc.Add(Datum(LevelDatum(i), LevelDatumId(i), 0, 0));
    for (int word : kKnockDataWords) doc.Add(Datum(KnockDatum(word), KnockDatumId(word), 0, 0));
    doc.Add(Datum(kCorrectionMap, kCorrectionMapId, 2, correctionMap));
    doc.Add(Datum(kFourCylVariable, kFourCylVariableId, 0, 0));
    doc.Add(Datum(kFourCylComputed, kFourCylComputedId, 0, 0));
    doc.Add(Datum(kFourCylMap, kFourCylMapId, 2, MapDraft{}.Words()));
    doc.Add(Datum(kOneCylVariable, kOneCylVariableId, 0, 0));
  }

  static devhost::Datum Datum(const std::string& name, int32_t id, int32_t kind, devhost::Value value) {
    devhost::Datum d;
    d.name = name;
    d.id = id;
    d.kind = kind;
    d.value = std::move(value);
    d.label = name;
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

}  // namespace knktest
