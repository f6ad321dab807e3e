// One document's auxiliary outputs: what RUN loaded of the command descriptor and of every
// output's configuration, the limits read from the host, the tables of other plug-ins it reads,
// and the results of the last check.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cmd_capability.h"
#include "cmd_config.h"
#include "cmd_descriptor.h"
#include "cmd_types.h"
#include "fw/condition_script.h"
#include "fw/item_mask.h"
#include "fw/name_list.h"
#include "fw/scale_candidates.h"
#include "fw/setting_session.h"

namespace tqzcmd {

// Bits of the session's flag word of this plug-in's own: the notice of its own write to the
// phase map of the main (auxiliary) fuel pump is skipped.
inline constexpr uint32_t SES_MPC_ECHO = 0x40;
inline constexpr uint32_t SES_MPD_ECHO = 0x80;

// The three kinds of action: DEB edits an output in a dialog, CTO makes one the rev-counter, NOR
// clamps a pilot map at once. They share one action bit (one RST ends them all), never reset the
// machine and transmit what their dialog wrote: no reset or written bit, since 0x40 is the main
// pump mirror's echo bit here; RST leaves the echo bits alone.
inline constexpr fw::ActionKind kEditAction{fw::SES_ACTION, 0, 0, fw::SES_RECHECK_PENDING, 0x38, 0};
inline constexpr fw::ActionKind kRevCounterAction{fw::SES_ACTION, 0, 0, fw::SES_RECHECK_PENDING, 0x38, 1};
inline constexpr fw::ActionKind kNormalizeAction{fw::SES_ACTION, 0, 0, fw::SES_RECHECK_PENDING, 0x38, 2, false};

// Configured special numbers the value formatters and the map defaults depend on.
struct PresenceFlags {
  int32_t bothThrottleBanks = 0;              // 10248 and 10249
  int32_t throttle1Async = 0;                 // 10252
  int32_t throttle2Async = 0;                 // 10253
  int32_t motor1Async = 0;                    // 10254
  int32_t motor2Async = 0;                    // 10255
  std::array<int32_t, 4> camshaftDelaying{};  // 8209 to 8212
};

// A name of the display refresh lists.
struct RefreshName;

class CCmdSession : public fw::CSettingSession {
 public:
  CCmdSession(int32_t index, fw::CPluginApp& app);
  ~CCmdSession() override;

  // ---- Verb bodies of the module's own notices (RUN, CLS, SAV, VAL, CON, RST, FEM and ERR are
  // the framework's). ----
  void EngineChanged(const std::string& key);  // the key is not read
  void SensorsChanged(const std::string& key);
  // The phase maps of the fuel pumps: the map the host shows and the pump output's second map
  // are kept equal, and their states too.
  void MpcChanged(const std::string& key);
  void MpdChanged(const std::string& key);
  void MpcStateChanged(const std::string& key);
  void MpdStateChanged(const std::string& key);

  // ---- Edit actions (cmd_edit.cpp, cmd_normalize.cpp). ----
  void BeginEdit(const std::string& key);            // DEB
  void BeginRevCounterEdit(const std::string& key);  // CTO
  void NormalizePilotMap(const std::string& key);    // NOR
  // The OK of an edit dialog: `copies` hold, in increasing output order, one configuration for
  // each set bit of `selection`; the changed ones are written.
  void WriteEditedConfigs(const std::vector<CommandConfig>& copies, const fw::ItemMask& selection);
  // The selection of the outputs an edit dialog hands copies of, sized to the output count; an
  // index outside it is left out.
  fw::ItemMask EditSelection(std::initializer_list<int32_t> outputs) const;

  // ---- Loading (RUN). ----
  // The host values of the session: access, the list masks (false unless the six the scale
  // dialogs need are non-zero) and the limits.
  bool ReadLimits();
  // The descriptor named by the key, every output's names, record and configuration; false
  // leaves nothing loaded.
  bool LoadCommandTable(const std::string& key);
  // TAB_CNFVLM into engineTable, and the synchronous limits from the user values and it.
  void ReadEngineTable();
  bool ReloadSensorTable();

  // ---- Checks. ----
  // Every output, then the set; writes the command list table. True when nothing was found.
  bool CheckAll();
  bool CheckCommand(std::size_t i);
  bool CheckHomogeneity();
  // A fresh check; false while an output or the set is in error.
  bool IsConfigurationValid();

  // ---- The document after a check. ----
  void UpdatePresenceFlags();
  void WriteDescription(std::size_t i);
  void UpdateMapData(std::size_t i);
  void ApplyConditions();
  void RefreshCamshaftData();
  void RefreshMotorData();
  void RefreshThrottleData();
  // Asks a live machine for the data the configuration needs; waits (requestPending) while an
  // output is not checked or the sensor table cannot be used.
  void RequestConditionData();

  // ---- What other parts of the plug-in read. ----
  int32_t GetCommandState(int64_t i) const;
  std::size_t OutputCount() const { return configNames.size(); }
  int32_t CommandAttribute(int32_t attribute, uint32_t number) const;
  void RecordPassedNumber(std::size_t i);
  int32_t FindConfigIndex(const std::string& name) const { return fw::FindNameIndex(configNames, name); }
  int32_t FindPilotMapIndex(const std::string& name) const { return fw::FindNameIndex(pilotMapNames, name); }
  int32_t FindSecondMapIndex(const std::string& name) const {
    return fw::FindNameIndex(secondMapNames, name);
  }
  int32_t FindTextIndex(const std::string& name) const { return fw::FindNameIndex(textNames, name); }

