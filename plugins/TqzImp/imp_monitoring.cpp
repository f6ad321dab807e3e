// What the watch reads of the document: the monitoring table and the data it names at RUN, a
// watched command's examination after each re-read, and the command list's confirmations.
#include <utility>

#include "fw/command_list.h"
#include "fw/variable_id.h"
#include "imp_session.h"

namespace tqzimp {
namespace {

// The monitoring table: int32 words, word 0 its byte size.
constexpr std::size_t kMonitoringWords = 73;
constexpr std::size_t kCommandListWord = 1;
constexpr std::size_t kFirstCommandWord = 2;
constexpr std::size_t kFirstCompanionWord = 28;
constexpr std::size_t kThrottleSlot1Word = 54, kThrottleSlot2Word = 55;
constexpr std::size_t kThrottleMapsWord = 56, kThrottleVariablesWord = 59;
constexpr std::size_t kMotorMapsWord = 63, kMotorVariablesWord = 66;
constexpr std::size_t kFuelPressureSlot1Word = 70, kFuelPressureSlot2Word = 71, kFisaSlotWord = 72;

// An optional word names nothing when its low 16 bits are 0.
bool Present(int32_t word) { return (uint32_t(word) & 0xFFFF) != 0; }

bool GroupAbsent(const PidGroup& g) {
  for (const PidMap& m : g.maps)
    if (!m.name.empty()) return false;
  for (const PidVariable& v : g.variables)
    if (!v.name.empty()) return false;
  return true;
}

bool GroupComplete(const PidGroup& g) {
  for (const PidMap& m : g.maps)
    if (m.name.empty()) return false;
  for (const PidVariable& v : g.variables)
    if (v.name.empty()) return false;
  return true;
}

}  // namespace

bool CImpSession::ReadMonitoringTable(const std::string& key) {
  throttlePid = PidGroup{};
  motorPid = PidGroup{};
  std::vector<int32_t> table;
  const bool read = ReadIntTable(key, table) && table.size() == kMonitoringWords;
  // A word that must name a datum: false when it is absent or names none.
  auto nameOf = [this](int32_t word, std::string& name) { return Present(word) && GetDataNameById(word, name); };
  auto readGroup = [&](std::size_t mapsWord, std::size_t variablesWord, bool required, PidGroup& group) {
    for (std::size_t k = 0; k < kPidMaps; ++k) {
      PidMap& m = group.maps[k];
      const int32_t word = table[mapsWord + k];
      if (!required && !Present(word)) continue;
      if (!nameOf(word, m.name) || !ReadWordTable(m.name, m.current)) return false;
      m.snapshot = m.current;
    }
    for (std::size_t k = 0; k < kPidVariables; ++k) {
      PidVariable& v = group.variables[k];
      const int32_t word = table[variablesWord + k];
      if (!required && !Present(word)) continue;
      if (!nameOf(word, v.name) || !ReadDataInt(v.name, v.current)) return false;
      v.snapshot = v.current;
    }
    return true;
  };
  auto readCommands = [&] {
    commandNames.assign(kWatchedCommands, {});
    commandIds.assign(kWatchedCommands, 0);
    commands.assign(kWatchedCommands, {});
    commandSnapshots.assign(kWatchedCommands, {});
    commandStatus.assign(kWatchedCommands, kNotExamined);
    for (std::size_t i = 0; i < kWatchedCommands; ++i) {
      const int32_t word = table[kFirstCommandWord + i];
      if (!nameOf(word, commandNames[i]) || !ReadWordTable(commandNames[i], commands[i])) return false;
      commandIds[i] = uint32_t(word);
      commandSnapshots[i] = commands[i];
    }
    return true;
  };
  auto readCompanions = [&] {
    companionNames.assign(kWatchedCommands, {});
    companions.assign(kWatchedCommands, {});
    companionSnapshots.assign(kWatchedCommands, {});
    for (std::size_t i = 0; i < kWatchedCommands; ++i) {
      const int32_t word = table[kFirstCompanionWord + i];
      if (!Present(word)) continue;
      if (!nameOf(word, companionNames[i]) || !ReadWordTable(companionNames[i], companions[i])) return false;
      companionSnapshots[i] = companions[i];
    }
    return true;
  };
  auto readSlots = [&] {
    const std::pair<std::size_t, int32_t*> slots[] = {{kThrottleSlot1Word, &throttleSlot1},
                                                      {kThrottleSlot2Word, &throttleSlot2},
                                                      {kFuelPressureSlot1Word, &fuelPressureSlot1},
                                                      {kFuelPressureSlot2Word, &fuelPressureSlot2},
                                                      {kFisaSlotWord, &fisaSlot}};
    for (const auto& [word, slot] : slots) {
      if (!Present(table[word])) continue;
      std::string name;
      if (!nameOf(table[word], name)) return false;
      *slot = fw::FindNameIndex(commandNames, name);
      if (*slot < 0) return false;
    }
    return true;
  };
  auto slotRulesHold = [&] {
    const bool throttleRules = throttleSlot1 != -1 ? throttleSlot2 != -1 && GroupComplete(throttlePid)
                                                   : throttleSlot2 == -1 && GroupAbsent(throttlePid);
    return throttleRules && (fuelPressureSlot2 == -1 || fuelPressureSlot1 != -1);
  };
  const bool loaded = read && nameOf(table[kCommandListWord], commandListName) &&
                      readGroup(kThrottleMapsWord, kThrottleVariablesWord, false, throttlePid) &&
                      readGroup(kMotorMapsWord, kMotorVariablesWord, true, motorPid) && readCommands() &&
                      readCompanions() && readSlots() && slotRulesHold();
  if (!loaded) {
    ForgetDocument();
    ResetRunState();
  }
  return loaded;
}

void CImpSession::ExamineCommand(std::size_t i) {
  if (i >= commands.size()) return;
  if (!Importing()) commandSnapshots[i] = commands[i];
  const std::string name = commandNames[i];
  if (GetDataAccess(name, true) == 0) return;
  // A box of the flag read may have let the host close the setting.
  if (i >= commandStatus.size()) return;
  commandStatus[i] = KnownCommandStructure(commands[i]) ? kConfirmed : kWrongStructure;
}

void CImpSession::ReloadCommandList() {
  const std::string name = commandListName;
  if (name.empty() || GetDataAccess(name, true) != 1) return;
  std::vector<uint16_t> list;
  if (!ReadWordTable(name, list) || !fw::CommandListShaped(list)) return;
  for (std::size_t k = 1; k + fw::kCommandRecordWords <= list.size(); k += fw::kCommandRecordWords) {
    const uint32_t id = uint32_t(fw::IdOfWords(list[k + 1], list[k + 2]));
    for (std::size_t r = 0; r < commandIds.size() && r < commandStatus.size() && r < commands.size(); ++r) {
      if (commandIds[r] != id) continue;
      if (commandStatus[r] == kExamined || commandStatus[r] == kConfirmed)
        commandStatus[r] = int32_t(list[k]) == CommandNumber(commands[r]) ? kConfirmed : kExamined;
      break;
    }
  }
}

}  // namespace tqzimp
