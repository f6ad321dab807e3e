// The session of the importation watch plug-in: a current copy and a snapshot, taken outside
// importations, of the sensitive data the monitoring table names (the command configurations of
// the auxiliary commands with their companion tables, and the two PID groups), the marks of what
// a running importation changed, and what is undone or moved when it ends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fw/name_list.h"
#include "fw/setting_session.h"

namespace tqzimp {

inline constexpr std::size_t kWatchedCommands = 26;
// Every watched command marked: bits 0 to 25.
inline constexpr uint32_t kAllCommandsMarked = (1u << kWatchedCommands) - 1;

// importFlags: bit 0 while an importation runs; the others mark the PID data it changed.
inline constexpr uint32_t kImportRunning = 0x0001;
inline constexpr uint32_t kThrottlePidMask = 0x01F6;
inline constexpr uint32_t kMotorPidMask = 0xFE00;

// The command numbers the end of an importation looks for.
inline constexpr int32_t kFisaFuelPump = 0x1002;
inline constexpr int32_t kThrottlePositiveBank1 = 0x2808;
inline constexpr int32_t kPositioningMotor1 = 0x280A;
inline constexpr int32_t kThrottleNegativeBank1 = 0x280C;
inline constexpr int32_t kFuelPressureMainPump = 0x4001;
inline constexpr int32_t kFuelPressureAuxiliaryPump = 0x4002;

// The command number of a configuration (word 6), or -1 for a table too short to hold one.
int32_t CommandNumber(const std::vector<uint16_t>& configuration);
// A command configuration of the known structure: 20 words, size word 40, signature 4, 7, 9, 11, 13.
bool KnownCommandStructure(const std::vector<uint16_t>& configuration);

// One map of a PID group: its name (empty when the document has none), its current table and its
// snapshot.
struct PidMap {
  std::string name;
  std::vector<uint16_t> current;
  std::vector<uint16_t> snapshot;
};

// One variable of a PID group; -1 for both values when the document has none.
struct PidVariable {
  std::string name;
  int32_t current = -1;
  int32_t snapshot = -1;
};

// Maps R, D, I and variables Z, A, R, I, in that order.
inline constexpr std::size_t kPidMaps = 3;
inline constexpr std::size_t kPidVariables = 4;
struct PidGroup {
  std::array<PidMap, kPidMaps> maps;
  std::array<PidVariable, kPidVariables> variables;
};

// The fourteen PID data that have a change notice of their own: group T (motorized throttle)
// maps R, D, I and variables Z, A, R, I, then the same of group E (positioning electric motor).
enum class PidDatum {
  ThrottleMapR, ThrottleMapD, ThrottleMapI,
  ThrottleVarZ, ThrottleVarA, ThrottleVarR, ThrottleVarI,
  MotorMapR, MotorMapD, MotorMapI,
  MotorVarZ, MotorVarA, MotorVarR, MotorVarI,
};

class CImpSession : public fw::CSettingSession {
 public:
  CImpSession(int32_t index, fw::CPluginApp& app) : CSettingSession(index, app) {}

  // IMA: an importation begins; every mark of the last one is cleared.
  void ImportationBegins(const std::string& key);
  // EMA: the importation ended.
  void ImportationEnds(const std::string& key);
  // CMD: the command list changed.
  void CommandListChanged(const std::string& datum);
  // CNF: a watched command configuration changed.
  void CommandChanged(const std::string& datum);
  // MAB: a companion table changed.
  void CompanionChanged(const std::string& datum);
  // The change notice of one PID datum.
  template <PidDatum D>
  void PidChanged(const std::string& datum) {
    PidDatumChanged(D, datum);
  }

  // RUN: reads the monitoring table named by the key and everything it names, taking the first
  // snapshots; false (everything read emptied) when any of it is missing or breaks a rule.
  bool ReadMonitoringTable(const std::string& key);
  // After a re-read of watched command i: the snapshot follows outside an importation, and the
  // structure of the configuration gives its status.
  void ExamineCommand(std::size_t i);
  // The command list confirms or not the number of each examined command it lists.
  void ReloadCommandList();
  // EMA: undoes or moves what the importation must not change, and warns of it.
  void EndImportation();

  uint32_t importFlags = 0;
  uint32_t importedCommands = 0;
  uint32_t importedCompanions = 0;
  std::string commandListName;
  fw::SessionNameList commandNames;
  std::vector<uint32_t> commandIds;
  fw::SessionTableList commands;
  fw::SessionTableList commandSnapshots;
  // Per watched command: kNotExamined since RUN, kWrongStructure, kExamined, kConfirmed.
  std::vector<int32_t> commandStatus;
  fw::SessionNameList companionNames;
  fw::SessionTableList companions;
  fw::SessionTableList companionSnapshots;
  PidGroup throttlePid;  // group T
  PidGroup motorPid;     // group E
  int32_t throttleSlot1 = -1;
  int32_t throttleSlot2 = -1;
  int32_t fuelPressureSlot1 = -1;
  int32_t fuelPressureSlot2 = -1;
  int32_t fisaSlot = -1;

  static constexpr int32_t kNotExamined = -2;
  static constexpr int32_t kWrongStructure = -1;
  static constexpr int32_t kExamined = 0;
  static constexpr int32_t kConfirmed = 1;

 protected:
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  // The check a successful RUN ends with: the command list is read.
  void CheckSetting() override { ReloadCommandList(); }
  // A loaded watch is never in error: its save is never refused.
  bool SettingInError() override { return false; }
  void ReleaseSetting() override;

 private:
  void PidDatumChanged(PidDatum datum, const std::string& name);
  bool Loaded() const { return (flags & fw::SES_LOADED) != 0; }
  bool Importing() const { return (importFlags & kImportRunning) != 0; }
  // The watched command i counts for the end of the importation: imported and examined.
  bool Counts(std::size_t i) const;
  // The first counting command of that number, or -1.
  int32_t FirstCounting(int32_t number) const;
  // The steps of the end of an importation.
  void GuardMotorPid();
  void GuardFuelPressure(int32_t number, int32_t slot, int32_t message);
  void WarnOfRemovedFisa();
  // A warning box: the machine name, an empty line, the text.
  void Warn(int32_t message);
  // Writes each map and variable of `from` (current or snapshot values) under the names of `to`.
  void WritePidGroup(const PidGroup& from, bool snapshots, const PidGroup& to);
  // Empties everything read of the document.
  void ForgetDocument();
};

}  // namespace tqzimp
