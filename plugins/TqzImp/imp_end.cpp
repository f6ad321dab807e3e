// The end of an importation: what it must not take over is put back or moved to where it
// belongs, and the user is warned. Only document writes: nothing goes to the machine.
#include "fw/messages.h"
#include "fw/name_list.h"
#include "imp_ids.h"
#include "imp_session.h"
#include "plat/ui/msgbox.h"

namespace tqzimp {

bool CImpSession::Counts(std::size_t i) const {
  if (i >= kWatchedCommands || !(importedCommands & (1u << i)) || i >= commandStatus.size()) return false;
  return commandStatus[i] == kExamined || commandStatus[i] == kConfirmed;
}

int32_t CImpSession::FirstCounting(int32_t number) const {
  for (std::size_t i = 0; i < kWatchedCommands && i < commands.size(); ++i)
    if (Counts(i) && CommandNumber(commands[i]) == number) return int32_t(i);
  return -1;
}

void CImpSession::Warn(int32_t message) {
  // The machine name heads the box; an empty line follows it.
  ShowBox(u"\n" + fw::LoadResString(message), plat::ui::Icon::Warning);
}

void CImpSession::WritePidGroup(const PidGroup& from, bool snapshots, const PidGroup& to) {
  // Copies: the notices of the writes re-read the session's own copies meanwhile.
  const PidGroup source = from;
  const PidGroup target = to;
  for (std::size_t k = 0; k < kPidMaps; ++k)
    WriteWordTable(target.maps[k].name, snapshots ? source.maps[k].snapshot : source.maps[k].current);
  for (std::size_t k = 0; k < kPidVariables; ++k)
    WriteDataInt(target.variables[k].name, snapshots ? source.variables[k].snapshot : source.variables[k].current);
}

void CImpSession::EndImportation() {
  if (!Importing()) return;
  importFlags &= ~kImportRunning;
  ReloadCommandList();
  // A box of the list's read may have let the host close the setting.
  if (!Loaded()) return;
  GuardMotorPid();
  if (!Loaded()) return;
  GuardFuelPressure(kFuelPressureMainPump, fuelPressureSlot1, IDS_BANK1_FUEL_PRESSURE);
  if (!Loaded()) return;
  GuardFuelPressure(kFuelPressureAuxiliaryPump, fuelPressureSlot2, IDS_BANK2_FUEL_PRESSURE);
  if (!Loaded()) return;
  WarnOfRemovedFisa();
}

// The positioning motor's PID changed alone: it is kept only when the importation brought a
// positioning motor command; when it brought both throttle commands of bank 1, the throttle's PID
// takes the imported values too.
void CImpSession::GuardMotorPid() {
  if (!(importFlags & kMotorPidMask) || (importFlags & kThrottlePidMask) || throttleSlot1 == -1) return;
  bool motor = false, positiveThrottle = false, negativeThrottle = false;
  for (std::size_t i = 0; i < kWatchedCommands && i < commands.size(); ++i) {
    if (!Counts(i)) continue;
    const int32_t number = CommandNumber(commands[i]);
    motor = motor || number == kPositioningMotor1;
    positiveThrottle = positiveThrottle || number == kThrottlePositiveBank1;
    negativeThrottle = negativeThrottle || (number == kThrottleNegativeBank1 && throttleSlot2 != -1);
  }
  if (positiveThrottle && negativeThrottle) WritePidGroup(motorPid, false, throttlePid);
  if (motor) return;
  WritePidGroup(motorPid, true, motorPid);
  if (!positiveThrottle) Warn(IDS_MOTOR_PID_REFUSED);
}

// A fuel pressure command imported into another slot than its own: its imported companion table
// goes to its own slot's companion, and the slot it came into gets its companion back.
void CImpSession::GuardFuelPressure(int32_t number, int32_t slot, int32_t message) {
  if (slot == -1) return;
  const int32_t i = FirstCounting(number);
  if (i < 0 || i == slot || !(importedCompanions & (1u << i))) return;
  if (std::size_t(i) >= companions.size() || std::size_t(i) >= companionSnapshots.size()) return;
  const std::string ownCompanion = fw::GetNameAt(companionNames, slot);
  const std::string foundCompanion = fw::GetNameAt(companionNames, i);
  const std::vector<uint16_t> imported = companions[i];
  const std::vector<uint16_t> before = companionSnapshots[i];
  WriteWordTable(ownCompanion, imported);
  WriteWordTable(foundCompanion, before);
  Warn(message);
}

// A partial importation that replaced the FISA fuel pump command: the user must put it back.
void CImpSession::WarnOfRemovedFisa() {
  if ((importedCommands & kAllCommandsMarked) == kAllCommandsMarked || fisaSlot == -1) return;
  const std::size_t slot = std::size_t(fisaSlot);
  if (slot >= commands.size() || slot >= commandSnapshots.size()) return;
  if (CommandNumber(commandSnapshots[slot]) == kFisaFuelPump && CommandNumber(commands[slot]) != kFisaFuelPump)
    Warn(IDS_FISA_REMOVED);
}

}  // namespace tqzimp
