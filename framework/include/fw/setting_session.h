// The base of every plug-in's per-handle session: what the plug-in knows about one host handle,
// the host calls made on its behalf, and the common handlers of the setting verbs. A plug-in's
// session class overrides only the hooks that hold its own work (loading and checking its tables,
// its dialogs, which data it watches and transmits).
//
// How a plug-in declares its actions and hooks:
//  - Each kind of edit action is an ActionKind (its flag bits, an id, whether it has a dialog),
//    declared once in the plug-in's PluginTraits: `action` for the main kind (DEB/RST/FEM/ERR of
//    SET), `moreActions` for the others. Nothing else lists bits: the busy test and what a RUN
//    keeps during an action come from these declarations.
//  - Every verb export names a framework handler: Run, Close, Save, ChangeNotice, BeginAction,
//    AbortAction, TransmissionDone, TransmissionError, Connected, Disconnected; for a further kind
//    a one-line method calls BeginActionOf / AbortActionOf / TransmissionDoneOf /
//    TransmissionErrorOf with its kind. A plug-in's own verb body is only for a verb the protocol
//    does not know (a module notice); it never takes the name of a framework method.
//  - The hooks of the other verbs: RUN ResetRunState, LoadSetting, BuildReports, CheckSetting;
//    CLS and SAV SettingInError (by default InError), ReleaseSetting, the reports'; VAL
//    WatchesDatum, EchoBit, NoticeArrived, ReloadsUnchanged, ReloadDatum, CheckWaitsForEdit, CheckAfterChange;
//    CON and DEC WatchedData, RequestMachineData.
//  - The begin of an action runs: loaded? busy (RefuseBusyRequest, or the take-over of
//    BusyRequest::TakeOver)? -> ResolveActionTarget -> SetEditMark(open) -> RefuseEdit (by
//    default the EditRefusal message, headed by EditRefusalLabel's label) -> MakeEditDialog and
//    its run (TransmitDuringAction for what it sends while open), or ActWithoutDialog ->
//    TransmitAfterEdit of what the dialog wrote (WriteEdited records it; TransmitsAfterEdit says
//    whether it goes to the machine, DataToTransmit may name other data) -> FEM of each datum
//    (any number, those asked while the dialog was open too; TransmissionArrived) or an ERR (of
//    any datum for a kind with errorOfAnyDatum, of the module table with errorOfAnyTransmission;
//    TransmissionErrorHeading) -> end of action -> RST: EndOpenDialogs, RecheckAfterAction while a
//    change waited, SetEditMark(closed).
//  - After every box and dialog the flow goes on only while its own action still runs: an action
//    carries a generation, and an RST or a newer action stops the older flow.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/action_dialog.h"
#include "fw/check_state.h"
#include "fw/host_call.h"
#include "fw/item_mask.h"
#include "plat/ui/msgbox.h"

namespace fw {

class CPluginApp;
class CZelReport;
struct MessageIds;

// The first line of a message box: the machine name (every box of a verb), or none.
enum class BoxHead { MachineName, None };

class CSettingSession {
 public:
  CSettingSession(int32_t index, CPluginApp& app);
  virtual ~CSettingSession();
  CSettingSession(const CSettingSession&) = delete;
  CSettingSession& operator=(const CSettingSession&) = delete;

  // ---- Verb handlers (setting_verbs.cpp). Each takes the key the host sent. ----

  // RUN: loads the configuration named by the run key, builds the report and checks.
  virtual void Run(const std::string& key);
  // CLS: closes the setting of that run key; the session and a running action stay.
  void Close(const std::string& key);
  // SAV: shows the report and vetoes the save of a setting in error.
  void Save(const std::string& key);
  // VAL and the module's change notices: a datum changed in the document.
  void ChangeNotice(const std::string& datum);
  // DEB: begins the module's main edit action.
  void BeginAction(const std::string& key);
  // RST: ends or aborts the main action.
  void AbortAction(const std::string& key);
  // FEM / ERR: the transmission of a datum ended / failed.
  void TransmissionDone(const std::string& datum);
  void TransmissionError(const std::string& datum);
  // CON / DEC: the machine was connected / disconnected; watched data are requested / released.
  void Connected(const std::string& key);
  void Disconnected(const std::string& key);
  // TIM: a timer tick; nothing unless the plug-in runs a live procedure.
  virtual void TimerTick(const std::string& key);

