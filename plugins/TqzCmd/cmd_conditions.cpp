// The condition script switched after each check, the display refreshes of the loop data, and
// the data a live machine is asked for.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "cmd_session.h"
#include "fw/check_state.h"
#include "fw/condition_switch.h"
#include "fw/sensor_kind.h"
#include "fw/sensor_table.h"

namespace tqzcmd {

// Names that get ACT_REFRESH_DATA; the second member: ACT_REFRESH_DISPLAY right after it.
struct RefreshName {
  const char* name;
  bool display;
};

namespace {

// The slots of the command condition keys CN0 ... CN9, CNA ... CNH.
enum Slot : std::size_t { CN0, CN1, CN2, CN3, CN4, CN5, CN6, CN7, CN8, CN9, CNA, CNB, CNC, CND, CNE, CNF, CNG, CNH };

using NumberSet = std::set<uint32_t>;
// Input host id -> kind bits; no value: no usable sensor table, every input has all bits.
using SensorKinds = std::optional<std::map<uint32_t, uint32_t>>;

struct ConditionView {
  const std::vector<int32_t>& masks;
  const NumberSet& numbers;
  const SensorKinds& kinds;

  uint32_t Slot(std::size_t s) const { return s < masks.size() ? uint32_t(masks[s]) : 0; }
  bool In(std::size_t s) const { return Slot(s) != 0 && numbers.count(Slot(s)) != 0; }
  uint32_t Bits(uint32_t key) const {
    if (!kinds) return 0xFFFFFFFFu;
    auto it = kinds->find(key);
    return it == kinds->end() ? 0xFFFFFFFFu : it->second;
  }
  bool SensorTest(std::size_t key, std::size_t bits) const {
    return Slot(key) == 0 || (Slot(bits) & Bits(Slot(key))) != 0;
  }
  bool Clause(std::size_t first, std::size_t required, std::size_t sensor, std::size_t excluded) const {
    return (In(first) || In(first + 1) || In(first + 2)) && (Slot(required) == 0 || In(required)) &&
           SensorTest(sensor, sensor + 1) && !In(excluded) && !In(excluded + 1);
  }
  bool Holds() const { return (Clause(CN0, CN3, CN4, CNC) || Clause(CN6, CN9, CNA, CNE)) && SensorTest(CNG, CNH); }
};

constexpr RefreshName kCamshaftData[] = {
    {"CAMRCO_MINI_0", true},        {"CAMRCO_MAXI_0", true},        {"RCO_CAMSHAFT_0", true},
    {"INTG_CAMSHAFT_0", true},      {"DERI_CAMSHAFT_0", true},      {"MAP_CAMSHAFT_DERI_0", false},
    {"MAP_CAMSHAFT_INTC_0", false}, {"MAP_CAMSHAFT_INTD_0", false}, {"RCO_CAMSHAFT_1", true},
    {"INTG_CAMSHAFT_1", true},      {"DERI_CAMSHAFT_1", true},      {"MAP_CAMSHAFT_DERI_1", false},
    {"MAP_CAMSHAFT_INTC_1", false}, {"MAP_CAMSHAFT_INTD_1", false}, {"CEMRCO_MINI_0", true},
    {"CEMRCO_MAXI_0", true},        {"RCO_CEMSHAFT_0", true},       {"INTG_CEMSHAFT_0", true},
    {"DERI_CEMSHAFT_0", true},      {"MAP_CEMSHAFT_DERI_0", false}, {"MAP_CEMSHAFT_INTC_0", false},
    {"MAP_CEMSHAFT_INTD_0", false}, {"RCO_CEMSHAFT_1", true},       {"INTG_CEMSHAFT_1", true},
    {"DERI_CEMSHAFT_1", true},      {"MAP_CEMSHAFT_DERI_1", false}, {"MAP_CEMSHAFT_INTC_1", false},
    {"MAP_CEMSHAFT_INTD_1", false},
};

constexpr RefreshName kMotorData[] = {
    {"RCO_ELMOT_0", true},       {"PROP_ELMOT_0", true},      {"INTG_ELMOT_0", true},
    {"DERI_ELMOT_0", true},      {"RCO_ELMOT_1", true},       {"PROP_ELMOT_1", true},
    {"INTG_ELMOT_1", true},      {"DERI_ELMOT_1", true},      {"MAP_ELMOT_RCO_0", false},
    {"MAP_ELMOT_DERI_0", false}, {"MAP_ELMOT_INTC_0", false}, {"MAP_ELMOT_RCO_1", false},
    {"MAP_ELMOT_DERI_1", false}, {"MAP_ELMOT_INTC_1", false},
};

constexpr RefreshName kThrottleData[] = {
    {"RCO_ELTHR_0", true},       {"PROP_ELTHR_0", true},      {"INTG_ELTHR_0", true},
    {"DERI_ELTHR_0", true},      {"RCO_ELTHR_1", true},       {"PROP_ELTHR_1", true},
    {"INTG_ELTHR_1", true},      {"DERI_ELTHR_1", true},      {"MAP_ELTHR_RCO_0", false},
    {"MAP_ELTHR_DERI_0", false}, {"MAP_ELTHR_INTC_0", false}, {"MAP_ELPBN_DERI_0", false},
    {"MAP_ELPBN_INTC_0", false},
};

constexpr uint32_t kUsesPilotVar = 0x1;
constexpr uint32_t kUsesSecondVar = 0x2;

}  // namespace

std::set<uint32_t> CCmdSession::ConfiguredNumbers() const {
  std::set<uint32_t> numbers;
  for (const CommandConfig& config : configs) numbers.insert(NumberOf(config));
  return numbers;
}

std::optional<std::map<uint32_t, uint32_t>> CCmdSession::SensorKindsOfTable() {
  if (!fw::SensorTableUsable(*this, sensorTableName, sensorTable)) return std::nullopt;
  std::map<uint32_t, uint32_t> kinds;
  for (std::size_t r = 0; 1 + (r + 1) * fw::kSensorRecordWords <= sensorTable.size(); ++r) {
    const uint16_t code = sensorTable[1 + r * fw::kSensorRecordWords + fw::kSensorTypeCode];
    kinds.emplace(uint32_t(fw::SensorRecordId(sensorTable, r)), code > 255 ? fw::SensorKindBit(code) : 0);
  }
  return kinds;
}

void CCmdSession::ApplyConditions() {
  if (std::any_of(commandStates.begin(), commandStates.end(), [](int32_t s) { return s < 0; })) return;
  const NumberSet numbers = ConfiguredNumbers();
  const SensorKinds kinds = SensorKindsOfTable();
  // A box of a switch may let the host reload the script: switch from a copy.
  const fw::ConditionRecordList records = conditions;
  fw::SwitchConditionRecords(*this, records, [&](const fw::ConditionRecord& r) {
    return ConditionView{r.masks, numbers, kinds}.Holds();
  });
}

void CCmdSession::RefreshList(const RefreshName* names, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) {
    if (!DataExists(names[k].name)) continue;
    RefreshData(names[k].name);
    if (names[k].display) RefreshDisplay(names[k].name);
  }
}

