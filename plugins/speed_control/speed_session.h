// The session of one host handle in a speed control plug-in: the descriptor and the data it
// names, whether the design's inputs are configured, the check of the configuration table with
// what it applies to the document and asks of the machine, and the two edit actions (the scale
// inputs of a map, the vehicle speed source).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/condition_script.h"
#include "fw/scale_candidates.h"
#include "fw/setting_session.h"
#include "speed_design.h"

namespace speedctl {

class CSpeedSession : public fw::CSettingSession {
 public:
  CSpeedSession(int32_t index, fw::CPluginApp& app, const SpeedDesign& design);
  ~CSpeedSession() override;

  // ---- Notices; each names its own datum and needs a loaded setting. ----
  void ConfigChanged(const std::string& datum);   // VAL: the configuration table
  void SensorsChanged(const std::string& datum);  // SEN: the sensor configuration table
  void WheelsChanged(const std::string& datum);   // WHL: the wheel command word

  // ---- The speed source action (SPD); DEB, RST, FEM and ERR are the framework's. ----
  void BeginSpeedAction(const std::string& key) { BeginActionOf(kSpeedSourceAction, key); }

  // ---- The steps of the check (speed_check.cpp). ----
  void CheckSensors();
  // True when the check ran and passed.
  bool CheckConfiguration();
  void ApplyScaleInputs();
  void ApplyConditionScript();
  void RequestConditionData();

  // The OK of either dialog: the edited copy written when it differs from the table.
  void ApplyEditedTable(const std::vector<uint16_t>& edited);

  // The table has the design's size: only then are its words read past the signature.
  bool TableSized() const;
  // The speed source word of a table of the design's size; 0 otherwise and without a source.
  uint16_t SpeedSource() const;
  // The name of the map of the design's index i.
  const std::string& MapName(std::size_t i) const;

  const SpeedDesign& design;

  // ---- State ----
  fw::ScaleListMasks listMasks;  // the ten VALUSER_LST* masks
  int32_t highAccess = 0;        // the access answer is 4 or lower: every variable may be chosen
  int32_t mapIndex = -1;         // the map of the running map scale action
  int32_t sensorsValid = 0;      // the sensor table was found checked, with records
  int32_t configValid = 0;       // the last check found size, signature and speed source right
  int32_t inputsPresent = 0;     // the design's required inputs are configured
  int32_t gearSwitchPresent = 0; // the gear position and push switch inputs are configured
  int32_t wheelWord = 0;         // the wheel command word as last read
  std::string& configTableName = tableName;  // the session's module table
  std::vector<uint16_t>& configTable = table;
  std::string sensorsTableName;
  std::string wheelsDatumName;
  // The names of the descriptor's words (empty for words 0 to 4 but 2, 3 and 4).
  std::vector<std::string> descriptorNames;
  std::vector<int32_t> fixedInputIds;  // one per fixed input, -1 until read
  std::vector<uint16_t> sensorsTable;
  fw::ConditionRecordList conditionRecords;

 protected:
  // RUN: the framework's flow with the design's reading and check.
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override;
  void ReleaseSetting() override;
  // The three notices.
  bool WatchesDatum(const std::string& name) const override;
  bool ReloadDatum(const std::string& name) override;
  void CheckAfterChange(const std::string& name) override;
  void RecheckAfterAction(const fw::ActionKind& kind) override;
  // CON: the condition data.
  void RequestMachineData() override { RequestConditionData(); }
  // The edit actions (speed_edit.cpp).
  bool ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) override;
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  std::string EditRefusalLabel(const fw::ActionKind& /*kind*/) const override { return configTableName; }
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;

 private:
  // RUN: the access right and the list masks, then the descriptor and every datum it names.
  bool Start();
  bool ReadDescriptor(const std::string& key);
  // The dialogs of the two actions, on a copy of the table.
  std::unique_ptr<fw::ActionDialog> OpenMapEditor();
  std::unique_ptr<fw::ActionDialog> OpenSpeedEditor();
  // The steps a change of the table runs (at once, or at the end of an open edit).
  void CheckAndApply();
  void CheckAndApplyOrDefer();
  // The design's inputs are there and its table asks for a measured source: what its script and
  // action need, and its machine data.
  bool ConditionsMet() const;
  // The check's scale input tests; true when every set input names a scale variable.
  bool ScaleInputsKnown(std::u16string& text);
};

}  // namespace speedctl