  // The same flows for a given kind of action (plug-ins with several kinds of action).
  void BeginActionOf(const ActionKind& kind, const std::string& key);
  void AbortActionOf(const ActionKind& kind, const std::string& key);
  void TransmissionDoneOf(const ActionKind& kind, const std::string& datum);
  void TransmissionErrorOf(const ActionKind& kind, const std::string& datum);
  // The first step of a begin: the busy rule (the refusal, or the take-over of
  // BusyRequest::TakeOver), then the action's bits and key. False when the request was refused.
  // A module whose action runs a flow of its own (a modeless dialog) begins it with this alone.
  bool OpenAction(const ActionKind& kind, const std::string& key);
  // The step after a dialog's OK: transmission of what was written, with the machine reset
  // question where one is needed; ends the action when nothing is transmitted.
  void TransmitAfterEdit(const ActionKind& kind);

  // A transmission asked for while the action's dialog is still open (a part of the edit sent to
  // the machine at once). Its FEM or ERR is awaited as those of the step after OK are, but never
  // ends the action by itself: the action ends once its dialog has closed and every transmission
  // it asked for has ended. False when no action of that kind runs with its dialog open, or the
  // request failed (nothing is awaited of it then).
  bool TransmitDuringAction(const ActionKind& kind, const std::string& name);

  // The OK of an action's dialog: writes `edited` under `name` when it differs from `current`,
  // sets the kind's written bit and keeps the datum for the transmission after the dialog. False
  // when no action of that kind runs (nothing written) or the write failed: the action has then
  // ended, and nothing is transmitted.
  bool WriteEdited(const ActionKind& kind, const std::string& name, const std::vector<uint16_t>& edited,
                   const std::vector<uint16_t>& current);
  // The same for an int datum (WriteDataInt).
  bool WriteEdited(const ActionKind& kind, const std::string& name, int32_t edited, int32_t current);
  // An int datum that the OK writes whatever the document held: written, and kept for the
  // transmission after the dialog.
  bool WriteEdited(const ActionKind& kind, const std::string& name, int32_t edited);

  // Whether an action of any kind runs.
  bool AnyActionRuns() const;
  // An action of `kind` runs and its end has not been sent.
  bool ActionGoesOn(const ActionKind& kind) const { return ActionRuns(kind) && !actionEnded_; }
  // The module's data are there: the setting is loaded, or the verb that loads or closes it is
  // running (a re-entrant RUN or CLS waits for that verb, so nothing frees them meanwhile).
  bool SettingOpen() const { return (flags & (SES_LOADED | SES_BUSY)) != 0; }

  // Destroys the session's modeless windows (its reports) before the session goes.
  virtual void DestroyWindows();

  // ---- Host access, one method per code and record form (host_access.cpp). ----
  // "Boxed" methods show the host error box on failure (-1 for a missing or malformed answer)
  // and return false with their output left as it was; "silent" ones only return false.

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
  bool GetActionId(const std::string& name, int32_t& id);     // silent
  int32_t GetFunctionId(const std::string& name);             // silent, 0 on failure
  bool GetFunctionId(const std::string& name, int32_t& id);   // silent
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
  // With onlyIfUsable nothing is sent (false) unless the lenient access of the datum is 1.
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
  bool ReadWordTable(const std::string& name, std::vector<uint16_t>& words,
                     TableSizeRule rule = TableSizeRule::Exact);
  bool ReadIntTable(const std::string& name, std::vector<int32_t>& words);
  // The answer as it came: the caller owns `rec.data` and frees it (fw::FreeRecord).
  bool ReadRawData(const std::string& name, ValueRec& rec);
  bool WriteDataInt(const std::string& name, int32_t value);
  // Sends a copy whose word 0 is the byte size sent (2 x the word count); `words` is not changed.
  bool WriteWordTable(const std::string& name, const std::vector<uint16_t>& words);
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
  // RequestData when neither watch flag of the datum is set; ReleaseData when both are. A flag
  // that cannot be read counts as set.
  void RequestIfUnwatched(const std::string& name);
  void ReleaseIfWatched(const std::string& name);
  // RequestLevelData (the live values of a measurement) by the same rule as RequestIfUnwatched.
  void RequestLevelsIfUnwatched(const std::string& name);
  bool ReadErrorCode(const std::string& name, int32_t& code);
  bool ReadErrorText(const std::string& name, std::u16string& text);

