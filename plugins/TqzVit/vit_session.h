// The speed measurement session of one host handle: the entries the command table names, each
// with its own configuration table, check state and report section; the sensor configuration
// that enables their data; the five parameter variables mirrored both ways; the live variables
// asked of a connected machine; and the scale action on one entry's limit map.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fw/name_list.h"
#include "fw/scale_candidates.h"
#include "fw/setting_session.h"
#include "vit_entry.h"

namespace tqzvit {

// Set just before the plug-in writes an entry table after a parameter notice: the host's next
// notice of that table is the echo of the write.
inline constexpr uint32_t SES_PARAM_ECHO = 0x80;

class CVitSession : public fw::CSettingSession {
 public:
  CVitSession(int32_t index, fw::CPluginApp& app);
  ~CVitSession() override;

  // ---- Notices; each needs a loaded setting. ----
  void SensorsChanged(const std::string& datum);   // SEN: the sensor configuration table
  void MirrorStatus(const std::string& datum);     // STA: an entry table's status changed
  // A parameter variable changed (ACM, DCM, TVD, TMD, TVF).
  template <EntryField F>
  void ParameterChanged(const std::string& datum) {
    StoreParameter(F, datum);
  }

  // ---- The steps of the check (vit_check.cpp). ----
  // Checks entry i, reports, marks and applies it; true when it passed.
  bool CheckEntry(std::size_t i);
  // Enables the entry's data by its input and state, and sets its maps' scale inputs.
  void ApplyEntryData(std::size_t i);
  // Asks a connected machine for the live variables once every entry is right.
  void RequestLiveValues();
  // The scale dialog's OK: the edited table written when it differs from the entry's.
  bool StoreScaleInputs(const std::vector<uint16_t>& edited);

  std::size_t EntryCount() const { return entryStates.size(); }
  // A copy: a box of the call it is passed to may let the host close the setting.
  std::string NameOf(std::size_t i, EntryField f) const { return names[f][i]; }

  // ---- State ----
  fw::ScaleListMasks listMasks;
  bool fullAccess = false;
  int32_t requestPending = 0;
  // The entry of the running scale action, the map it edits, and whether the change notices of
  // its table wait for the end of the action.
  int32_t actionEntry = -1;
  LimitMap actionMap = LimitMap::Minimum;
  int32_t deferredEntry = -1;
  std::string sensorTableName;
  // Per entry, in command-table order: the id and the name of each field.
  std::array<std::vector<int32_t>, kFieldCount> ids;
  std::array<fw::SessionNameList, kFieldCount> names;
  fw::SessionTableList entryTables;
  std::vector<int32_t> entryStates;
  std::vector<int32_t> paramSync;
  std::vector<uint16_t> sensorTable;
  std::set<int32_t> speedSensorIds;
  // The entry table whose echo the parameter write waits for.
  std::string echoTable;

 protected:
  // RUN (vit_load.cpp).
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override;
  bool InError() const override;
  void ReleaseSetting() override;
  std::vector<std::string> ReportItemNames() const override { return names[kEntryTable]; }
  // VAL of an entry table (vit_notices.cpp).
  bool WatchesDatum(const std::string& name) const override;
  uint32_t EchoBit(const std::string& name) const override;
  bool ReloadDatum(const std::string& name) override;
  bool CheckWaitsForEdit(const std::string& name) const override;
  void CheckAfterChange(const std::string& name) override;
  // CON.
  void RequestMachineData() override { RequestLiveValues(); }
  // The scale action (vit_scale.cpp).
  bool ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) override;
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  std::string EditRefusalLabel(const fw::ActionKind& kind) const override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;
  void RecheckAfterAction(const fw::ActionKind& kind) override;
  void SetEditMark(const fw::ActionKind& kind, bool open) override;

 private:
  bool ReadCommandTable(const std::string& key);
  bool ReadEntry(const std::vector<int32_t>& command, std::size_t e);
  // The sensor set from the sensor configuration table; false when the table cannot be read.
  bool ReadSpeedSensors();
  // The check's findings for entry i: its state and the lines of its section.
  void CheckEntryTable(std::size_t i, std::u16string& findings, bool& passed);
  void WriteParameters(std::size_t i);
  void StoreParameter(EntryField field, const std::string& datum);
  bool SpeedInput(std::size_t i) const;
  // The entry's table holds its 19 words: it may be mirrored, applied and edited.
  bool TableComplete(std::size_t i) const;
};

}  // namespace tqzvit