  // ---- Value formatters (silent; eight blanks for a datum of no output). ----
  std::string FormatPilotMapCell(int32_t id, int32_t raw, int32_t relative);
  std::string FormatDatumById(int32_t id, int32_t raw, int32_t relative);

 protected:
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override { CheckAll(); }
  bool InError() const override;
  // CLS and SAV check again first.
  bool SettingInError() override { return !IsConfigurationValid(); }
  void ReleaseSetting() override;
  std::vector<std::string> ReportItemNames() const override { return configNames; }
  // VAL: the outputs' configurations (maps, variables and texts are not watched).
  bool WatchesDatum(const std::string& name) const override { return FindConfigIndex(name) >= 0; }
  bool ReloadDatum(const std::string& name) override;
  void RequestMachineData() override { RequestConditionData(); }
  bool ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) override;
  bool RefuseEdit(const fw::ActionKind& kind) override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;
  void ActWithoutDialog(const fw::ActionKind& kind) override;

 private:
  void ClearLoadedData();
  bool LoadDescriptor(const CommandDescriptor& descriptor);
  bool LoadRecord(std::size_t k, const CommandRecord& record, std::size_t outputCount);
  // A map or variable id of a record: its name and id, or "" and -1 when absent or ignored.
  bool LoadOptionalName(int32_t id, std::string& name, std::vector<int32_t>& ids);
  // Every data structure of output i exists (a box may have let the host close the document).
  bool HasOutput(std::size_t i) const;
  // Output c's pilot value text, or eight blanks for c = -1.
  std::string FormatOutputValue(int32_t c, int32_t raw, int32_t relative) const;
  // The document brought in line with the check: descriptions, maps, conditions, refreshes and
  // the requests that waited.
  void SyncDocument();
  std::string DescriptionText(std::size_t i) const;
  void DisableMap(const std::string& map, const std::string& variable);
  void UpdateOutputMap(const std::string& map, const std::string& variable, bool used, const CommandConfig& config,
                       std::size_t verticalWord);
  void SetPidMapInputs(uint32_t mapBits, const CommandConfig& config);
  void MirrorPhaseMap(std::size_t i, int32_t& mirrorIndex, const std::string& phaseMap, uint32_t echoBit);
  std::set<uint32_t> ConfiguredNumbers() const;
  // Input host id -> kind bits of the sensor table; none when the table cannot be used.
  std::optional<std::map<uint32_t, uint32_t>> SensorKindsOfTable();
  void RefreshList(const RefreshName* names, std::size_t count);
  // Requests a plain variable of class 3 or less that the host does not watch yet; `knownId`
  // stands for the host's id answer.
  void RequestWhenUnwatched(const std::string& name, std::optional<int32_t> knownId);
  void PhaseMapChanged(const std::string& key, int32_t mirrorIndex, const std::string& phaseMap, uint32_t echoBit);
  void PhaseMapStateChanged(const std::string& key, int32_t mirrorIndex, const std::string& phaseMap);
  // The output's label and the machine name (a dialog title).
  std::u16string OutputTitle(int32_t i);
  enum class EditDialog { None, Settings, PilotMap, SecondMap, PidMap };
  struct EditTarget {
    EditDialog dialog = EditDialog::None;
    int32_t target = -1;
  };
  // What DEB edits for the datum name the host gives as the action's target.
  EditTarget ResolveEditTarget(const std::string& name) const;
  EditDialog editDialog_ = EditDialog::None;  // the dialog of the running DEB

 public:
  int32_t fullAccess = 0;
  int32_t editAccess = 0;
  int32_t requestPending = 0;
  // Category masks of the data lists, from the user values VALUSER_LST*.
  fw::ScaleListMasks listMasks;
  CommandLimits limits;
  // The synchronous limits as the user values give them, before the flywheel lowers them.
  uint32_t userMinCmdSrel = 1;
  uint32_t userMaxCmdSrel = 8;
  PeakHoldBounds peakHoldBounds;
  int32_t editTarget = -1;
  int32_t mpcIndex = -1;
  int32_t mpdIndex = -1;
  // The load found MAP_PHASE_MPC (MAP_PHASE_MPD): required where an output may be that pump's
  // synchronous command, and never asked of the host otherwise.
  bool mpcLoaded = false;
  bool mpdLoaded = false;
  PresenceFlags presence;
  // Which camshaft double managements the last complete check found incomplete.
  std::array<bool, 4> doubleManagement{};

  std::string listTableName;
  std::string sensorTableName;
  std::string mpcName = "MAP_PHASE_MPC";
  std::string mpdName = "MAP_PHASE_MPD";

  // Per output, in descriptor order.
  std::vector<int32_t> pilotMapIds, secondMapIds, pilotVarIds, secondVarIds;  // -1: none
  std::vector<int32_t> commandStates;                                         // CheckState values
  std::vector<CommandCapability> capabilities;
  fw::SessionTableList configs;
  std::vector<int32_t> configIds;
  fw::SessionNameList configNames, pilotMapNames, secondMapNames, pilotVarNames, secondVarNames, textNames;

  std::vector<uint16_t> engineTable;  // empty unless a usable TAB_CNFVLM was read
  PassedNumbers passedNumbers;
  std::vector<uint16_t> sensorTable;
  fw::ConditionRecordList conditions;
};

}  // namespace tqzcmd
