// The common flow of every setting verb. The plug-in's own work comes in through the hooks of
// CSettingSession; everything here is the same in every plug-in.
#include <utility>

#include "fw/messages.h"
#include "fw/name_list.h"
#include "fw/plugin_app.h"
#include "fw/report.h"
#include "fw/setting_session.h"

namespace fw {
namespace {

using plat::ui::Buttons;
using plat::ui::Icon;

// Each datum once, in its first place: one request and one FEM awaited per datum.
std::vector<std::string> Distinct(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const auto& n : names)
    if (!n.empty() && FindNameIndex(out, n) < 0) out.push_back(n);
  return out;
}

}  // namespace

const ActionKind& CSettingSession::MainKind() const { return app->traits.action; }

// ---- Hooks with a common default ----

bool CSettingSession::LoadSetting(const std::string& /*runKey*/) { return true; }

bool CSettingSession::InError() const {
  return checkState == CHECK_UNKNOWN_FORMAT || checkState == CHECK_ERRORS;
}

void CSettingSession::BuildReports() {
  std::vector<std::u16string> headings = ReportHeadings();
  if (!headings.empty()) {
    report = CreateSessionReport(*this, app->traits.report, ItemHeadings{std::move(headings)});
    return;
  }
  report = CreateSessionReport(*this, app->traits.report, ReportItemNames());
}

void CSettingSession::DestroyReports() {
  if (!report) return;
  report->DestroyWindow();
  report.reset();
}

void CSettingSession::ShowReportsByContent() {
  if (report) report->ShowByContent();
}

void CSettingSession::ShowFailedRunReport() {
  if (report) {
    report->ShowByContent();
    return;
  }
  const ReportLayout& layout = app->traits.report;
  const std::u16string text = LoadResString(Messages().majorError);
  if (layout.shape == ReportShape::Item) {
    // An item report shows nothing outside its items: the text goes to a single one.
    std::vector<std::string> names = ReportItemNames();
    names.resize(1);
    report = CreateSessionReport(*this, layout, names);
    if (report) report->SetText(0, text);
    return;
  }
  // Plain: its one text; sectioned: the general text.
  report = CreateSessionReport(*this, layout);
  if (report) report->SetText(text);
}

void CSettingSession::DestroyWindows() { DestroyReports(); }

bool CSettingSession::WatchesDatum(const std::string& name) const {
  return !tableName.empty() && name == tableName;
}

bool CSettingSession::ReloadDatum(const std::string& name) {
  if (name != tableName) return true;
  return ReadWordTable(tableName, table);
}

std::vector<std::string> CSettingSession::WatchedData() const {
  if (tableName.empty()) return {};
  return {tableName};
}

void CSettingSession::RefuseBusyRequest(const std::string& key) {
  // Ending the running action's own key would end that action.
  const bool ownKey = key == actionKey;
  ShowMessage(Messages().anotherAction, Icon::Error);
  if (!ownKey) EndAction(key);
}

int32_t CSettingSession::EditRefusal(const ActionKind& /*kind*/) const {
  if (checkState == CHECK_NOT_RECEIVED) return Messages().notReceived;
  if (checkState == CHECK_UNKNOWN_FORMAT) return Messages().formatUnknown;
  return 0;
}

bool CSettingSession::RefuseEdit(const ActionKind& kind) {
  const int32_t refusal = EditRefusal(kind);
  if (refusal == 0) return false;
  ShowLabelledMessage(EditRefusalLabel(kind), refusal, Icon::Error);
  return true;
}

void CSettingSession::SetEditMark(const ActionKind& /*kind*/, bool open) { editOpen = open ? 1 : 0; }

bool CSettingSession::TransmitsAfterEdit(const ActionKind& /*kind*/, bool written) {
  return written && MachineLive();
}

std::u16string CSettingSession::TransmissionErrorHeading(const ActionKind& kind, const std::string& datum) {
  return kind.labelInErrorBox ? LabelLine(datum) : std::u16string();
}

std::vector<std::string> CSettingSession::DataToTransmit(const ActionKind& /*kind*/) const {
  if (!written_.empty()) return written_;
  if (tableName.empty()) return {};
  return {tableName};
}

void CSettingSession::RequestMachineData() {
  for (const auto& datum : WatchedData()) RequestIfUnwatched(datum);
}

void CSettingSession::CheckOrDefer() {
  if (editOpen) {
    flags |= MainKind().recheckPending;
  } else {
    CheckSetting();
  }
}

bool CSettingSession::AnyActionRuns() const { return (flags & app->traits.RunningBits()) != 0; }

void CSettingSession::EndOpenDialogs() {
  if (dialog) dialog->EndDialog(plat::ui::IDCANCEL);
}

