// What the machine list's groups after the engine's read, as test documents carry it: the command
// list with each command's configuration, the measurement inputs with their sensor table, the
// injector maps; and the ways to pick a group's rows out of the list.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "eta_fixture.h"

namespace etatest {

using Row = std::vector<std::string>;
inline const Row kBlank{"", ""};
// What every list shows when the document holds nothing the load rows look for.
inline const Row kThrottleLoad{"Load calculation", "Throttle angle / RPM"};

// Type codes of measurement inputs: one of a configured kind, one below the sensor types, and the
// code of no input at all.
inline constexpr uint16_t kConfiguredType = 0x0300;
inline constexpr uint16_t kNotASensorType = 0x0050;
inline constexpr uint16_t kNoInput = 0xFFFF;

inline constexpr std::size_t kConfigWords = 20;

// A command's configuration datum: `words` words, the code in word 6, word 16 `word16`.
inline devhost::Datum& AddCommandConfig(devhost::Document& doc, const std::string& name, uint16_t code,
                                        const std::string& label, std::size_t words = kConfigWords,
                                        uint16_t word16 = 0) {
  devhost::Words w(words, 0);
  if (words > 6) w[6] = code;
  if (words > 16) w[16] = word16;
  return AddTable(doc, name, Sized(w), label);
}

// One record of the command list: the code it lists and the id of its configuration datum.
struct CommandRecord {
  uint16_t code = 0;
  int32_t configId = 0;
};
inline devhost::Datum& AddCommandList(devhost::Document& doc, const std::vector<CommandRecord>& records) {
  devhost::Words w{0};
  for (const CommandRecord& r : records) w.insert(w.end(), {r.code, Low(r.configId), High(r.configId)});
  devhost::Datum& d = AddTable(doc, "TAB_CMDLST", Sized(w));
  d.category = kCommandCategory;
  return d;
}

// Commands of these codes, each listed and configured (as CMD_<code>, labelled "Command <code>").
inline void AddCommands(devhost::Document& doc, const std::vector<uint16_t>& codes) {
  std::vector<CommandRecord> records;
  for (const uint16_t code : codes) {
    const std::string name = "CMD_" + std::to_string(code);
    records.push_back({code, AddCommandConfig(doc, name, code, "Command " + std::to_string(code)).id});
  }
  AddCommandList(doc, records);
}

// A measurement input: the name of its datum and its type code.
struct Input {
  std::string name;
  uint16_t type = kConfiguredType;
};
// The inputs' data and the sensor table that lists them in this order.
inline void AddInputs(devhost::Document& doc, const std::vector<Input>& inputs) {
  std::vector<InputDraft> drafts;
  for (const Input& in : inputs) drafts.push_back({AddDatum(doc, in.name, kVariableKind, int32_t(0)).id, in.type});
  AddSensorTable(doc, drafts);
}

// A map as the injector table keeps it, without its size word: nx, ny, the axis flags, five header
// words, the axes rising from `firstX` and 1, then the values.
inline devhost::Words StoredMap(uint16_t nx, uint16_t ny, uint16_t firstX = 10) {
  devhost::Words w{nx, ny, 0, 0, 0, 0, 0, 0};
  for (uint16_t i = 0; i < nx; ++i) w.push_back(uint16_t(firstX + 10 * i));
  for (uint16_t j = 0; j < ny; ++j) w.push_back(uint16_t(1 + j));
  w.insert(w.end(), std::size_t(nx) * ny, 500);
  return w;
}
// Two characters of a name, as the injector table keeps them (low byte first).
inline uint16_t NameWord(char first, char second) { return uint16_t(uint8_t(first) | uint8_t(second) << 8); }
// The injector table: its size word, then the parts in order.
inline devhost::Words InjectorTable(const std::vector<devhost::Words>& parts) {
  devhost::Words w{0};
  for (const devhost::Words& p : parts) w.insert(w.end(), p.begin(), p.end());
  return Sized(w);
}

// The rows of the group that begins with the row labelled `label`, through its blank row; none
// without such a row.
inline Cells GroupFrom(const Cells& rows, const std::string& label) {
  const auto first = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r[0] == label; });
  if (first == rows.end()) return {};
  auto last = std::find(first, rows.end(), kBlank);
  if (last != rows.end()) ++last;
  return Cells(first, last);
}
// The list, when the document holds nothing but the data of the groups between the load
// calculation and the commands, is these groups' rows between the throttle load row with its
// blank row and the commands' blank row.
inline Cells AmidBareGroups(const Cells& groups) {
  Cells rows{kThrottleLoad, kBlank};
  rows.insert(rows.end(), groups.begin(), groups.end());
  rows.push_back(kBlank);
  return rows;
}

}  // namespace etatest
