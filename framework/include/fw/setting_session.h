// The base of every plug-in's per-handle session: what the plug-in knows about one host handle,
// and the host calls made on its behalf.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/check_state.h"
#include "fw/host_call.h"
#include "plat/ui/msgbox.h"

namespace fw {

class CPluginApp;

class CSettingSession {
 public:
  CSettingSession(int32_t index, CPluginApp& app);
  virtual ~CSettingSession();
  CSettingSession(const CSettingSession&) = delete;
  CSettingSession& operator=(const CSettingSession&) = delete;

  // The session's RUN handler; the plug-in's session class gives the body.
  virtual void Run(const std::string& key);
  // Destroys the session's modeless windows (its reports) before the session goes.
  virtual void DestroyWindows();

  // Host access, one method per code and record form. "Boxed" methods show the host error box
  // on failure (-1 for a missing or malformed answer) and return false with their output left
  // as it was; "silent" ones only return false.

  // Session and document (boxed unless noted).
  bool ReadHostLevel();                                   // into hostLevel
  bool ReadMachineName();                                 // into machineName
  std::u16string GetMachineName();                        // silent; machineName kept on failure
  bool QueryAccessLevel(int32_t& level);                  // in/out, callers pass 5
  bool ReadMachineLink(int32_t& link);                    // -1: no live machine
  bool ReadMachineTime(int32_t& ms);
  bool ReadDataFolder(std::u16string& folder);
  bool ReadHeaderText(std::string& text);
  bool ReadEditRight(const std::string& actionKey, int32_t& right);
  bool ReadUserInt(const std::string& name, int32_t& value);  // silent
  int32_t GetActionId(const std::string& name);               // silent, 0 on failure
  int32_t GetFunctionId(const std::string& name);             // silent, 0 on failure
  bool ReadActionTarget(const std::string& actionKey, std::string& target);
  bool ReadItemText(const std::string& name, std::string& text);
  bool VetoSave();

  // Data identity and attributes.
  bool DataExists(const std::string& name);               // silent
  bool GetDataId(const std::string& name, int32_t& id);
  bool GetDataNameById(int32_t id, std::string& name);    // silent, with the list scan fallback
  bool ListDataNames(std::vector<std::string>& names);    // silent
  bool ReadDataKind(const std::string& name, int32_t& kind);
  bool ReadDataFlags(const std::string& name, int32_t& flags);
  // 1: its error mark is set and cleared; -1: present, mark left alone; 0: not a datum to mark.
  int32_t GetDataAccess(const std::string& name, bool strict);
  bool SetDataError(const std::string& name, int32_t inError, bool onlyIfUsable = false);
  bool ReadDataListable(const std::string& name, int32_t& v);
  bool ReadDataAvailable(const std::string& name, int32_t& v);
  bool IsDataEnabled(const std::string& name, int32_t& enabled);  // 0 or 1
  bool EnableData(const std::string& name, int32_t on);
  bool EnableAction(const std::string& name, int32_t on);
  bool EnableFunction(const std::string& name, int32_t on);
  bool ReadChangeCount(const std::string& name, int32_t& count);
  bool ReadDataWatchA(const std::string& name, int32_t& v);
  bool ReadDataWatchB(const std::string& name, int32_t& v);
  bool ReadDataRange(const std::string& name, int32_t& min, int32_t& max);
  bool ReadDataAttr27(const std::string& name, int32_t& v);
  bool ReadDataAttr28(const std::string& name, int32_t& v);
  bool ReadDataCategory(const std::string& name, int32_t& mask);
  bool ReadLabelText(const std::string& name, std::string& label);
  bool ReadCommentText(const std::string& name, std::string& comment);
  bool WriteCommentText(const std::string& name, const std::string& comment);
  bool GetTitleTexts(const std::string& name, std::vector<std::string>& titles);
  bool GetHelpTexts(const std::string& name, std::vector<std::string>& texts);
  bool SetTitleTexts(const std::string& name, const std::vector<std::string>& titles);
  bool SetHelpTexts(const std::string& name, const std::vector<std::string>& texts);
  bool SetTitlePrefix(const std::string& name, const std::vector<std::string>& prefixes);
  bool SetTextList(const std::string& name, const std::vector<std::string>& texts);
  bool ClearTextList(const std::string& name);