  // Silent, with actionKey. The flow of the running action sends no second end after it.
  void EndAction();
  void EndAction(const std::string& key);
  void ShowHostError(int32_t result);

  // ---- Messages (setting_session.cpp). ----
  // The text of a box: machine name (read again), a line break, the message; the message alone
  // with BoxHead::None (boxes about the values an open dialog edits).
  std::u16string BoxText(const std::u16string& message, BoxHead head = BoxHead::MachineName);
  // Shows a box with that text; returns the answer.
  int ShowBox(const std::u16string& message, plat::ui::Icon icon, plat::ui::Buttons buttons = plat::ui::Buttons::Ok,
              BoxHead head = BoxHead::MachineName);
  // The same with a string resource.
  int ShowMessage(int32_t id, plat::ui::Icon icon, plat::ui::Buttons buttons = plat::ui::Buttons::Ok,
                  BoxHead head = BoxHead::MachineName);
  // The label of `datum` and a line break, to head a message about it; empty when the label
  // cannot be read (its host error box shown) and, without a host call, for an empty name.
  std::u16string LabelLine(const std::string& datum);
  // A box whose message is headed by the label line of `datum`.
  int ShowLabelledMessage(const std::string& datum, int32_t id, plat::ui::Icon icon);
  // A window title: the string, `separator` (a blank by default) and the machine name.
  std::u16string TitleWithMachine(int32_t titleId, const std::u16string& separator = u" ") const;
  // A window title headed by a datum's label: the label of `datum`, or string `fallbackId` when it
  // cannot be read (after its host error box; nothing for a fallbackId of 0), then `separator` and
  // the machine name.
  std::u16string LabelTitle(const std::string& datum, int32_t fallbackId, const std::u16string& separator = u" ");
  const MessageIds& Messages() const;

  // While one exists, failed host calls show no box (formatter exports).
  class QuietHostErrors {
   public:
    explicit QuietHostErrors(CSettingSession& s) : s_(s) { ++s_.quietDepth_; }
    ~QuietHostErrors() { --s_.quietDepth_; }
    QuietHostErrors(const QuietHostErrors&) = delete;
    QuietHostErrors& operator=(const QuietHostErrors&) = delete;

   private:
    CSettingSession& s_;
  };

  HostLink Host() const;

 protected:
  // ---- Hooks of the verb protocol: what is each plug-in's own. ----

  // RUN: the module's per-run fields go back to their start values.
  virtual void ResetRunState() {}
  // RUN: reads the descriptor named by the run key and the module's tables, setting checkState;
  // false fails the RUN (the host error boxes of failed reads have been shown).
  virtual bool LoadSetting(const std::string& runKey);
  // The module's check: fills the report, sets checkState, sends the error marks, switches.
  virtual void CheckSetting() {}
  // Whether the check result refuses a save (and marks a closed setting as failed).
  virtual bool InError() const;
  // CLS and SAV judge the setting first: whether it is in error now. By default InError() of the
  // last check; a module whose verdict needs a fresh check runs it here.
  virtual bool SettingInError() { return InError(); }
  // CLS: frees what the module frees when its setting is closed; deferred to the end of a
  // running action, whose dialog may still use it.
  virtual void ReleaseSetting() {}
  // Reports: built at RUN, destroyed at RUN, CLS and unload, shown by content at SAV.
  virtual void BuildReports();
  virtual void DestroyReports();
  virtual void ShowReportsByContent();
  // SAV after a failed RUN: the report, built when none exists, with the major error text.
  virtual void ShowFailedRunReport();
  // The item names behind the report's headings (item and sectioned shapes).
  virtual std::vector<std::string> ReportItemNames() const { return {}; }
  // The headings of the report's items when the module words them itself; while empty, the
  // headings are the labels of ReportItemNames.
  virtual std::vector<std::u16string> ReportHeadings() const { return {}; }