void CCmdSession::RefreshCamshaftData() { RefreshList(kCamshaftData, std::size(kCamshaftData)); }
void CCmdSession::RefreshMotorData() { RefreshList(kMotorData, std::size(kMotorData)); }
void CCmdSession::RefreshThrottleData() { RefreshList(kThrottleData, std::size(kThrottleData)); }

void CCmdSession::RequestWhenUnwatched(const std::string& name, std::optional<int32_t> knownId) {
  int32_t kind = -1;
  if (name.empty() || !ReadDataKind(name, kind) || kind != 0) return;
  int32_t id = 0;
  if (knownId) {
    id = *knownId;
  } else if (!GetDataId(name, id)) {
    return;
  }
  // The class is the high half of the id, unsigned: a negative id is of no class that is asked for.
  if ((uint32_t(id) >> 16) > 3) return;
  RequestIfUnwatched(name);
}

void CCmdSession::RequestConditionData() {
  if (commandStates.empty() ||
      std::any_of(commandStates.begin(), commandStates.end(), [](int32_t s) { return s != fw::CHECK_OK; })) {
    requestPending = 1;
    return;
  }
  const NumberSet numbers = ConfiguredNumbers();
  const SensorKinds kinds = SensorKindsOfTable();
  if (!kinds) {
    requestPending = 1;
    return;
  }
  // Boxes of the requests may let the host reload the document: work from copies.
  const fw::ConditionRecordList records = conditions;
  for (const fw::ConditionRecord& r : records) {
    if (!ConditionView{r.masks, numbers, kinds}.Holds()) continue;
    for (const std::string& name : r.data) RequestWhenUnwatched(name, std::nullopt);
  }
  const std::vector<CommandConfig> outputs = configs;
  const std::vector<int32_t> pilotIds = pilotVarIds, secondIds = secondVarIds;
  const std::vector<std::string> pilotNames = pilotVarNames, secondNames = secondVarNames;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const uint32_t a12 = uint32_t(CommandAttribute(ATTR_MAP_BITS, NumberOf(outputs[i])));
    if (i < pilotIds.size() && i < pilotNames.size() && pilotIds[i] != -1 && (a12 & kUsesPilotVar))
      RequestWhenUnwatched(pilotNames[i], pilotIds[i]);
    if (i < secondIds.size() && i < secondNames.size() && secondIds[i] != -1 && (a12 & kUsesSecondVar))
      RequestWhenUnwatched(secondNames[i], secondIds[i]);
  }
  requestPending = 0;
}

void CCmdSession::SensorsChanged(const std::string& key) {
  if (!(flags & fw::SES_LOADED) || key != sensorTableName) return;
  int32_t count = 0;
  if (!ReadChangeCount(key, count) || count == 0) return;
  if (!ReloadSensorTable() || !(flags & fw::SES_LOADED)) return;
  ApplyConditions();
  if (index >= fw::kFirstLiveHandle && (flags & fw::SES_LOADED)) RequestConditionData();
}

}  // namespace tqzcmd
