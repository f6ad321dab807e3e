// A consistent complementary commands document to build tests on: the command table, the knock
// detection datum, every command's configuration, pilot map and state text, the knock command's
// datum, action and function, the host's list categories and the variables a scale input may
// name. A case changes the few fields it is about, before writing (the draft) or after.
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devhost/host.h"
#include "test_document.h"

namespace cmptest {

inline constexpr const char* kRunKey = "DSC_CMP";
inline constexpr const char* kKnockDetection = "VARNUM_KNKDET";
inline constexpr const char* kKnockVariable = "VARCMP_CKNK_0";
inline constexpr const char* kKnockAction = "RPAG_CNFCKNK_0";
inline constexpr int32_t kRunKeyId = 0x00013001;
inline constexpr int32_t kKnockDetectionId = 0x00013002;
inline constexpr int32_t kKnockVariableId = 0x00013003;

inline constexpr int32_t LSTSEL = 0x001, LSTSXC = 0x002, LSTSYC = 0x004, LSTSZC = 0x008, LSTPIL = 0x010,
                         LSTPID = 0x020;
inline std::map<std::string, int32_t> UserValues() {
  return {{"VALUSER_LSTSEL", LSTSEL}, {"VALUSER_LSTSXC", LSTSXC}, {"VALUSER_LSTSYC", LSTSYC},
          {"VALUSER_LSTSZC", LSTSZC}, {"VALUSER_LSTPIL", LSTPIL}, {"VALUSER_LSTPID", LSTPID}};
}

struct ScaleVariable {
  const char* name;
  int32_t id;
  const char* label;
  int32_t category;
};
inline constexpr ScaleVariable kEngineSpeed{"ENGINE_SPEED_0", 0x00050001, "Engine speed", LSTSEL};
inline constexpr ScaleVariable kPedal{"PEDAL_POSITION_0", 0x00050002, "Pedal position", LSTSEL};
// Of a category a user without the higher access may not change.
inline constexpr ScaleVariable kOilTemp{"OIL_TEMP_0", 0x00050003, "Oil temperature", LSTSEL | LSTSXC};
inline constexpr ScaleVariable kScaleVariables[] = {kEngineSpeed, kPedal, kOilTemp};
inline constexpr int32_t kUnknownId = 0x00059999;

inline uint16_t Low(int32_t id) { return uint16_t(uint32_t(id) & 0xFFFF); }
inline uint16_t High(int32_t id) { return uint16_t(uint32_t(id) >> 16); }

// What the map inputs hold before any check, so that what a check sends shows.
inline constexpr int32_t kUnset = 0x777;

// The three commands: a cut command, the knock command, a forbid command.
inline const char* const kCommandCodes[] = {"CBNG", "CKNK", "CRGN"};
inline constexpr int kKnock = 1;
inline std::string Config(int k) { return std::string("TAB_CNF") + kCommandCodes[k] + "_0"; }
inline std::string Map(int k) { return std::string("MAP_") + kCommandCodes[k] + "_0"; }
inline std::string State(int k) { return "ETAT_" + Config(k); }
inline std::string Label(int k) { return std::string("Command ") + kCommandCodes[k]; }
inline int32_t ConfigId(int k) { return 0x00014000 + k; }
inline int32_t MapId(int k) { return 0x00015000 + k; }
inline int32_t StateId(int k) { return 0x00016000 + k; }

struct CommandDraft {
  int32_t vertical = kEngineSpeed.id;  // -1: none (low word 0)
  int32_t horizontal = -1;
  int32_t flags = devhost::kFlagsMarked;

  devhost::Words TableWords() const {
    devhost::Words w{16, 2, 3, 5};
    for (int32_t id : {vertical, horizontal}) {
      w.push_back(id == -1 ? 0 : Low(id));
      w.push_back(id == -1 ? 0xFFFF : High(id));
    }
    return w;
  }
};

class CmpDocument : public testdoc::DocumentDraft<CmpDocument> {
 public:
  std::vector<CommandDraft> commands = std::vector<CommandDraft>(3);
  int32_t knockDetection = 1;
  std::map<std::string, int32_t> userValues = UserValues();

  devhost::Ints CommandWords() const {
    devhost::Ints w{0, kKnockDetectionId};
    for (std::size_t k = 0; k < commands.size(); ++k) {
      w.push_back(ConfigId(int(k)));
      w.push_back(MapId(int(k)));
    }
    w[0] = int32_t(4 * w.size());
    return w;
  }

  void Fill(devhost::HostSettings& settings, devhost::Document& doc) const {
    for (const auto& [name, value] : userValues) settings.userValues[name] = value;
    settings.actions[kKnockAction] = devhost::HostAction{};
    settings.functions[Map(kKnock)] = devhost::HostFunction{};
    devhost::Datum run = Datum(kRunKey, kRunKeyId, 1);
    run.value = CommandWords();
    doc.Add(run);
    devhost::Datum knock = Datum(kKnockDetection, kKnockDetectionId, 0, "Knock detection");
    knock.value = knockDetection;
    doc.Add(knock);
    devhost::Datum variable = Datum(kKnockVariable, kKnockVariableId, 0, "Knock command");
    variable.value = 0;
    variable.enabled = kUnset;
    doc.Add(variable);
    for (std::size_t k = 0; k < commands.size(); ++k) AddCommand(doc, int(k), commands[k]);
    for (const ScaleVariable& v : kScaleVariables) {
      devhost::Datum d = Datum(v.name, v.id, 0, v.label);
      d.category = v.category;
      d.value = 0;
      doc.Add(d);
    }
  }

  static void AddCommand(devhost::Document& doc, int k, const CommandDraft& draft) {
    devhost::Datum config = Datum(Config(k), ConfigId(k), 1, Label(k));
    config.value = draft.TableWords();
    config.flags = draft.flags;
    doc.Add(config);
    devhost::Datum map = Datum(Map(k), MapId(k), 2, Map(k));
    map.value = devhost::Words{10, 1, 1, 0, 0};
    map.verticalInput = kUnset;
    map.horizontalInput = kUnset;
    map.enabled = kUnset;
    doc.Add(map);
    devhost::Datum state = Datum(State(k), StateId(k), 0, State(k));
    state.value = std::string();
    doc.Add(state);
  }
};

}  // namespace cmptest
