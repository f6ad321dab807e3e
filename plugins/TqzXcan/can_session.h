// The session of one host handle of an auxiliary CAN plug-in: the configuration record and the
// two tables it names, the bus variables and their init variables, the check of the frame table
// with its report rows, the enabling of the variables the reception frames use, the init values
// kept equal to the init variables, the machine's requests and the value formatter.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "can_tables.h"
#include "can_variant.h"
#include "fw/action_dialog.h"
#include "fw/setting_session.h"

namespace auxcan {

// The plug-in has just written the init-values table: the next VER of it is skipped once.
inline constexpr uint32_t SES_SKIP_INIT_ECHO = 0x80;
// The plug-in has just written the frame table outside an edit: the next VAL of it is skipped.
inline constexpr uint32_t SES_SKIP_FRAME_ECHO = 0x100;

// The two results of a check of the frame table.
struct FrameCheck {
  bool layoutKnown = false;
  bool noErrors = false;
};

class CCanSession : public fw::CSettingSession {
 public:
  CCanSession(int32_t index, fw::CPluginApp& app, const CanVariant& variant);
  ~CCanSession() override;

  // RUN: the framework's flow, then the init values brought in line with the init variables.
  void Run(const std::string& key) override;
  // VAL of the frame table and VER of the init-values table (can_notices.cpp).
  void OnFrameTableChanged(const std::string& datum);
  void OnInitValuesChanged(const std::string& datum);

  // ---- What the editors use (can_edit.cpp). ----
  // The editor's OK with the rebuilt frame table: written when it differs from the document's or
  // the configuration is not good; nothing outside an action.
  void StoreFrameTable(const std::vector<uint16_t>& edited);
  // Name of bus variable i; "" past the last.
  std::string GetVariableName(std::size_t i) const;
  // The position of a bus variable's name (exact comparison), -1 for another name.
  int32_t FindVariable(const std::string& name) const;

  // The text of a raw value of datum `id` (can_format.cpp).
  std::string FormatDatum(int32_t id, int32_t raw, int32_t relative);

  // ---- State ----
  const CanVariant& variant;
  int32_t selMask = 0;  // VALUSER_LSTSEL, LSTINF, LSTRME, read at RUN
  int32_t infMask = 0;
  int32_t rmeMask = 0;
  int32_t connectPending = 0;  // a CON came while the check state was not 1
  std::string& frameTableName = tableName;  // the session's module table
  std::string initValuesName;
  std::vector<uint16_t> busLimits;          // CanBusLimits
  std::vector<uint16_t>& frameTable = table;
  std::vector<uint16_t> lastGoodTable;      // the last frame table whose layout was accepted
  std::vector<int32_t> variableIds;         // the bus variables, in record order
  std::vector<std::string> variableNames;
  std::vector<int32_t> initVariableIds;     // their init variables, same order
  std::vector<std::string> initVariableNames;
  std::set<int32_t> usedVariables;          // ids of the bus variables reception frames use
  std::vector<uint16_t> initValuesTable;    // the document's CanInitValuesTable
  std::vector<uint16_t> initValuesShadow;   // as the plug-in last built or synchronised it

 protected:
  // RUN (can_load.cpp).
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override { CheckAndApply(); }
  void ReleaseSetting() override;
  // Notices (can_notices.cpp).
  bool WatchesDatum(const std::string& name) const override;
  bool ReloadDatum(const std::string& name) override;
  uint32_t EchoBit(const std::string& name) const override;
  bool ReloadsUnchanged(const std::string& name) const override;
  void CheckAfterChange(const std::string& name) override;
  // The machine (can_apply.cpp).
  std::vector<std::string> WatchedData() const override;
  void RequestMachineData() override;
  // The edit (can_edit.cpp): the full editor for a user with full rights, else the restricted one.
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;
  // Each build's own classes of the two editors, titled `title` (MakeCanEditor).
  virtual std::unique_ptr<fw::ActionDialog> MakeFrameEditor(const std::u16string& title) = 0;
  virtual std::unique_ptr<fw::ActionDialog> MakeBusTypeEditor(const std::u16string& title) = 0;

 private:
  bool ReadMasks();
  bool ReadConfiguration(const std::string& runKey);
  bool LabelVariables();
  // The check, its two forms and what it applies (can_check.cpp, can_apply.cpp).
  void CheckAndApply();
  // Both work on copies: a box of their host calls may let the host close the setting.
  FrameCheck FullCheck(const std::vector<uint16_t>& t, const CanBusLimits& limits);
  FrameCheck OfflineCheck(const std::vector<uint16_t>& t, const CanBusLimits& limits);
  // The frames from X0 on; `full` reports each frame's findings. `layoutKnown` comes in true
  // and goes out false at the first layout fault; `noErrors` goes false at the first error.
  void CheckFrames(const std::vector<uint16_t>& t, const CanFrameTable& regions, const CanBusLimits& limits,
                   bool full, FrameCheck& result, std::size_t& receptionFrames);
  // The slots of the frame at `at`; appends its findings to `text`.
  void CheckSlots(const std::vector<uint16_t>& t, std::size_t at, const CanFrameRecord& frame, std::size_t& cursor,
                  FrameCheck& result, std::u16string& text);
  // A failed check that cannot understand the table's layout, offline: the empty table replaces
  // it in the document.
  void CancelFrameTable(const CanBusLimits& limits);
  void SetFrameText(int32_t index, const std::u16string& text);
  void EnableUsedVariables();
  void RequestUsedVariables();
  void SyncInitValues();
};

// An editor of class EditorT on the session's limits and frame table, owned by the main window.
template <class EditorT>
std::unique_ptr<fw::ActionDialog> MakeCanEditor(CCanSession& session, const std::u16string& title) {
  return fw::MakeModalActionDialog<EditorT>(session, title, session.busLimits, session.frameTable);
}

}  // namespace auxcan
