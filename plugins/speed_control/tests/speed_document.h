// A consistent document of a speed control plug-in to build tests on: the descriptor and every
// datum it names, the fixed inputs and the sensor configuration table that configures them, the
// wheel command word, the configuration table, scale variables of each category and a condition
// script. One Variant row per plug-in says what differs; a case changes the few fields it is
// about, before writing (the draft below) or after (the data of the document).
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devhost/host.h"
#include "test_document.h"

namespace speedtest {

using namespace testdoc;

// ---- What differs between the three plug-ins ----
struct NamedId {
  std::string name;
  int32_t id;
};

struct Variant {
  std::string plugin;  // "TqzPtl"
  std::string code;    // "PTL": the exports' suffix
  // Descriptor words 5 on, in order: maps and further data.
  std::vector<NamedId> data;
  // The maps in the table's order (vertical input words first), by their place in `data`.
  std::vector<std::size_t> maps;
  std::optional<std::size_t> gearMap;
  std::vector<NamedId> fixedInputs;
  std::string action;  // "" for none
  std::size_t tableWords;
  std::vector<uint16_t> signature;
  std::size_t sourceWord;  // 0: none
  int32_t defaultWheelWord;
  // Texts.
  std::string majorSubject;   // in 17014
  std::string reportTitle;    // 17100
  std::string dialogTitle;    // 17200
  std::string configureAgain; // the second line of 18000 and 18001
  std::vector<std::string> scaleMessages;  // one per input in table order
  bool HasSource() const { return sourceWord != 0; }
  const std::string& MapName(std::size_t m) const { return data[maps[m]].name; }
};

// ---- Names and ids every variant shares ----
inline constexpr const char* kSensors = "TAB_SENCFG";
inline constexpr const char* kWheels = "CMD_WHEELS_0";
inline constexpr const char* kScript = "TXT_SPDCND";
inline constexpr int32_t kRunKeyId = 0x00011001;
inline constexpr int32_t kScriptId = 0x00011002;
inline constexpr int32_t kSensorsId = 0x00011003;
inline constexpr int32_t kWheelsId = 0x00011004;
inline constexpr int32_t kConfigId = 0x00011005;
inline constexpr const char* kConfigLabel = "Speed control table";

// The host's ten list masks.
inline const std::map<std::string, int32_t>& UserValues() {
  static const std::map<std::string, int32_t> values = ListMaskUserValues(10);
  return values;
}
// Scale variables, one per category the lists know.
struct ScaleVariable {
  const char* name;
  int32_t id;
  const char* label;
  int32_t category;
};
inline constexpr ScaleVariable kSpeedVar{"VEH_SPEED_0", 0x00050001, "Vehicle speed", LSTSEL};
inline constexpr ScaleVariable kRpmVar{"ENG_RPM_0", 0x00050002, "Engine speed", LSTSEL};
inline constexpr ScaleVariable kSlipVar{"SLIP_RZC_0", 0x00050003, "Wheel slip", LSTRZC};  // restricted
inline constexpr ScaleVariable kPidVar{"PID_OUT_0", 0x00050004, "PID output", LSTPID};    // no scale category
inline constexpr ScaleVariable kTorqueVar{"TRQ_REQ_0", 0x00050005, "Torque request", LSTRME};
inline constexpr ScaleVariable kPedalVar{"PEDAL_POS_0", 0x00050006, "Pedal position", LSTSEL | LSTSXC};  // restricted
inline constexpr ScaleVariable kScaleVariables[] = {kSpeedVar, kRpmVar, kSlipVar, kPidVar, kTorqueVar, kPedalVar};

// The condition script's names: a function, an action, a datum the machine sends on request, one
// of a class it does not and a table.
inline constexpr const char* kScriptFunction = "FNC_SPDCTL";
inline constexpr const char* kScriptAction = "SUP_SPDCTL";
inline constexpr const char* kRequestedDatum = "SPD_STATE_0";
inline constexpr int32_t kRequestedDatumId = 0x00010020;
inline constexpr const char* kHighClassDatum = "SPD_STATE_H";
inline constexpr int32_t kHighClassDatumId = 0x00040020;
inline constexpr const char* kScriptTable = "TAB_SPDSTATE";
inline constexpr int32_t kScriptTableId = 0x00010021;
inline std::string DefaultScript() {
  return std::string("CN0=1\nFNC=") + kScriptFunction + "\nSUP=" + kScriptAction + "\nDAT=" + kRequestedDatum +
         "\nDAT=" + kHighClassDatum + "\nDAT=" + kScriptTable + "\n";
}

// Input type codes.
inline constexpr uint16_t kSwitchInput = 0x100;  // an available sensor (kind 0x4)
inline constexpr uint16_t kNoKind = 0x0FF;       // below the sensor types
inline constexpr uint16_t kNotUsed = 0xFFFF;     // kind 0x8000: not an available sensor

// ---- The three rows ----
inline const Variant& Ptl() {
  static const Variant v{
      "TqzPtl", "PTL",
      {{"MAP_PTL_TARGET", 0x00030001}, {"MAP_PTL_MAXRCO", 0x00030002}, {"PTL_SPARE_7", 0x00020007},
       {"PTL_SPARE_8", 0x00020008}, {"PTL_SPARE_9", 0x00020009}, {"MAP_PTL_INTRST", 0x00030003},
       {"PTL_SPARE_11", 0x0002000B}},
      {0, 5, 1}, std::nullopt,
      {{"PIT_LANE_0", 0x00040001}},
      "REXE_PITLANE", 21, {6, 7, 9, 11, 13, 15, 17}, 20, 0x8001,
      "vehicle speed limit", "Vehicle speed configuration errors", "Vehicle speed control configuration",
      "Configure again the vehicle speed control",
      {"Vertical scale variable of vehicle speed limit target map unknown",
       "Horizontal scale variable of vehicle speed limit target map unknown",
       "Vertical scale variable of PID Integral reset map unknown",
       "Horizontal scale variable of PID Integral reset map unknown",
       "Vertical scale variable of PID maximum RCO map unknown",
       "Horizonta scale variable of PID maximum RCO map unknown"}};
  return v;
}

inline const Variant& Crz() {
  static const Variant v{
      "TqzCrz", "CRZ",
      {{"CRZ_SPARE_5", 0x00020005}, {"CRZ_SPARE_6", 0x00020006}, {"MAP_CRZ_INTRST", 0x00030003}},
      {2}, std::nullopt,
      {{"POS_BREAKPED_0", 0x00040001}, {"CRUIZE_CTRL_0", 0x00040002}, {"CRUIZE_INC_0", 0x00040003},
       {"CRUIZE_DEC_0", 0x00040004}},
      "REXE_CRUIZE", 9, {2, 3, 5}, 8, 0x8001,
      "cruise control", "Cruise control configuration errors", "Cruise control configuration",
      "Configure again the Cruise control",
      {"Vertical scale variable of PID Integral reset map unknown",
       "Horizontal scale variable of PID Integral reset map unknown"}};
  return v;
}

inline const Variant& Ctc() {
  static const Variant v{
      "TqzCtc", "CTC",
      {{"MAP_CTC_GEAR", 0x00030004}, {"MAP_CTC_SLIP", 0x00030001}, {"MAP_CTC_MAXRCO", 0x00030002},
       {"CTC_SPARE_8", 0x00020008}, {"CTC_SPARE_9", 0x00020009}, {"CTC_SPARE_10", 0x0002000A},
       {"MAP_CTC_INTRST", 0x00030003}, {"CTC_SPARE_12", 0x0002000C}},
      {1, 6, 2}, 0,
      {{"GEAR_POS_0", 0x00040001}, {"PSH_SWITCH_0", 0x00040002}, {"TRC_CTRL_0", 0x00040003}},
      "", 20, {6, 7, 9, 11, 13, 15, 17}, 0, 0x8003,
      "traction control", "Traction control configuration errors", "Traction control configuration",
      "Configure again the traction control",
      {"Vertical scale variable of slip target map unknown", "Horizontal scale variable of slip target map unknown",
       "Vertical scale variable of PID Integral reset map unknown",
       "Horizontal scale variable of PID Integral reset map unknown",
       "Vertical scale variable of PID maximum RCO map unknown",
       "Horizonta scale variable of PID maximum RCO map unknown"}};
  return v;
}

inline std::string RunKey(const Variant& v) { return "DSC_" + v.code; }
inline std::string ConfigName(const Variant& v) { return "TAB_CNF" + v.code; }

struct InputDraft {
  int32_t id;
  uint16_t type = kSwitchInput;
};

// A valid table: the first map's inputs the vehicle and engine speeds, the others unset, the
// source the driving wheels.
inline devhost::Words ValidTable(const Variant& v) {
  devhost::Words w(v.tableWords, 0);
  w[0] = uint16_t(2 * v.tableWords);
  for (std::size_t i = 0; i < v.signature.size(); ++i) w[1 + i] = v.signature[i];
  const std::size_t first = 1 + v.signature.size();
  for (std::size_t m = 0; m < v.maps.size(); ++m) {
    for (std::size_t k = 0; k < 2; ++k) {
      w[first + 4 * m + 2 * k] = 0;
      w[first + 4 * m + 2 * k + 1] = 0xFFFF;
    }
  }
  w[first] = Low(kSpeedVar.id);
  w[first + 1] = High(kSpeedVar.id);
  w[first + 2] = Low(kRpmVar.id);
  w[first + 3] = High(kRpmVar.id);
  if (v.HasSource()) w[v.sourceWord] = 1;
  return w;
}

// The table word of the low word of input i (vertical of map 0, horizontal of map 0, ...).
inline std::size_t InputWord(const Variant& v, std::size_t i) { return 1 + v.signature.size() + 2 * i; }

class SpeedDocument : public DocumentDraft<SpeedDocument> {
 public:
  explicit SpeedDocument(const Variant& variant) : v(&variant) {
    descriptor = {0, kScriptId, kSensorsId, kWheelsId, kConfigId};
    for (const NamedId& d : variant.data) descriptor.push_back(d.id);
    descriptor[0] = int32_t(4 * descriptor.size());
    config = ValidTable(variant);
    wheelWord = variant.defaultWheelWord;
    for (const NamedId& in : variant.fixedInputs) inputs.push_back({in.id});
  }

