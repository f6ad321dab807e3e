// The edit actions of the session: DEB and CTO find what they edit and pass the received-state
// gate, the dialog's OK writes the changed configurations, each written one is transmitted and
// the action ends once the host has confirmed them all.
#include <memory>

#include "cmd_ids.h"
#include "cmd_revcounter_dialog.h"
#include "cmd_scale_dialogs.h"
#include "cmd_settings_dialog.h"
#include "cmd_session.h"
#include "fw/messages.h"
#include "fw/plugin_app.h"
#include "plat/text.h"

namespace tqzcmd {
namespace {

using plat::ui::Icon;

}  // namespace

fw::ItemMask CCmdSession::EditSelection(std::initializer_list<int32_t> outputs) const {
  fw::ItemMask selection(configNames.size());
  for (int32_t i : outputs) {
    if (i >= 0) selection.Set(std::size_t(i));
  }
  return selection;
}

bool CCmdSession::StartAction(const std::string& key) {
  if (!(flags & fw::SES_LOADED)) {
    ShowMessage(Messages().majorError, Icon::Error);
    EndAction(key);
    return false;
  }
  if (flags & app->traits.busyMask) {
    RefuseBusyRequest(key);
    return false;
  }
  flags |= app->traits.action.action;
  actionKey = key;
  editEnded = false;
  return true;
}

void CCmdSession::RefuseOutput(std::size_t i, int32_t messageId) {
  std::u16string text;
  std::string label;
  if (ReadLabelText(fw::GetNameAt(configNames, int64_t(i)), label)) text = plat::text::Widen1252(label) + u"\n";
  text += fw::LoadResString(messageId);
  ShowBox(text, Icon::Error);
}

bool CCmdSession::PassesReceivedGate() {
  for (std::size_t i = 0; i < configNames.size(); ++i) {
    const int32_t state = i < commandStates.size() ? commandStates[i] : fw::CHECK_UNKNOWN_FORMAT;
    int32_t refusal = 0;
    if (state == fw::CHECK_UNKNOWN_FORMAT) refusal = IDS_EDIT_FORMAT_UNKNOWN;
    if (state == fw::CHECK_NOT_RECEIVED) refusal = IDS_EDIT_NOT_RECEIVED;
    if (refusal == 0) continue;
    RefuseOutput(i, refusal);
    EndAction();
    return false;
  }
  return true;
}

void CCmdSession::BeginEdit(const std::string& key) {
  if (!StartAction(key)) return;
  std::string target;
  if (!ReadActionTarget(key, target)) {
    EndAction();
    return;
  }
  const EditTarget found = ResolveEditTarget(target);
  if (found.dialog == EditDialog::None) {
    EndAction();
    return;
  }
  editTarget = found.target;
  editOpen = 1;
  if (!PassesReceivedGate()) return;
  switch (found.dialog) {
    case EditDialog::PilotMap:
      RunMapDialog(found.target);
      break;
    case EditDialog::SecondMap:
      RunMapDialog(found.target | int32_t(kSecondMapBit));
      break;
    case EditDialog::PidMap:
      RunPidMapDialog();
      break;
    case EditDialog::Settings:
      RunSettingsDialog();
      break;
    case EditDialog::None:
      break;
  }
}

CCmdSession::EditTarget CCmdSession::ResolveEditTarget(const std::string& name) const {
  if (int32_t i = FindTextIndex(name); i >= 0) return {EditDialog::Settings, i};
  if (int32_t i = FindPilotMapIndex(name); i >= 0) return {EditDialog::PilotMap, i};
  if (int32_t i = FindSecondMapIndex(name); i >= 0) return {EditDialog::SecondMap, i};
  if (mpcIndex != -1 && name == mpcName) return {EditDialog::SecondMap, mpcIndex};
  if (mpdIndex != -1 && name == mpdName) return {EditDialog::SecondMap, mpdIndex};
  struct LoopMap {
    const char* name;
    uint16_t number;
    EditDialog dialog;
    int32_t bits;
  };
  static constexpr LoopMap kLoopMaps[] = {
      {"MAP_ELMOT_CONS_0", 10250, EditDialog::PilotMap, 0},
      {"MAP_ELMOT_CONS_1", 10251, EditDialog::PilotMap, 0},
      {"MAP_ELMOT_DERI_0", 10250, EditDialog::PidMap, 0x0000000},
      {"MAP_ELMOT_INTC_0", 10250, EditDialog::PidMap, 0x0010000},
      {"MAP_ELMOT_DERI_1", 10251, EditDialog::PidMap, 0x1000000},
      {"MAP_ELMOT_INTC_1", 10251, EditDialog::PidMap, 0x1010000},
      {"MAP_ELTHR_DERI_0", 10248, EditDialog::PidMap, 0x2000000},
      {"MAP_ELTHR_INTC_0", 10248, EditDialog::PidMap, 0x2010000},
      {"MAP_ELPBN_DERI_0", 10249, EditDialog::PidMap, 0x3000000},
      {"MAP_ELPBN_INTC_0", 10249, EditDialog::PidMap, 0x3010000},
      {"MAP_VVLFT_DERI_0", 10266, EditDialog::PidMap, 0x4000000},
      {"MAP_VVLFT_INTC_0", 10266, EditDialog::PidMap, 0x4010000},
      {"MAP_VVLFT_DERI_1", 10268, EditDialog::PidMap, 0x5000000},
      {"MAP_VVLFT_INTC_1", 10268, EditDialog::PidMap, 0x5010000},
  };
  for (const LoopMap& m : kLoopMaps) {
    if (name != m.name) continue;
    for (std::size_t i = 0; i < configs.size() && i < commandStates.size(); ++i) {
      const int32_t state = commandStates[i];
      if ((state == fw::CHECK_ERRORS || state == fw::CHECK_OK) && NumberOf(configs[i]) == m.number)
        return {m.dialog, int32_t(i) + m.bits};
    }
    return {};
  }
  return {};
}

std::u16string CCmdSession::OutputTitle(int32_t i) {
  std::string label;
  const std::u16string text = ReadLabelText(fw::GetNameAt(configNames, i), label) ? plat::text::Widen1252(label)
                                                                                 : fw::LoadResString(IDS_OUTPUT_TITLE);
  return text + u" " + machineName;
}

int CCmdSession::RunSettingsDialog() {
  auto dialog = std::make_unique<CZelCalAffDialog>(plat::App::MainWindow(), *this, OutputTitle(editTarget),
                                                   editTarget, configs.size());
  return RunEditDialog(*dialog, settingsDialog);
}

int CCmdSession::RunMapDialog(int32_t target) {
  auto dialog = std::make_unique<CZelCalMapDialog>(plat::App::MainWindow(), *this, OutputTitle(target & 0xFFFF),
                                                   target, configs.size());
  return RunEditDialog(*dialog, mapDialog);
}

int CCmdSession::RunPidMapDialog() {
  const int32_t titleId = (editTarget & int32_t(kSecondMapBit)) ? IDS_PID_INTEGRAL_TITLE : IDS_PID_DERIVATIVE_TITLE;
  auto dialog = std::make_unique<CZelCalMotDialog>(plat::App::MainWindow(), *this, TitleWithMachine(titleId),
                                                   editTarget, configs.size());
  return RunEditDialog(*dialog, pidMapDialog);
}

int CCmdSession::RunEditDialog(plat::ui::Dialog& dialog, plat::ui::Dialog*& slot) {
  slot = &dialog;
  const int result = dialog.DoModal();
  slot = nullptr;
  if (result == plat::ui::IDCANCEL) {
    EndAction();
    return 0;
  }
  // An RST while the dialog was up, or a failed write of its OK, has ended the action already.
  if (!(flags & app->traits.action.action) || editEnded) return 0;
  return TransmitAfterEdit();
}

void CCmdSession::BeginRevCounterEdit(const std::string& key) {
  if (!StartAction(key)) return;
  const std::size_t cut = key.find('_');
  if (cut != std::string::npos) {
    const std::string datum = key.substr(cut + 1);
    const int32_t i = DataExists(datum) ? FindConfigIndex(datum) : -1;
    if (i >= 0) {
      editTarget = i;
      editOpen = 1;
      if (PassesReceivedGate()) RunRevCounterDialog();
      return;
    }
  }
  ShowMessage(IDS_NO_REV_COUNTER_OUTPUT, Icon::Error);
  EndAction();
}

int CCmdSession::RunRevCounterDialog() {
  const std::u16string title = TitleWithMachine(IDS_REV_COUNTER_TITLE);
  auto dialog = std::make_unique<CZelCalCtoDialog>(plat::App::MainWindow(), *this, title, editTarget, configs.size());
  return RunEditDialog(*dialog, revCounterDialog);
}

void CCmdSession::EndOpenDialogs() {
  for (plat::ui::Dialog* d : {settingsDialog, mapDialog, pidMapDialog, revCounterDialog}) {
    if (d) d->EndDialog(plat::ui::IDCANCEL);
  }
}

void CCmdSession::WriteEditedConfigs(const std::vector<CommandConfig>& copies, const fw::ItemMask& selection) {
  if (!(flags & app->traits.action.action)) return;
  const std::size_t n = configNames.size();
  sentMask = fw::ItemMask(n);
  std::size_t next = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!selection.Test(i) || next >= copies.size()) {
      sentMask.Set(i);
      continue;
    }
    const CommandConfig& copy = copies[next++];
    if (i < configs.size() && copy == configs[i]) {
      sentMask.Set(i);
      continue;
    }
    if (!WriteWordTable(configNames[i], copy)) {
      // The action ends here, once: nothing is transmitted after a failed write.
      editEnded = true;
      EndAction();
      return;
    }
  }
  editOpen = 0;
}

