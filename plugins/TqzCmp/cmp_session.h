// The complementary commands session of one host handle: the commands the command table names,
// each with its configuration table, check state, state text and pilot map; the knock detection
// value that switches the knock command's host items; and the scale action on one pilot map.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/name_list.h"
#include "fw/scale_candidates.h"
#include "fw/setting_session.h"

namespace tqzcmp {

// A command's host ids as the command table holds them, each split into its two halves.
struct CommandIdRecord {
  uint16_t size = 10;
  uint16_t configLow = 0;
  uint16_t configHigh = 0;
  uint16_t mapLow = 0;
  uint16_t mapHigh = 0;
};

class CCmpSession : public fw::CSettingSession {
 public:
  CCmpSession(int32_t index, fw::CPluginApp& app);
  ~CCmpSession() override;

  // KNK: the knock detection datum changed.
  void OnKnockChanged(const std::string& datum);

  // ---- The check (cmp_check.cpp). ----
  bool CheckAll();
  // Checks command k, marks it, applies it, writes its state text and its report section.
  bool CheckCommand(std::size_t k);
  // The knock switching and the pilot map's scale inputs of command k.
  void ApplyCommand(std::size_t k);
  void WriteCommandState(std::size_t k);
  bool AllCommandsValid() const;
  // The editor's OK: the edited table written when it differs from the command's.
  bool StoreEditedTable(const std::vector<uint16_t>& edited);

  std::size_t CommandCount() const { return commandStates.size(); }
  // The command's table holds every word the apply step and the editor read.
  bool TableComplete(std::size_t k) const;

  // ---- State ----
  fw::ScaleListMasks masks;
  bool highAccess = false;
  int32_t actionCommand = -1;
  int32_t editCommand = -1;
  int32_t knockError = 0;
  int32_t knockCommand = -1;
  int32_t knockDetection = 0;
  std::string knockConfigName = "TAB_CNFCKNK_0";
  std::string knockVariableName = "VARCMP_CKNK_0";
  std::string knockActionName = "RPAG_CNFCKNK_0";
  std::string knockDetectionName;
  std::vector<int32_t> commandStates;
  std::vector<CommandIdRecord> commandIds;
  fw::SessionTableList commandTables;
  fw::SessionNameList configNames;
  fw::SessionNameList mapNames;
  fw::SessionNameList stateNames;

 protected:
  // RUN (cmp_load.cpp).
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override { CheckAll(); }
  bool InError() const override { return !AllCommandsValid(); }
  void ReleaseSetting() override;
  std::vector<std::string> ReportItemNames() const override { return configNames; }
  // VAL of a configuration table (cmp_notices.cpp).
  bool WatchesDatum(const std::string& name) const override;
  bool ReloadDatum(const std::string& name) override;
  bool CheckWaitsForEdit(const std::string& name) const override;
  void CheckAfterChange(const std::string& name) override;
  // The scale action (cmp_scale.cpp).
  bool ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) override;
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  std::string EditRefusalLabel(const fw::ActionKind& kind) const override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;
  void RecheckAfterAction(const fw::ActionKind& /*kind*/) override { CheckAll(); }
  void SetEditMark(const fw::ActionKind& kind, bool open) override;

 private:
  bool ReadCommands(const std::string& key);
  bool ReadCommand(const std::vector<int32_t>& table, std::size_t k);
  // The findings of command k's table; false when one was made.
  bool CheckCommandTable(std::size_t k, std::u16string& findings);
  // The knock command's host items switched on or off.
  void SwitchKnockItems(std::size_t k);
};

}  // namespace tqzcmp
