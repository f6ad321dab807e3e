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

// Transmissions of one action are awaited in a 32-bit mask.
constexpr std::size_t kMaxTransmitted = 32;

uint32_t AllArrived(std::size_t count) {
  return count >= kMaxTransmitted ? 0xFFFFFFFFu : (1u << count) - 1;
}

}  // namespace

const ActionKind& CSettingSession::MainKind() const { return app->traits.action; }

// ---- Hooks with a common default ----

bool CSettingSession::LoadSetting(const std::string& /*runKey*/) { return true; }

bool CSettingSession::InError() const {
  return checkState == CHECK_UNKNOWN_FORMAT || checkState == CHECK_ERRORS;
}

void CSettingSession::BuildReports() {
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

void CSettingSession::EndOpenDialogs() {
  if (dialog) dialog->EndDialog(plat::ui::IDCANCEL);
}

void CSettingSession::TimerTick(const std::string& /*key*/) {}

// ---- RUN, CLS, SAV ----

void CSettingSession::Run(const std::string& key) {
  if (flags & (SES_LOADED | SES_BUSY)) return;
  const uint32_t busyMask = app->traits.busyMask;
  const uint32_t stateBits = app->traits.actionStateBits ? app->traits.actionStateBits : MainKind().rstClears;
  // An action that a CLS left running keeps its bits and its edit mark: only RST ends it.
  const uint32_t kept = (flags & busyMask) ? flags & (busyMask | stateBits) : 0;
  flags = SES_BUSY | kept;
  runKey = key;
  releaseDeferred = false;  // the setting is open again: nothing waits to be freed
  DestroyReports();
  ResetRunState();
  if (!std::exchange(machineNameFresh, false)) ReadMachineName();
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
  if (InError()) flags |= SES_RUN_FAILED;
  DestroyReports();
  // The open dialog of a running action may still use what the module would free.
  if (flags & app->traits.busyMask) {
    releaseDeferred = true;
  } else {
    ReleaseSetting();
  }
  flags &= ~SES_BUSY;
}

void CSettingSession::Save(const std::string& key) {
  if (key != runKey) return;
  if (flags & SES_LOADED) {
    ShowReportsByContent();
    if (InError()) VetoSave();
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
  int32_t count = 0;
  if (!ReadChangeCount(datum, count) || count == 0) return;
  if (!ReloadDatum(datum) && !app->traits.checkUnreadChange) return;
  if (!(flags & SES_LOADED)) return;  // closed while a box of the read was up
  if (editOpen) {
    flags |= MainKind().recheckPending;
  } else {
    CheckSetting();
  }
}

// ---- Edit actions ----

void CSettingSession::BeginAction(const std::string& key) { BeginActionOf(MainKind(), key); }
void CSettingSession::AbortAction(const std::string& key) { AbortActionOf(MainKind(), key); }
void CSettingSession::TransmissionDone(const std::string& datum) { TransmissionDoneOf(MainKind(), datum); }
void CSettingSession::TransmissionError(const std::string& datum) { TransmissionErrorOf(MainKind(), datum); }

bool CSettingSession::AcceptActionOf(const ActionKind& kind, const std::string& key) {
  if (!(flags & SES_LOADED)) {
    ShowMessage(Messages().majorError, Icon::Error);
    EndAction(key);
    return false;
  }
  if (flags & app->traits.busyMask) {
    RefuseBusyRequest(key);
    return false;
  }
  flags |= kind.action;
  actionKey = key;
  return true;
}

void CSettingSession::BeginActionOf(const ActionKind& kind, const std::string& key) {
  if (!AcceptActionOf(kind, key)) return;
  editOpen = 1;
  transmitting.clear();
  transmitArrived = 0;
  if (!ResolveActionTarget(kind, key)) {
    EndAction();
    return;
  }
  if (int32_t refusal = EditRefusal(kind)) {
    ShowMessage(refusal, Icon::Error);
    EndAction();
    return;
  }
  dialog = MakeEditDialog(kind);
  if (!dialog) {
    EndAction();
    return;
  }
  const int result = dialog->DoModal();
  dialog.reset();
  // An RST while the dialog was up has ended it with Cancel and cleared the action; the end of
  // action that answers this request is sent either way.
  if (result != plat::ui::IDOK || !ActionRuns(kind)) {
    EndAction();
    return;
  }
  TransmitAfterEdit(kind);
}

void CSettingSession::TransmitAfterEdit(const ActionKind& kind) {
  int32_t link = -1;
  if (!(flags & kind.tableWritten) || index < kFirstLiveHandle || !ReadMachineLink(link) || link == -1) {
    EndAction();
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
    if (!ActionRuns(kind)) {  // an RST came while the box was up
      EndAction();
      return;
    }
  }
  std::vector<std::string> data = DataToTransmit(kind);
  if (data.size() > kMaxTransmitted) data.resize(kMaxTransmitted);
  if (data.empty()) {
    EndAction();
    return;
  }
  // Known before the first request: the host may answer it at once.
  transmitting = data;
  transmitArrived = 0;
  for (const auto& datum : data) {
    if (!TransmitData(datum)) {
      transmitting.clear();
      EndAction();
      return;
    }
    if (!ActionRuns(kind) || transmitting.empty()) return;  // already answered and ended
  }
}

void CSettingSession::TransmissionDoneOf(const ActionKind& kind, const std::string& datum) {
  const int32_t position = FindNameIndex(transmitting, datum);
  if (!ActionRuns(kind) || position < 0) return;
  transmitArrived |= 1u << position;
  if (transmitArrived != AllArrived(transmitting.size())) return;
  transmitting.clear();
  if ((flags & kind.resetNeeded) && !ResetMachine()) ShowMessage(Messages().resetFailed, Icon::Error);
  EndAction();
}

void CSettingSession::TransmissionErrorOf(const ActionKind& kind, const std::string& datum) {
  if (!ActionRuns(kind) || FindNameIndex(transmitting, datum) < 0) return;
  int32_t code = 0;
  if (!ReadErrorCode(datum, code)) {
    transmitting.clear();
    EndAction();
    return;
  }
  if (code == 0) return;  // not an error: the transmission goes on
  std::u16string message = LoadResString(Messages().transmissionErrorFirst);
  std::u16string text;
  if (ReadErrorText(datum, text)) {
    message += u'\n';
    message += text;
  }
  message += u'\n';
  message += LoadResString(Messages().transmissionErrorLast);
  transmitting.clear();
  ShowBox(message, Icon::Error);
  EndAction();
}

void CSettingSession::AbortActionOf(const ActionKind& kind, const std::string& key) {
  if (!ActionRuns(kind) || key != actionKey) return;
  EndOpenDialogs();
  // A change noticed during this check runs it once more.
  while (flags & kind.recheckPending) {
    flags &= ~kind.recheckPending;
    if (flags & SES_LOADED) CheckSetting();
  }
  flags &= ~kind.rstClears;
  editOpen = 0;
  transmitting.clear();
  transmitArrived = 0;
  if (releaseDeferred && !(flags & app->traits.busyMask)) {
    releaseDeferred = false;
    ReleaseSetting();
  }
}

// ---- Machine connection ----

void CSettingSession::Connected(const std::string& /*key*/) {
  if (!(flags & SES_LOADED) || index < kFirstLiveHandle) return;
  for (const auto& datum : WatchedData()) RequestIfUnwatched(datum);
}

void CSettingSession::Disconnected(const std::string& /*key*/) {
  if (index < kFirstLiveHandle) return;
  for (const auto& datum : WatchedData()) ReleaseIfWatched(datum);
}

}  // namespace fw