int CCmdSession::TransmitAfterEdit() {
  int32_t link = -1;
  if (sentMask.All() || index < fw::kFirstLiveHandle || !ReadMachineLink(link) || link == -1) {
    EndAction();
    return 1;
  }
  const std::size_t n = configNames.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (sentMask.Test(i)) continue;
    if (!TransmitData(configNames[i])) {
      EndAction();
      return 0;
    }
    // The host may have answered and ended the action inside the request.
    if (!(flags & app->traits.action.action)) return 1;
  }
  return 1;
}

void CCmdSession::TransmissionEnded(const std::string& datum) {
  if (!(flags & app->traits.action.action)) return;
  const fw::ItemMask before = sentMask;
  sentMask |= fw::NameBits(configNames, datum);
  if (sentMask.All() && before != sentMask) EndAction();
}

void CCmdSession::TransmissionError(const std::string& datum) {
  if (!(flags & app->traits.action.action) || FindConfigIndex(datum) < 0) return;
  int32_t code = 0;
  if (!ReadErrorCode(datum, code)) {
    EndAction();
    return;
  }
  if (code == 0) return;  // not an error: the transmission goes on
  std::u16string message = fw::LoadResString(Messages().transmissionErrorFirst);
  std::u16string text;
  if (ReadErrorText(datum, text)) message += u'\n' + text;
  message += u'\n' + fw::LoadResString(Messages().transmissionErrorLast);
  ShowBox(message, Icon::Error);
  EndAction();
}

}  // namespace tqzcmd
