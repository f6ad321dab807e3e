// One document's engine configuration: the descriptor's six tables, the machine's capability
// words, the condition script, and the check that keeps the flywheel description tables in line
// with the flywheel word.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "emg_tables.h"
#include "fw/condition_script.h"
#include "fw/name_list.h"
#include "fw/setting_session.h"

namespace tqzemg {

class CEmgSession : public fw::CSettingSession {
 public:
  CEmgSession(int32_t index, fw::CPluginApp& app);
  ~CEmgSession() override;

  // ---- Verb bodies beyond the framework's (emg_session.cpp). ----
  // VAL: a datum of the document changed. The notice of the converted TAB_CNFVLM that the check
  // wrote only re-reads it; the common change notice does the rest.
  void OnDataChanged(const std::string& key);

  // ---- Loading (emg_load.cpp). ----
  // The descriptor named by `key`, the capability tables, the six tables and the script.
  bool LoadTables(const std::string& key);
  // Reads again the one of the six tables named `name`; false for any other name.
  bool ReloadTable(const std::string& name);

  // ---- The check (emg_check.cpp). ----
  // The whole check on the session's tables: report, check state, error mark; true when the
  // configuration is valid (check state 1).
  bool Check();
  // The configuration rules and the flywheel table comparison, each finding appended to `text`
  // after a line break; true when none was added.
  bool CheckConfiguration(std::u16string& text);
  // Switches the script's functions, actions and data by the cylinder count and the phase type.
  void ApplyConditions();

  // ---- The edit action (emg_edit.cpp). ----
  // The OK of the edit dialog, with its copies of the six tables in descriptor order: each copy
  // that differs from the document's table is written, in the edit order (TAB_CNFVLM, tables 3 to
  // 6, TAB_CNFCYL); the unchanged ones need no transmission. False when a write failed (or no
  // edit action runs): the action then ends once, and nothing is transmitted.
  bool WriteEditedTables(const std::array<Table, kTableCount>& copies);

  // ---- State ----
  // After an edit, one bit per table that needs no transmission, in the edit order: bit 0
  // TAB_CNFVLM, bits 1-4 tables 3 to 6, bit 5 TAB_CNFCYL.
  uint32_t unchangedMask = 0;
  fw::SessionNameList tableNames;      // the six tables' host names, in descriptor order
  fw::SessionTableList tables;         // the six tables as last read
  Table cylinderCaps;                  // {4, the machine's cylinder capability word}; empty until loaded
  Table phaseCaps;                     // {4, low half of its phase capability word}
  Table phaseCapsHigh;                 // {4, high half}
  fw::ConditionRecordList conditions;  // CN0: cylinder count, CN1: phase type

  const Table& TableAt(TableIndex i) const { return tables[i]; }
  const std::string& NameAt(TableIndex i) const { return tableNames[i]; }
  bool AnyTableNamed(const std::string& name) const {
    return !name.empty() && fw::FindNameIndex(tableNames, name) >= 0;
  }

 protected:
  // The framework's flows, with this plug-in's steps.
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override { return LoadTables(runKey); }
  void CheckSetting() override;
  void ReleaseSetting() override { conditions.clear(); }
  bool WatchesDatum(const std::string& name) const override;
  bool ReloadDatum(const std::string& name) override { return ReloadTable(name); }
  void CheckAfterChange(const std::string& name) override;
  bool RefuseEdit(const fw::ActionKind& kind) override;
  std::vector<std::string> DataToTransmit(const fw::ActionKind& kind) const override;

 private:
  // TAB_CNFCYL exists with a class the check can mark or read, and the other five are present.
  bool DataReceived();
  // The message that refuses the edit action now, or 0.
  int32_t CanEdit();
  bool LoadCapabilities(const std::vector<int32_t>& descriptor);
  void UpgradeOldFlywheelTable();
  // Recomputes the flywheel description and rewrites the tables that differ from it in a document
  // without a machine; false when they differ on a handle with a machine, or when the flywheel has
  // no description.
  bool FlywheelTablesCurrent();
  void WriteTablesUpdating(const std::array<Table, kTableCount>& computed, uint32_t differing);
};

}  // namespace tqzemg