void CSettingSession::TimerTick(const std::string& /*key*/) {}

// ---- RUN, CLS, SAV ----

void CSettingSession::Run(const std::string& key) {
  if (flags & (SES_LOADED | SES_BUSY)) return;
  const PluginTraits& traits = app->traits;
  // An action that a CLS left running keeps its bits and its edit mark: only RST ends it.
  const uint32_t kept = AnyActionRuns() ? flags & traits.ActionStateBits() : 0;
  flags = SES_BUSY | kept;
  runKey = key;
  releaseDeferred_ = false;  // the setting is open again: nothing waits to be freed
  DestroyReports();
  ResetRunState();
  ReadMachineName();
  checkState = CHECK_NOT_RECEIVED;
  if (LoadSetting(key)) {
    flags = SES_LOADED | kept;
    BuildReports();
    CheckSetting();
    return;
  }
  flags = SES_RUN_FAILED | SES_BUSY | kept;
  ShowMessage(Messages().majorError, Icon::Error);
  EndAction(key);
  flags &= ~SES_BUSY;
}

void CSettingSession::Close(const std::string& key) {
  if (key != runKey || !(flags & SES_LOADED)) return;
  flags = (flags & ~SES_LOADED) | SES_BUSY;
  if (!(flags & SES_RUN_FAILED) && SettingInError()) flags |= SES_RUN_FAILED;
  DestroyReports();
  // The open dialog of a running action may still use what the module would free.
  if (AnyActionRuns()) {
    releaseDeferred_ = true;
  } else {
    ReleaseSetting();
  }
  flags &= ~SES_BUSY;
}

void CSettingSession::Save(const std::string& key) {
  if (key != runKey) return;
  if (flags & SES_LOADED) {
    const bool inError = SettingInError();
    ShowReportsByContent();
    if (inError) VetoSave();
    return;
  }
  if (flags & SES_RUN_FAILED) {
    ShowFailedRunReport();
    VetoSave();
  }
}

// ---- Change notices ----

void CSettingSession::ChangeNotice(const std::string& datum) {
  if (!(flags & SES_LOADED) || !WatchesDatum(datum)) return;
  const uint32_t echo = EchoBit(datum);
  if (echo && (flags & echo)) {
    flags &= ~echo;  // the notice of the module's own write
    return;
  }
  NoticeArrived(datum);
  int32_t count = 0;
  const bool changed = ReadChangeCount(datum, count) && count != 0;
  if (!changed && !ReloadsUnchanged(datum)) return;
  // A box of the reads may have let the host close the setting.
  if (!(flags & SES_LOADED) || !ReloadDatum(datum) || !(flags & SES_LOADED)) return;
  if (CheckWaitsForEdit(datum)) {
    flags |= MainKind().recheckPending;
    return;
  }
  CheckAfterChange(datum);
}

// ---- Edit actions ----

void CSettingSession::BeginAction(const std::string& key) { BeginActionOf(MainKind(), key); }
void CSettingSession::AbortAction(const std::string& key) { AbortActionOf(MainKind(), key); }
void CSettingSession::TransmissionDone(const std::string& datum) { TransmissionDoneOf(MainKind(), datum); }
void CSettingSession::TransmissionError(const std::string& datum) { TransmissionErrorOf(MainKind(), datum); }

bool CSettingSession::FlowGoesOn(const ActionKind& kind, uint32_t generation) const {
  return generation == actionGeneration_ && ActionGoesOn(kind);
}

void CSettingSession::EndFlow(uint32_t generation) {
  // A newer action has its own key and its own end; an RST that came meanwhile still gets the
  // end this request owes the host.
  if (generation == actionGeneration_ && !actionEnded_) EndAction();
}

void CSettingSession::ClearTransmissions() {
  written_.clear();
  transmitting_.clear();
  arrived_ = ItemMask();
  dialogClosed_ = false;
}

void CSettingSession::Await(const std::string& datum) {
  if (transmitting_.empty()) arrived_ = ItemMask();  // nothing left of an earlier wait
  transmitting_.push_back(datum);
  arrived_.Resize(transmitting_.size());
}

int32_t CSettingSession::AwaitedPosition(const std::string& datum) const {
  for (std::size_t i = 0; i < transmitting_.size(); ++i)
    if (transmitting_[i] == datum && !arrived_.Test(i)) return int32_t(i);
  return -1;
}

void CSettingSession::EndWhenArrived(uint32_t generation) {
  dialogClosed_ = true;
  if (!arrived_.All()) return;
  transmitting_.clear();
  arrived_ = ItemMask();
  EndFlow(generation);
}

