// The measurement inputs session of one host handle: the inputs descriptor and every table it
// names, the checks of the conversion and average maps, the notices that follow the document,
// and the three report windows.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fw/condition_script.h"
#include "fw/setting_session.h"
#include "sen_input.h"
#include "sen_reports.h"

namespace tqzsen {

class CSenSession : public fw::CSettingSession {
 public:
  CSenSession(int32_t index, fw::CPluginApp& app);
  ~CSenSession() override;

  // ---- Notices (sen_notices.cpp, channel_assign.cpp); each needs a loaded setting. ----
  void ConfigChanged(const std::string& datum);         // TAB: the inputs configuration table
  void SourceTitleChanged(const std::string& variable); // TIT: a communication or calculation variable
  void ChannelAssignChanged(const std::string& datum);  // VER: the channel assignment table
  void StatusChanged(const std::string& measurement);   // STA
  void AverageConfigChanged(const std::string& datum);  // MOD: an average configuration table
  void ConversionMapChanged(const std::string& map);    // MAPSET
  void MapEditChanged(const std::string& map);          // MAPEDI: the host began or ended editing a map
  void AtmosphericPressureChanged(const std::string& datum);  // PAT
  void ExhaustPressureChanged(const std::string& datum);      // PEX
  void ConnectionNotice(const std::string& key);        // CON
  void DisconnectionNotice(const std::string& key);     // DEC

  // ---- The begins of the three kinds of action (sen_begin.cpp). ----
  void BeginInputsAction(const std::string& key);            // DEBSETSEN
  void BeginConversionScaleAction(const std::string& key);   // DEBINVSEN
  void BeginAverageScaleAction(const std::string& key);      // DEBMODSEN
  // The scale dialog's OK: writes the edited inputs configuration when it differs.
  void ApplyConversionScale(const std::vector<uint16_t>& edited);
  // The inputs dialog's OK: writes the edited inputs configuration when it differs; false when
  // the write failed (or no inputs action runs).
  bool ApplyInputsConfiguration(const std::vector<uint16_t>& edited);
  // The average scale dialog's OK: writes input i's edited average configuration when it differs.
  void ApplyAverageScale(int32_t i, const std::vector<uint16_t>& edited);

  // ---- The ends of the three kinds of action (sen_actions.cpp). ----
  void AbortInputsAction(const std::string& key);   // RSTSETSEN
  void AbortScaleAction(const std::string& key);    // RSTINVSEN
  void AbortAverageAction(const std::string& key);  // RSTMODSEN
  void InputsTransmissionDone(const std::string& datum);
  void ScaleTransmissionDone(const std::string& datum);
  void AverageTransmissionDone(const std::string& datum);
  void InputsTransmissionError(const std::string& datum);
  void ScaleTransmissionError(const std::string& datum);
  void AverageTransmissionError(const std::string& datum);

  // ---- Checks (inputs_check.cpp, conversion_check.cpp, average_check.cpp). ----
  bool CheckInputs();
  bool CheckConversionMap(std::size_t i);
  bool CheckAllConversionMaps();
  bool CheckAverageConfig(std::size_t i);
  bool CheckAllAverageMaps();
  // The first main measure is on the automatic channel.
  bool MainMeasureAutomatic() const;
  // Steps of the inputs check.
  void RepairOfflineConfig();
  void SetErrorTextLists();
  void ApplyConnectionScript();
  void ApplyMapInputScript();
  // ---- Formatters (sen_formatters.cpp); never a box. ----
  std::string FormatRawInput(int32_t datumId, uint16_t raw, int32_t relative);          // VALADCSEN
  std::string FormatMeasurement(int32_t datumId, uint16_t raw, int32_t relative, bool speed);  // VALAUXSEN, VALSPESEN
  std::string FormatMapCell(int32_t datumId, uint16_t raw, int32_t relative, bool speed);      // MAPAUXSEN, MAPSPESEN

  // No check state refuses the save.
  bool ConfigurationValid() const;

  // ---- Lookups; -1 when absent. Absent names ("") and ids (-1) never match. ----
  int32_t InputOfConversionMap(const std::string& name) const;
  int32_t InputOfAverageConfig(const std::string& name) const;
  int32_t InputOfAverageMap(const std::string& name) const;
  int32_t InputOfMeasurement(const std::string& name) const;
  int32_t InputOfMeasurementId(int32_t id) const;
  int32_t InputOfValueDatum(int32_t id) const;
  int32_t InputOfConversionMapId(int32_t id) const;
  int32_t ChannelOfCode(int32_t code) const;
  uint32_t ChannelKind(int32_t channel) const;  // 0 when out of range
  int32_t InputFlags(int32_t input) const;      // 0 when out of range
  // Input i's record in the inputs configuration table as it now stands (never past its end).
  std::optional<std::span<const uint16_t>> ConfigRecord(std::size_t i) const;
  // The kind mask of the channel that input i's record chooses; 0 when the record or its
  // channel is missing.
  uint32_t ChosenChannelKind(std::size_t i) const;

  // The categories of the user's lists that a person without full access may not choose (SXC,
  // SYC, SZC, PIL, PID), and those an error activation variable may be of (SEL, RME, RXC, RYC, RZC).
  uint32_t LockedCategories() const;
  int32_t TriggerCategories() const;

