// The documents of the configuration display tests: the data that the lists read, each added by
// name with the words or value a case gives, and the host's masks of the sensor and command
// tables.
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devhost/host.h"
#include "test_document.h"

namespace etatest {

using namespace testdoc;

inline constexpr const char* kEtaKey = "ACT_SETETA";
inline constexpr const char* kLstKey = "ACT_SETLST";

// The categories of the sensor and the command configuration tables, as the host's user values
// VALUSER_LSTSEN and VALUSER_LSTCMD name them.
inline constexpr int32_t kSensorCategory = 0x4000;
inline constexpr int32_t kCommandCategory = 0x8000;

inline constexpr int32_t kTableKind = 1;
inline constexpr int32_t kVariableKind = 0;
inline constexpr int32_t kMapKind = 2;

// The host's masks of the two tables.
inline void SetListMasks(devhost::HostSettings& settings) {
  settings.userValues["VALUSER_LSTSEN"] = kSensorCategory;
  settings.userValues["VALUSER_LSTCMD"] = kCommandCategory;
}

// Words with word 0 set to their byte size.
inline devhost::Words Sized(devhost::Words words) {
  if (words.empty()) words.push_back(0);
  words[0] = uint16_t(2 * words.size());
  return words;
}

// A datum added at the end of the document's list, with an id of its own in class `idClass`.
inline devhost::Datum& AddDatum(devhost::Document& doc, const std::string& name, int32_t kind, devhost::Value value,
                                const std::string& label = "", int32_t idClass = 3) {
  devhost::Datum d;
  d.name = name;
  d.kind = kind;
  d.id = int32_t((uint32_t(idClass) << 16) | uint32_t(doc.data.size() + 1));
  d.value = std::move(value);
  d.label = label;
  return doc.Add(std::move(d));
}

// A table as the host holds it: its words as given (word 0 included).
inline devhost::Datum& AddTable(devhost::Document& doc, const std::string& name, devhost::Words words,
                                const std::string& label = "") {
  return AddDatum(doc, name, kTableKind, std::move(words), label);
}

// The sensor configuration table of the given input ids and type codes, of the sensor category.
struct InputDraft {
  int32_t id = 0;
  uint16_t type = 0;
};
inline devhost::Datum& AddSensorTable(devhost::Document& doc, const std::vector<InputDraft>& inputs,
                                      const std::string& name = "TAB_SENCFG") {
  devhost::Datum& d = AddTable(doc, name, SensorTableWords(inputs));
  d.category = kSensorCategory;
  return d;
}

}  // namespace etatest