bool CSettingSession::TakesOver(const ActionKind& kind, const std::string& key) {
  if (app->traits.busyRequest == BusyRequest::Refuse || DialogOpen(kind)) {
    RefuseBusyRequest(key);
    return false;
  }
  ShowMessage(Messages().anotherAction, Icon::Error);
  // Read again after the box: the host may have ended the action or opened its dialog meanwhile.
  // Two dialogs on one action would leave the first one with nobody to end it.
  if ((flags & SES_LOADED) && ActionRuns(kind) && !DialogOpen(kind)) return true;
  if (key != actionKey) EndAction(key);
  return false;
}

bool CSettingSession::OpenAction(const ActionKind& kind, const std::string& key) {
  if (AnyActionRuns() && !TakesOver(kind, key)) return false;
  // A fresh action, or the running one started again under the new key: what the old one wrote
  // is not this one's, unless its kind keeps the written bit until the next RUN.
  const uint32_t forgotten = kind.resetNeeded | (kind.writtenKeptUntilRun ? 0 : kind.tableWritten);
  flags = (flags | kind.action) & ~forgotten;
  actionKey = key;
  ++actionGeneration_;
  actionEnded_ = false;
  ClearTransmissions();
  return true;
}

void CSettingSession::BeginActionOf(const ActionKind& kind, const std::string& key) {
  if (kind.needsSetting && !(flags & SES_LOADED)) {
    ShowMessage(Messages().majorError, Icon::Error);
    EndAction(key);
    return;
  }
  if (!OpenAction(kind, key)) return;
  const uint32_t generation = actionGeneration_;
  if (!ResolveActionTarget(kind, key) || !FlowGoesOn(kind, generation)) {
    EndFlow(generation);
    return;
  }
  SetEditMark(kind, true);
  if (RefuseEdit(kind) || !FlowGoesOn(kind, generation)) {
    EndFlow(generation);
    return;
  }
  if (!kind.hasDialog) {
    ActWithoutDialog(kind);
    EndFlow(generation);
    return;
  }
  RunEditDialog(kind, generation);
}

void CSettingSession::RunEditDialog(const ActionKind& kind, uint32_t generation) {
  std::unique_ptr<ActionDialog> own = MakeEditDialog(kind);
  // Building the dialog may have read the host, and a box of that read let an RST in.
  if (!own || !FlowGoesOn(kind, generation)) {
    EndFlow(generation);
    return;
  }
  // An RST during the dialog may let a new action open its own dialog inside this one's run:
  // the member names the innermost one, and this one's again once that returns.
  ActionDialog* outer = std::exchange(dialog, own.get());
  const int result = own->DoModal();
  dialog = outer;
  own.reset();
  // An RST while the dialog was up has ended it with Cancel and cleared the action; the end of
  // action that answers this request is sent either way.
  if (!FlowGoesOn(kind, generation)) {
    EndFlow(generation);
    return;
  }
  if (result != plat::ui::IDOK) {
    EndWhenArrived(generation);
    return;
  }
  TransmitAfterEdit(kind);
}

bool CSettingSession::TransmitDuringAction(const ActionKind& kind, const std::string& name) {
  if (!ActionGoesOn(kind) || dialogClosed_ || name.empty()) return false;
  const uint32_t generation = actionGeneration_;
  // Awaited before the request: the host may answer it at once.
  Await(name);
  const std::size_t entry = transmitting_.size() - 1;
  if (TransmitData(name)) return true;
  // Nothing comes for a request that failed.
  if (generation == actionGeneration_ && entry < transmitting_.size()) arrived_.Set(entry);
  return false;
}

bool CSettingSession::WriteEdited(const ActionKind& kind, const std::string& name,
                                  const std::vector<uint16_t>& edited, const std::vector<uint16_t>& current) {
  if (!ActionRuns(kind)) return false;
  if (edited == current) return true;
  return RecordEditWrite(kind, name, WriteWordTable(name, edited));
}

bool CSettingSession::WriteEdited(const ActionKind& kind, const std::string& name, int32_t edited,
                                  int32_t current) {
  if (!ActionRuns(kind)) return false;
  if (edited == current) return true;
  return WriteEdited(kind, name, edited);
}

bool CSettingSession::WriteEdited(const ActionKind& kind, const std::string& name, int32_t edited) {
  if (!ActionRuns(kind)) return false;
  return RecordEditWrite(kind, name, WriteDataInt(name, edited));
}

bool CSettingSession::RecordEditWrite(const ActionKind& kind, const std::string& name, bool written) {
  if (!written) {
    // Nothing is transmitted after a failed write; the action ends here, once.
    EndAction();
    return false;
  }
  flags |= kind.tableWritten;
  written_.push_back(name);
  return true;
}