  // ---- State ----
  int32_t accessFull = 0;  // the access level allows the full editors
  int32_t accessMid = 0;   // the access level allows the restricted editors
  std::array<int32_t, kUserMaskCount> userMasks{};
  int32_t minInpRco = 0;
  int32_t maxInpRco = 0x8000;
  int32_t minInpFrq = 0;
  int32_t maxInpFrq = 0xFFFF;
  int32_t connectionPending = 0;  // CON came while the inputs configuration was not valid
  int32_t scaleInput = -1;
  int32_t averageInput = -1;
  int32_t averageEditInput = -1;  // the input whose average configuration a dialog edits
  int32_t recordBase = 0;
  int32_t inputCount = 0;
  int32_t maxTeeth = 128;         // NBMAX_DNTVIT
  int32_t atmosphericPressure = 1013;
  int32_t exhaustPressure = 0;

  std::string inputsConfigName;
  std::string sensorConfigName;
  std::string channelAssignName;
  std::string pressureSumName;  // "PRS_CATEXHAUST_0" when the document has it

  std::vector<uint16_t> inputsConfig;
  std::vector<uint16_t> lastWrittenConfig;
  std::vector<uint16_t> channelAssign;
  std::vector<uint16_t> channelSnapshot;  // [2 + 2n, each input's channel variable at load]
  std::vector<SenInput> inputs;
  std::vector<SenChannel> channels;
  fw::ConditionRecordList connectionRecords;  // first condition text
  fw::ConditionRecordList mapInputRecords;    // second condition text
  std::vector<std::u16string> errorStateTextsSpeed;
  std::vector<std::u16string> errorStateTextsSensor;
  // Communication or calculation variable -> the inputs measured from it, in input order.
  std::map<std::string, std::vector<int32_t>> commSourceMap;

  std::unique_ptr<CZelRepCnf> reportCnf;
  std::unique_ptr<CZelRepCnv> reportCnv;
  std::unique_ptr<CZelRepCnm> reportCnm;

 protected:
  // RUN (sen_session.cpp, sen_load.cpp): the framework's flow with this plug-in's steps.
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override;
  bool InError() const override;
  void ReleaseSetting() override;
  void BuildReports() override;
  void DestroyReports() override;
  void ShowReportsByContent() override;
  void ShowFailedRunReport() override;
  // Edit actions (sen_begin.cpp).
  bool ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) override;
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  bool RefuseEdit(const fw::ActionKind& kind) override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;
  // The ends of the actions (sen_actions.cpp).
  void SetEditMark(const fw::ActionKind& kind, bool open) override;
  void RecheckAfterAction(const fw::ActionKind& kind) override;
  // The notices of the inputs configuration and channel assignment tables (sen_notices.cpp).
  bool WatchesDatum(const std::string& name) const override;
  bool ReloadDatum(const std::string& name) override;
  uint32_t EchoBit(const std::string& name) const override;
  void CheckAfterChange(const std::string& name) override;

 private:
  // Loading steps.
  void ReadAccessRights();
  bool ReadUserValues();
  bool LoadInputs(const std::string& key);
  bool LoadTables(std::span<const int32_t> descriptor);
  bool LoadChannelList(const std::string& name);
  bool LoadScripts(std::span<const int32_t> descriptor);
  bool LoadInput(std::span<const int32_t> record, SenInput& input);
  void TakeChannelSnapshot();
  void FreeInputs();
  bool SetWsPrefixes();
  bool SetAnalogPrefixes();
  bool IsPrefixCandidate(const std::string& name, int32_t& category);
  bool WritePrefix(const std::string& name, const std::string& prefix);
  void WritePressureSum();

  // Host helpers.
  bool Resolve(int32_t id, std::string& name);  // silent
  bool Available(const std::string& name);      // boxed read; false when it fails or answers 0
  bool ChangedInDocument(const std::string& name);  // the change count is readable and not 0

  // Notices and checks.
  // The input of a conversion map looked up again after a host call, whose box may have let the
  // host close the setting meanwhile; -1 then.
  int32_t InputOfMapAgain(const std::string& map) const;
  void SyncChannelAssign();
  void ConnectionStep();
  struct InputsCheckRun;
  bool InputsConfigStructureValid() const;
  // Judges input i's record; true when the input is in error. Adds its sensor table record.
  bool CheckInput(std::size_t i, const SenInput& input, std::span<const uint16_t> record, InputsCheckRun& run,
                  std::vector<std::u16string>& findings);
  // The message of a PWM or SENT channel whose pins a used channel already takes; 0 for none.
  int32_t PinShareConflict(uint16_t code, const std::vector<int32_t>& usedChannels) const;
  // The id names a datum whose category shares a bit with `lists`.
  bool VariableInLists(int32_t id, int32_t lists, std::string* name = nullptr);
  // The name of the scale input of the map cell shown, when the cell is on one of the map's scales.
  std::optional<std::string> ScaleInputOfCell(int32_t datumId, bool mustExist);
  bool RecordActive(const fw::ConditionRecord& record) const;
  bool TermHolds(int32_t measurementId, int32_t kindMask) const;
  int32_t LinesScaleVariable(std::size_t i);
  void ConversionMapTail(std::size_t i, const SenInput& input, const std::vector<std::u16string>& findings,
                         int32_t state, int32_t scaleVariable);
  // Writes the inputs configuration an action of `kind` edited, when it differs from the
  // document's, and marks it written; false when the write failed or no such action runs.
  bool WriteEditedInputsConfig(const fw::ActionKind& kind, const std::vector<uint16_t>& edited);
};

}  // namespace tqzsen
