// The gearbox session of one host handle: the gearbox descriptor and the tables it names, the two
// inputs the gearbox needs as the inputs configuration tells them, the check of the gearbox table
// with what it applies to the document, the gearbox setting in the full or the restricted editor
// with its live gear recording, and the map scale action.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/condition_script.h"
#include "fw/scale_candidates.h"
#include "fw/setting_session.h"
#include "gearbox_table.h"

namespace tqzgea {

class CZelCalGeaDialog;
class CZelCliGeaDialog;

class CGeaSession : public fw::CSettingSession {
 public:
  CGeaSession(int32_t index, fw::CPluginApp& app);
  ~CGeaSession() override;

  // ---- Notices; each needs a loaded setting. ----
  void GearboxChanged(const std::string& datum);        // VAL: the gearbox table
  void InputsChanged(const std::string& datum);         // SEN: the inputs configuration table
  void PotentiometerChanged(const std::string& datum);  // NIV: a new gear potentiometer value

  // ---- The live gear recording of an open editor (gea_live.cpp). ----
  // TIM: the recording's next sample.
  void TimerTick(const std::string& key) override;
  // DEC: the machine is gone; a running recording is aborted, its editor stays.
  void RecordingDisconnected(const std::string& key);

  // ---- What the editors need of the session (gea_editing.cpp). ----
  // The copy of `table` an editor works on: the default table for a layout it cannot edit, and a
  // table the check did not accept repaired.
  std::vector<uint16_t> TableForEditing(const std::vector<uint16_t>& table);
  // The positions of the gear-position input and the levels of the switch input.
  ValueRange PositionRange() { return RangeOf(gearInputKind, gearVariableName); }
  ValueRange LevelRange() { return RangeOf(switchInputKind, switchVariableName); }
  // A value of an input: the host's text of it for a calculated input's variable, else the number.
  std::u16string InputValueText(uint32_t kind, const std::string& variable, int32_t value);

  // ---- The map scale action (ECH). ----
  void BeginMapScaleAction(const std::string& key);
  void AbortMapScaleAction(const std::string& key);
  void MapScaleTransmissionDone(const std::string& datum);
  void MapScaleTransmissionError(const std::string& datum);
  // The map scale dialog's OK: writes the edited gearbox table when it differs.
  void ApplyMapScales(const std::vector<uint16_t>& edited);

  // ---- The steps of the check (gea_inputs.cpp, gea_check.cpp, gea_conditions.cpp). ----
  // The two input facts, from the inputs configuration table.
  void ReadInputs();
  // Checks the gearbox table; applies the maps' inputs, the error mark, the condition script and
  // the report text.
  void CheckGearbox();
  void ApplyConditionScript();

  // ---- State ----
  int32_t highAccess = 0;  // the access level answer is 4 or lower: every variable may be chosen
  int32_t fullAccess = 0;  // the access level answer is 5 or lower: the maps are edited
  fw::ScaleListMasks listMasks;  // VALUSER_LSTSEL, LSTSXC, LSTSYC, LSTSZC, LSTPIL, LSTPID
  int32_t gearInputPresent = 0;
  int32_t switchInputPresent = 0;
  int32_t mapIndex = -1;  // the map of the running map scale action, 0..5
  int32_t maxGears = 0;
  int32_t allowedSwitchTypes = 0;
  uint32_t switchInputKind = 0;
  uint32_t gearInputKind = 0;
  int32_t potValue = 0;  // mV
  int32_t gearInputId = -1;
  int32_t switchInputId = -1;
  int32_t switchVariableId = -1;
  int32_t gearVariableId = -1;
  std::string inputsTableName;
  std::string& gearboxTableName = tableName;  // the session's module table
  std::string gearInputName;
  std::string switchInputName;
  std::string switchVariableName;
  std::string gearVariableName;
  std::string potName;
  std::vector<std::string> mapNames = std::vector<std::string>(kMapCount);  // all empty without full access
  std::vector<uint16_t>& gearboxTable = table;
  std::vector<uint16_t> inputsTable;
  fw::ConditionRecordList conditionRecords;
  CZelCalGeaDialog* calDialog = nullptr;  // the full editor while open
  CZelCliGeaDialog* cliDialog = nullptr;  // the restricted editor while open

 protected:
  // RUN (gea_load.cpp): the framework's flow with this plug-in's loading steps.
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override { CheckGearbox(); }
  void ReleaseSetting() override;
  // The notices of the gearbox and inputs configuration tables (gea_notices.cpp).
  bool WatchesDatum(const std::string& name) const override;
  bool ReloadDatum(const std::string& name) override;
  void CheckAfterChange(const std::string& name) override;
  // Edit actions (gea_actions.cpp).
  bool ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) override;
  bool RefuseEdit(const fw::ActionKind& kind) override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;
  // RST: a recording open in the editor ends with it.
  void EndOpenDialogs() override;

 private:
  bool Start();
  bool ReadDescriptor(const std::string& key);
  // Steps of the check (gea_check.cpp).
  // Steps up to the maps: true when the table is right in every other respect; `markable`: the
  // host marks it for checking.
  bool CheckTable(const std::vector<uint16_t>& t, std::u16string& findings, bool& markable);
  bool CheckSwitch(const std::vector<uint16_t>& t, std::u16string& findings);
  // The positions or levels an input may take.
  ValueRange RangeOf(uint32_t kind, const std::string& variable);
  void ApplyMapInputs(const std::vector<uint16_t>& t, std::u16string& findings);
  // The id a map input is applied with: -1 for none, and for one that is not of a listed category
  // (its map's message added).
  int32_t CheckedMapInput(const std::vector<uint16_t>& t, std::size_t lowWord, int32_t message,
                          std::u16string& findings);
  void ResetMapInputs();
  void SetErrorMark(bool markable);
};

}  // namespace tqzgea
