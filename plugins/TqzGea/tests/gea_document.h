// A consistent gearbox document to build tests on: the gearbox descriptor and every datum it names,
// the inputs configuration table with the gear-position and gear-shift switch inputs, a few
// candidate variables for the maps' scales, and the host's user values. A case changes the few
// fields or words it is about, before writing (the draft below) or after (the data of the document).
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
#include "test_document.h"

namespace geatest {

using namespace testdoc;

// ---- Names and ids of the document's data ----
inline constexpr const char* kRunKey = "DSC_GEA";
inline constexpr const char* kScript = "TXT_GEACND";
inline constexpr const char* kGearbox = "TAB_CNFGEA";
inline constexpr const char* kInputs = "TAB_SENCFG";
inline constexpr const char* kGearInput = "SEN_GEARPOS_0";
inline constexpr const char* kSwitchInput = "SEN_GEARSHIFT_0";
inline constexpr const char* kPotentiometer = "POT_GEARMES_0";
inline constexpr const char* kRpm = "ENGINE_RPMMES_0";
inline constexpr const char* kSpeed = "VEHICLE_SPEED_0";
inline constexpr const char* kPedal = "PEDAL_POSITION_0";   // of a protected category
inline constexpr const char* kShiftVariable = "CALC_GEARSHIFT_0";  // stands for a calculated switch
inline constexpr const char* kGearVariable = "CALC_GEARPOS_0";     // stands for a calculated gear input

inline constexpr int32_t kRunKeyId = 0x00011001;
inline constexpr int32_t kScriptId = 0x00011002;
inline constexpr int32_t kGearboxId = 0x00011003;
inline constexpr int32_t kInputsId = 0x00011004;
inline constexpr int32_t kGearInputId = 0x00020101;
inline constexpr int32_t kSwitchInputId = 0x00020102;
inline constexpr int32_t kPotentiometerId = 0x00020103;
inline constexpr int32_t kRpmId = 0x00020001;
inline constexpr int32_t kSpeedId = 0x00020002;
inline constexpr int32_t kPedalId = 0x00020003;
inline constexpr int32_t kShiftVariableId = 0x00020010;
inline constexpr int32_t kGearVariableId = 0x00020011;
inline constexpr int32_t kOtherInputId = 0x00020199;  // an input the gearbox does not use

inline constexpr int32_t kNoVariable = int32_t(0xFFFF0000u);  // stored as 0, 0xFFFF

// The six maps and their labels.
inline std::string Map(std::size_t m) { return "MAP_GEA_" + std::to_string(m + 1); }
inline int32_t MapId(std::size_t m) { return 0x00030201 + int32_t(m); }
inline std::string MapLabel(std::size_t m) {
  static const std::array<const char*, 6> labels{"Upshift intervention time",   "Downshift intervention time",
                                                 "Upshift injection quantity",  "Upshift back slope",
                                                 "Downshift injection quantity", "Downshift back slope"};
  return labels[m];
}

// The host's first six list masks.
inline const std::map<std::string, int32_t>& UserValues() {
  static const std::map<std::string, int32_t> values = ListMaskUserValues(6);
  return values;
}

// Input type codes.
inline constexpr uint16_t kAnalogInput = 0x200;  // kind 0x8: an analog or a logic switch
inline constexpr uint16_t kLogicInput = 0x300;   // kind 0x10: a logic switch only
inline constexpr uint16_t kCalculatedInput = 0xFFFD;

struct InputDraft {
  int32_t id;
  uint16_t type;
  int32_t variable = -1;  // the variable of a calculated input
};

struct Gear {
  uint16_t min;
  uint16_t max;
  uint16_t code;
};

// A right gearbox table: the signature, gear-change values within their limits, a logic switch,
// and each map's scale inputs (words 19 to 38) of listed variables or none.
inline devhost::Words GearboxWords(const std::vector<Gear>& gears) {
  devhost::Words w{0, 10, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 500, 3000, 3500, 400, 1, 0, 0xFFFF};
  const std::array<int32_t, 10> inputs{kRpmId,   kNoVariable, kRpmId,   kSpeedId,    kSpeedId,
                                       kRpmId,   kNoVariable, kSpeedId, kRpmId, kNoVariable};
  for (int32_t id : inputs) w.insert(w.end(), {Low(id), High(id)});
  for (const Gear& g : gears) w.insert(w.end(), {g.min, g.max, g.code});
  w[0] = uint16_t(2 * w.size());
  return w;
}
// A table of 40 words: its size word right, its layout of no known kind.
inline devhost::Words FortyWords() {
  devhost::Words w = GearboxWords({});
  w.push_back(0x8000);
  w[0] = uint16_t(2 * w.size());
  return w;
}

inline const std::vector<Gear> kTwoGears{{100, 900, 0x8000}, {1000, 2000, 0x8001}};

// The stored inputs of map m in GearboxWords: vertical, then horizontal (-1 for maps 1 and 2).
inline std::pair<int32_t, int32_t> StoredInputs(std::size_t m) {
  static const std::array<std::pair<int32_t, int32_t>, 6> inputs{
      {{kRpmId, -1}, {-1, -1}, {kRpmId, kSpeedId}, {kSpeedId, kRpmId}, {-1, kSpeedId}, {kRpmId, -1}}};
  return inputs[m];
}

class GeaDocument : public DocumentDraft<GeaDocument> {
 public:
  GeaDocument() {
    descriptor = {60,      kScriptId, kGearboxId, kInputsId, kGearInputId, kSwitchInputId, kPotentiometerId,
                  MapId(0), MapId(1), MapId(2),   MapId(3),  MapId(4),     MapId(5),       6,
                  3};
  }