void CSettingSession::TransmitAfterEdit(const ActionKind& kind) {
  const uint32_t generation = actionGeneration_;
  const bool written = kind.tableWritten ? (flags & kind.tableWritten) != 0 : !written_.empty();
  const bool live = TransmitsAfterEdit(kind, written);
  if (!FlowGoesOn(kind, generation)) {
    EndFlow(generation);
    return;
  }
  if (!live) {
    EndWhenArrived(generation);
    return;
  }
  if (flags & kind.resetNeeded) {
    int32_t rpm = 0;
    if (!ReadEngineRpm(rpm) || rpm != 0) {
      // Never reset a machine whose engine runs, or may run: the person switches it off.
      flags &= ~kind.resetNeeded;
      ShowMessage(Messages().switchOff, Icon::Information);
    } else if (ShowMessage(Messages().resetQuestion, Icon::Question, Buttons::YesNo) != plat::ui::IDYES) {
      flags &= ~kind.resetNeeded;
    }
    if (!FlowGoesOn(kind, generation)) {  // an RST came while the box was up
      EndFlow(generation);
      return;
    }
  }
  const std::vector<std::string> data = Distinct(DataToTransmit(kind));
  if (data.empty()) {
    EndWhenArrived(generation);
    return;
  }
  // Known before the first request: the host may answer it at once.
  dialogClosed_ = true;
  for (const auto& datum : data) Await(datum);
  for (const auto& datum : data) {
    if (!TransmitData(datum)) {
      if (generation == actionGeneration_) transmitting_.clear();
      EndFlow(generation);
      return;
    }
    // Answered, and perhaps ended, inside the request.
    if (!FlowGoesOn(kind, generation) || transmitting_.empty()) return;
  }
}

void CSettingSession::TransmissionDoneOf(const ActionKind& kind, const std::string& datum) {
  const int32_t position = AwaitedPosition(datum);
  if (!ActionGoesOn(kind) || position < 0) return;
  arrived_.Set(std::size_t(position));
  const uint32_t generation = actionGeneration_;
  TransmissionArrived(kind, datum);
  // A box of the module's step may have let the host end the action.
  if (!FlowGoesOn(kind, generation)) return;
  // A transmission asked for by the open dialog never ends the action on its own.
  if (!dialogClosed_ || !arrived_.All()) return;
  transmitting_.clear();
  if ((flags & kind.resetNeeded) && !ResetMachine()) ShowMessage(Messages().resetFailed, Icon::Error);
  EndFlow(generation);
}

void CSettingSession::TransmissionErrorOf(const ActionKind& kind, const std::string& datum) {
  const bool ownTable = kind.errorOfAnyTransmission && !tableName.empty() && datum == tableName;
  const bool counted = kind.errorOfAnyDatum || ownTable || AwaitedPosition(datum) >= 0;
  if (!ActionGoesOn(kind) || !counted) return;
  const uint32_t generation = actionGeneration_;
  int32_t code = 0;
  if (!ReadErrorCode(datum, code)) {
    if (generation == actionGeneration_) transmitting_.clear();
    EndFlow(generation);
    return;
  }
  if (code == 0) return;  // not an error: the transmission goes on
  // Nothing more is awaited of this action, also while its box is up.
  transmitting_.clear();
  std::u16string message = TransmissionErrorHeading(kind, datum);
  message += LoadResString(Messages().transmissionErrorFirst);
  std::u16string text;
  if (ReadErrorText(datum, text)) {
    message += u'\n';
    message += text;
  }
  message += u'\n';
  message += LoadResString(Messages().transmissionErrorLast);
  ShowBox(message, Icon::Error);
  EndFlow(generation);
}

void CSettingSession::AbortActionOf(const ActionKind& kind, const std::string& key) {
  if (!ActionRuns(kind) || key != actionKey) return;
  EndOpenDialogs();
  // A change noticed during this check runs it once more.
  while (flags & kind.recheckPending) {
    flags &= ~kind.recheckPending;
    if (flags & SES_LOADED) RecheckAfterAction(kind);
  }
  flags &= ~kind.rstClears;
  SetEditMark(kind, false);
  ClearTransmissions();
  if (releaseDeferred_ && !AnyActionRuns()) {
    releaseDeferred_ = false;
    ReleaseSetting();
  }
}

// ---- Machine connection ----

void CSettingSession::Connected(const std::string& /*key*/) {
  if (!(flags & SES_LOADED) || index < kFirstLiveHandle) return;
  RequestMachineData();
}

void CSettingSession::Disconnected(const std::string& /*key*/) {
  if (index < kFirstLiveHandle) return;
  for (const auto& datum : WatchedData()) ReleaseIfWatched(datum);
}

}  // namespace fw