  // VAL: whether the datum is one of the module's, and reading it again.
  virtual bool WatchesDatum(const std::string& name) const;
  virtual bool ReloadDatum(const std::string& name);
  // The bit set before the module writes the datum itself, so that the notice of that write is
  // skipped; 0 for data the module never writes on its own.
  virtual uint32_t EchoBit(const std::string& /*name*/) const { return 0; }
  // VAL for one of the module's data, once the notice is known not to be the echo of the module's
  // own write, before its change count is read: a module that keeps a record of the notices
  // themselves (whatever the count) notes it here. By default nothing.
  virtual void NoticeArrived(const std::string& /*name*/) {}
  // VAL: whether the datum is read again although the host counts no change of it (a count of 0,
  // or one that cannot be read); by default not.
  virtual bool ReloadsUnchanged(const std::string& /*name*/) const { return false; }
  // VAL, once the changed datum was read again: whether the running edit holds back the check of
  // this change until its RST (RecheckAfterAction runs it then). By default none is held back
  // here, and CheckAfterChange decides; a module whose edit holds back only the data it edits
  // names them, and its CheckAfterChange checks the others at once.
  virtual bool CheckWaitsForEdit(const std::string& /*name*/) const { return false; }
  // VAL, once the changed datum was read again and nothing holds its check back: the check at
  // once, or at the end of an open edit (CheckOrDefer); a module whose data have checks of their
  // own does what this datum needs.
  virtual void CheckAfterChange(const std::string& /*name*/) { CheckOrDefer(); }
  // CON / DEC: the data the module requests from a connected machine.
  virtual std::vector<std::string> WatchedData() const;
  // CON for a loaded setting of a live handle: by default each of WatchedData() that the host
  // does not watch yet is requested.
  virtual void RequestMachineData();

  // An action request while an action runs: the box, then the end of the new request unless it
  // repeats the running action's own key.
  virtual void RefuseBusyRequest(const std::string& key);
  // DEB: resolves what the action edits; false ends the action (a box may have been shown).
  virtual bool ResolveActionTarget(const ActionKind& /*kind*/, const std::string& /*key*/) { return true; }
  // The datum an action on one item edits: the host's target of the key when the host names one
  // that exists, else the part of the key after its first "_" when that datum exists. Both are
  // probed without a box: a host that knows no target leaves the name in the key. False when
  // neither exists.
  bool FindActionDatum(const std::string& key, std::string& datum);
  // DEB, once the target is known (open) and RST (closed): the mark that defers the checks of
  // change notices while the edit is open. By default editOpen.
  virtual void SetEditMark(const ActionKind& kind, bool open);
  // DEB: the message id that refuses the edit in the current check state, or 0.
  virtual int32_t EditRefusal(const ActionKind& kind) const;
  // DEB: the datum whose label line heads the refusal box, after the machine name; none by
  // default. A label that cannot be read is left out with its line break.
  virtual std::string EditRefusalLabel(const ActionKind& /*kind*/) const { return {}; }
  // DEB: refuses the edit: shows the refusal's box and answers true. By default the box of
  // EditRefusal's message headed by EditRefusalLabel's label; a module may show its own.
  virtual bool RefuseEdit(const ActionKind& kind);
  // DEB: the action's dialog, built on a copy of what it edits; null when there is nothing to
  // edit (the action then ends as on Cancel).
  virtual std::unique_ptr<ActionDialog> MakeEditDialog(const ActionKind& /*kind*/) { return nullptr; }
  // DEB of a kind without dialog: its work, once nothing refused it; the action then ends.
  virtual void ActWithoutDialog(const ActionKind& /*kind*/) {}
  // Whether a dialog of an action of `kind` is open (a take-over waits for it to close). By
  // default the modal dialog of the running action.
  virtual bool DialogOpen(const ActionKind& /*kind*/) const { return dialog != nullptr; }
  // RST: ends every open dialog of the session with Cancel.
  virtual void EndOpenDialogs();
  // RST, while a change noticed during the action waits: the deferred check. By default
  // CheckSetting.
  virtual void RecheckAfterAction(const ActionKind& /*kind*/) { CheckSetting(); }
  // After OK: whether what the dialog wrote goes to the machine (`written`: the dialog wrote
  // something). By default a written edit of a live handle whose machine link is up.
  virtual bool TransmitsAfterEdit(const ActionKind& kind, bool written);
  // FEM of a datum the action awaited, before the action's end is considered: the module's own
  // step after that transmission (a machine reset it asked for while the dialog is open). Nothing
  // by default.
  virtual void TransmissionArrived(const ActionKind& /*kind*/, const std::string& /*datum*/) {}
  // ERR: the lines that head the transmission error box, each ended by a line break. By default
  // the datum's label line when the kind asks for it, else none.
  virtual std::u16string TransmissionErrorHeading(const ActionKind& kind, const std::string& datum);
  // After OK: the data to transmit, one FEM awaited for each. By default what WriteEdited wrote,
  // or the module table when the dialog wrote it itself.
  virtual std::vector<std::string> DataToTransmit(const ActionKind& kind) const;

