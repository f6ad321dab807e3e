// RUN: the access rights, the user's list masks, the descriptor and every table it names, then the
// two input facts. The framework's RUN has destroyed an earlier report and read the machine name.
#include "fw/scale_candidates.h"
#include "gea_session.h"

namespace tqzgea {
namespace {

// The descriptor: the byte size, then the host ids of the script, the gearbox table, the inputs
// configuration table, the gear-position input, the gear-shift switch input, the potentiometer
// measurement and the six maps, then the largest number of gears and the allowed switch types.
constexpr std::size_t kDescriptorWords = 15;
constexpr std::size_t kScriptWord = 1;
constexpr std::size_t kGearboxWord = 2;
constexpr std::size_t kInputsWord = 3;
constexpr std::size_t kGearInputWord = 4;
constexpr std::size_t kSwitchInputWord = 5;
constexpr std::size_t kPotentiometerWord = 6;
constexpr std::size_t kFirstMapWord = 7;
constexpr std::size_t kMaxGearsWord = 13;
constexpr std::size_t kSwitchTypesWord = 14;

}  // namespace

bool CGeaSession::LoadSetting(const std::string& runKey) {
  if (!Start() || !ReadDescriptor(runKey)) return false;
  ReadInputs();
  return true;
}

bool CGeaSession::Start() {
  fullAccess = fw::ReadFullAccess(*this, 5) ? 1 : 0;
  // The higher right, then the six lists the gearbox's scale dialog knows (those of the fuel flow).
  bool high = false;
  const bool masksRead = fw::ReadListMasks(*this, listMasks, high, fw::kFuelFlowListMaskNames);
  highAccess = high ? 1 : 0;
  return masksRead;
}

bool CGeaSession::ReadDescriptor(const std::string& key) {
  std::vector<int32_t> d;
  if (!ReadIntTable(key, d) || d.size() != kDescriptorWords) return false;  // so word 0 is 60
  if (d[kMaxGearsWord] == 0 || d[kSwitchTypesWord] < 1 || d[kSwitchTypesWord] > 3) return false;
  maxGears = d[kMaxGearsWord];
  allowedSwitchTypes = d[kSwitchTypesWord];
  if (!GetDataNameById(d[kGearboxWord], gearboxTableName) || !ReadWordTable(gearboxTableName, gearboxTable))
    return false;
  if (!GetDataNameById(d[kGearInputWord], gearInputName)) return false;
  gearInputId = d[kGearInputWord];
  if (!GetDataNameById(d[kSwitchInputWord], switchInputName)) return false;
  switchInputId = d[kSwitchInputWord];
  if (!GetDataNameById(d[kPotentiometerWord], potName)) return false;
  for (std::size_t k = 0; k < kMapCount; ++k) {
    if (!GetDataNameById(d[kFirstMapWord + k], mapNames[k])) return false;
    // A user without full rights edits no map: the check neither checks nor writes their inputs.
    if (!fullAccess) mapNames[k].clear();
  }
  if (!GetDataNameById(d[kInputsWord], inputsTableName) || !ReadWordTable(inputsTableName, inputsTable))
    return false;
  // The script is optional: an id that names no datum means none.
  std::string script;
  if (GetDataNameById(d[kScriptWord], script) &&
      !fw::LoadConditionScript(*this, script, conditionRecords, fw::kSingleConditionKeys))
    return false;
  checkState = fw::CHECK_NOT_RECEIVED;
  return true;
}

}  // namespace tqzgea