  const Variant* v;
  devhost::Ints descriptor;
  devhost::Words config;
  int32_t wheelWord;
  std::vector<InputDraft> inputs;
  std::optional<std::string> script = DefaultScript();  // none: the script id names no datum
  int32_t sensorsFlags = devhost::kFlagsMarked;
  int32_t configFlags = devhost::kFlagsMarked;
  bool actionKnown = true;
  std::vector<std::string> missingInputs;  // fixed inputs the document does not hold
  std::map<std::string, int32_t> userValues = UserValues();

  // The sensor configuration table: one 16-word record per input.
  devhost::Words SensorWords() const { return SensorTableWords(inputs); }

  // The document's data and the host's user values, functions and actions (WriteTo writes them
  // into a handle's document).
  void Fill(devhost::HostSettings& settings, devhost::Document& doc) const {
    for (const auto& [name, value] : userValues) settings.userValues[name] = value;
    if (!v->action.empty()) {
      devhost::HostAction a;
      a.id = actionKnown ? 0x5001 : 0;
      a.enabled = kUnsetWord;
      settings.actions[v->action] = a;
    }
    devhost::HostAction scriptAction;
    scriptAction.id = 0x5002;
    scriptAction.enabled = kUnsetWord;
    settings.actions[kScriptAction] = scriptAction;
    devhost::HostFunction f;
    f.enabled = kUnsetWord;
    settings.functions[kScriptFunction] = f;

    devhost::Datum d = Datum(RunKey(*v), kRunKeyId, 1);
    d.value = descriptor;
    doc.Add(d);
    if (script) {
      devhost::Datum s = Datum(kScript, kScriptId, 1);
      s.value = *script;
      doc.Add(s);
    }
    devhost::Datum s = Datum(kSensors, kSensorsId, 1, "Sensors configuration");
    s.value = SensorWords();
    s.flags = sensorsFlags;
    doc.Add(s);
    devhost::Datum w = Variable(kWheels, kWheelsId, "Wheels command word");
    w.value = wheelWord;
    doc.Add(w);
    devhost::Datum c = Datum(ConfigName(*v), kConfigId, 1, kConfigLabel);
    c.value = config;
    c.flags = configFlags;
    doc.Add(c);
    for (const NamedId& n : v->data) {
      if (n.name.rfind("MAP_", 0) == 0) {
        devhost::Datum m = MapDatum(n.name, n.id, n.name);
        m.verticalInput = kUnsetInput;
        m.horizontalInput = kUnsetInput;
        doc.Add(m);
      } else {
        devhost::Datum m = Datum(n.name, n.id, 0, n.name);
        m.value = int32_t(0);
        doc.Add(m);
      }
    }
    for (const NamedId& in : v->fixedInputs)
      if (std::find(missingInputs.begin(), missingInputs.end(), in.name) == missingInputs.end())
        doc.Add(Variable(in.name, in.id, in.name));
    for (const ScaleVariable& sv : kScaleVariables) {
      devhost::Datum x = Variable(sv.name, sv.id, sv.label);
      x.category = sv.category;
      doc.Add(x);
    }
    doc.Add(Variable(kRequestedDatum, kRequestedDatumId, "Speed control state"));
    doc.Add(Variable(kHighClassDatum, kHighClassDatumId, "Speed control state (high class)"));
    devhost::Datum t = Datum(kScriptTable, kScriptTableId, 1, "Speed control states");
    t.value = devhost::Words{4, 0};
    t.enabled = kUnsetWord;
    doc.Add(t);
  }
};

}  // namespace speedtest