  // Values.
  bool ReadDataInt(const std::string& name, int32_t& value);
  bool ReadEngineRpm(int32_t& rpm);
  bool ReadWordTable(const std::string& name, std::vector<uint16_t>& words);
  bool ReadIntTable(const std::string& name, std::vector<int32_t>& words);
  // The answer as it came: the caller owns `rec.data` and frees it (fw::FreeRecord).
  bool ReadRawData(const std::string& name, ValueRec& rec);
  bool WriteDataInt(const std::string& name, int32_t value);
  bool WriteWordTable(const std::string& name, std::vector<uint16_t>& words);
  bool WriteText(const std::string& name, const std::string& text);
  bool ReadValueText(const std::string& name, int32_t row, int32_t column, int32_t value, std::u16string& text);
  bool ReadValueTextA(const std::string& name, int32_t row, int32_t column, int32_t value, std::string& text,
                      bool modeOne = false);
  bool ReadCellText(const std::string& name, int32_t a, int32_t b, std::u16string& text);
  bool RefreshData(const std::string& name);
  bool RefreshDisplay(const std::string& name);

  // Maps.
  bool GetDataStatus(const std::string& name, int32_t& status);
  bool SetDataStatus(const std::string& name, int32_t status);
  bool ReadMapCellPosition(const std::string& name, int32_t& row, int32_t& column);
  bool GetMapVerticalInput(const std::string& name, int32_t& id);
  bool SetMapVerticalInput(const std::string& name, int32_t id);
  bool GetMapHorizontalInput(const std::string& name, int32_t& id);
  bool SetMapHorizontalInput(const std::string& name, int32_t id);
  bool ReshapeMap(const std::string& name, int32_t verticalId, int32_t horizontalId);
  bool ReadMapEditState(const std::string& name, int32_t& state);
  bool ReadEditData(const std::string& name, std::vector<uint16_t>& words);
  bool GetEditVerticalInput(const std::string& name, int32_t& id);
  bool GetEditHorizontalInput(const std::string& name, int32_t& id);

  // The machine.
  bool TransmitData(const std::string& name);     // mode -1; FEM or ERR follows
  bool ResetMachine();                            // "VSYS_RSTMAC"
  bool ReleaseData(const std::string& name);      // mode 1
  bool RequestData(const std::string& name);      // mode 3
  bool RequestLevelData(const std::string& name); // mode 4
  bool ReadErrorCode(const std::string& name, int32_t& code);
  bool ReadErrorText(const std::string& name, std::u16string& text);

  void EndAction();                      // silent, with actionKey
  void EndAction(const std::string& key);
  void ShowHostError(int32_t result);

  // The text of a box: machine name (read again), a line break, the message.
  std::u16string BoxText(const std::u16string& message);
  // Shows a box with that text; returns the answer.
  int ShowBox(const std::u16string& message, plat::ui::Icon icon, plat::ui::Buttons buttons = plat::ui::Buttons::Ok);

  HostLink Host() const;

 protected:
  // The shapes every access method is made of.
  bool BoxedRead(int32_t code, const std::string& name, AnswerForm form, HostAnswer& out);
  bool BoxedReadInt(int32_t code, const std::string& name, int32_t& out);
  bool BoxedQuery(int32_t code, const std::string& name, ValueRec input, AnswerForm form, HostAnswer& out);
  bool BoxedWrite(int32_t code, const std::string& name, ValueRec value);
  bool BoxedNotice(int32_t code, const std::string& name);
  bool Failed(int32_t result);  // shows the box for a failure; true when it was one

 public:

  CPluginApp* app;
  int32_t index;
  int32_t hostLevel = -1;
  int32_t editOpen = 0;
  uint32_t flags = 0;
  int32_t checkState = CHECK_NOT_RECEIVED;
  std::string runKey;
  std::string actionKey;
  std::u16string machineName;
  void* dialog = nullptr;  // the open modal dialog of the action
  std::vector<uint16_t> table;
  std::string tableName;
  int32_t tableId = -1;
};

}  // namespace fw