  devhost::Ints descriptor;
  devhost::Words gearbox = GearboxWords(kTwoGears);
  std::vector<InputDraft> inputs{{kOtherInputId, 0x100}, {kGearInputId, kAnalogInput}, {kSwitchInputId, kLogicInput}};
  std::optional<std::string> script;  // none: the descriptor's script id names no datum
  int32_t gearboxFlags = devhost::kFlagsMarked;
  int32_t inputsFlags = devhost::kFlagsMarked;
  std::map<std::string, int32_t> userValues = UserValues();

  // The inputs configuration table: one 16-word record per input.
  devhost::Words InputsWords() const { return SensorTableWords(inputs); }

  // The document's data and the host's user values (WriteTo writes them into a handle's document).
  void Fill(devhost::HostSettings& settings, devhost::Document& doc) const {
    for (const auto& [name, value] : userValues) settings.userValues[name] = value;
    devhost::Datum d = Datum(kRunKey, kRunKeyId, 1);
    d.value = descriptor;
    doc.Add(d);
    if (script) doc.Add(Text(kScript, kScriptId, *script));
    devhost::Datum g = Datum(kGearbox, kGearboxId, 1, "Gearbox configuration");
    g.value = gearbox;
    g.flags = gearboxFlags;
    doc.Add(g);
    devhost::Datum s = Datum(kInputs, kInputsId, 1, "Sensors configuration");
    s.value = InputsWords();
    s.flags = inputsFlags;
    doc.Add(s);
    doc.Add(Variable(kGearInput, kGearInputId, "Gear position", LSTSEL));
    doc.Add(Variable(kSwitchInput, kSwitchInputId, "Gear shift switch"));
    doc.Add(Variable(kPotentiometer, kPotentiometerId, "Gear potentiometer"));
    doc.Add(Variable(kRpm, kRpmId, "Engine speed", LSTSEL));
    doc.Add(Variable(kSpeed, kSpeedId, "Vehicle speed", LSTSEL));
    doc.Add(Variable(kPedal, kPedalId, "Pedal position", LSTSEL | LSTSYC));
    devhost::Datum shift = Variable(kShiftVariable, kShiftVariableId, "Gear shift calculation");
    shift.rangeMin = 0;
    shift.rangeMax = 1000;
    doc.Add(shift);
    devhost::Datum gear = Variable(kGearVariable, kGearVariableId, "Gear position calculation");
    gear.rangeMin = 100;
    gear.rangeMax = 8000;
    doc.Add(gear);
    for (std::size_t m = 0; m < 6; ++m) {
      devhost::Datum map = MapDatum(Map(m), MapId(m), MapLabel(m));
      // Inputs no check gives: what a check writes shows.
      map.verticalInput = kUnsetInput;
      map.horizontalInput = kUnsetInput;
      doc.Add(map);
    }
  }

  // A plain variable of category `category`, its enabled state left as the host's default.
  static devhost::Datum Variable(const std::string& name, int32_t id, const std::string& label, int32_t category = 0) {
    devhost::Datum d = Datum(name, id, 0, label);
    d.value = int32_t(0);
    d.category = category;
    return d;
  }
  static devhost::Datum Text(const std::string& name, int32_t id, const std::string& text) {
    devhost::Datum d = Datum(name, id, 1);
    d.value = text;
    return d;
  }
};

}  // namespace geatest