  // The check at once, or, while an edit is open, at the RST of the action.
  void CheckOrDefer();

  // Writes a datum of the module's own and skips the change notice it causes.
  bool WriteDataIntEchoed(const std::string& name, int32_t value, uint32_t echoBit);
  bool WriteWordTableEchoed(const std::string& name, const std::vector<uint16_t>& words, uint32_t echoBit);

  // The shapes every access method is made of.
  bool BoxedRead(int32_t code, const std::string& name, AnswerForm form, HostAnswer& out);
  bool BoxedReadInt(int32_t code, const std::string& name, int32_t& out);
  bool BoxedReadText(int32_t code, const std::string& name, std::string& out);
  bool SilentReadInt(int32_t code, const std::string& name, int32_t& out);  // no box on failure
  bool BoxedQuery(int32_t code, const std::string& name, ValueRec input, AnswerForm form, HostAnswer& out);
  bool BoxedWrite(int32_t code, const std::string& name, ValueRec value);
  bool BoxedNotice(int32_t code, const std::string& name);
  bool Failed(int32_t result);  // shows the box for a failure; true when it was one

 private:
  const ActionKind& MainKind() const;
  bool ActionRuns(const ActionKind& kind) const { return (flags & kind.action) != 0; }
  // A begin request while an action runs: false when it is refused (and answered).
  bool TakesOver(const ActionKind& kind, const std::string& key);
  // The flow of the action of generation `generation` goes on: that action is still the running
  // one and its end has not been sent.
  bool FlowGoesOn(const ActionKind& kind, uint32_t generation) const;
  // The flow ends its action, unless a newer action replaced it or its end was sent.
  void EndFlow(uint32_t generation);
  void RunEditDialog(const ActionKind& kind, uint32_t generation);
  // Neither watch flag of the datum is set; a flag that cannot be read counts as set.
  bool Unwatched(const std::string& name);
  // Forgets what the running action wrote and awaits.
  void ClearTransmissions();
  // One more FEM awaited for `datum`.
  void Await(const std::string& datum);
  // The first transmission of `datum` whose FEM has not come; -1 when none is awaited.
  int32_t AwaitedPosition(const std::string& datum) const;
  // The dialog of the flow has closed: its end comes now, or with the last FEM awaited.
  void EndWhenArrived(uint32_t generation);
  // After a write of WriteEdited: the kind's written bit and the datum to transmit, or, when the
  // write failed, the end of the action. Answers `written`.
  bool RecordEditWrite(const ActionKind& kind, const std::string& name, bool written);

  int quietDepth_ = 0;
  // The running action: its generation (one more at each begin), whether its end was sent, the
  // data its dialog wrote, and those transmitted with the ones whose FEM has come.
  uint32_t actionGeneration_ = 0;
  bool actionEnded_ = false;
  std::vector<std::string> written_;
  // One entry per transmission awaited, in the order asked (a datum sent while the dialog was
  // open and again after OK has two), with the ones whose FEM has come.
  std::vector<std::string> transmitting_;
  ItemMask arrived_;
  // The action's dialog has closed: the last FEM awaited ends the action.
  bool dialogClosed_ = false;
  // CLS came while an action ran: ReleaseSetting waits for the end of the action.
  bool releaseDeferred_ = false;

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
  ActionDialog* dialog = nullptr;  // the open modal dialog of the action, owned by its flow
  std::unique_ptr<CZelReport> report;
  std::vector<uint16_t> table;           // the module table as read, word 0 = byte size
  std::string tableName;
  int32_t tableId = -1;
};

}  // namespace fw
