// The edit actions of the session: DEB and CTO find what they edit and pass the received-state
// gate, NOR clamps a pilot map at once; the dialog's OK writes the changed configurations, and
// the framework transmits each written one and ends the action once the host has confirmed them
// all.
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

void CCmdSession::BeginEdit(const std::string& key) { BeginActionOf(kEditAction, key); }
void CCmdSession::BeginRevCounterEdit(const std::string& key) { BeginActionOf(kRevCounterAction, key); }
void CCmdSession::NormalizePilotMap(const std::string& key) { BeginActionOf(kNormalizeAction, key); }

fw::ItemMask CCmdSession::EditSelection(std::initializer_list<int32_t> outputs) const {
  fw::ItemMask selection(configNames.size());
  for (int32_t i : outputs) {
    if (i >= 0) selection.Set(std::size_t(i));
  }
  return selection;
}

bool CCmdSession::ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) {
  if (kind.id == kRevCounterAction.id) {
    // The configuration is named by the key, behind its first '_'.
    const std::size_t cut = key.find('_');
    const std::string datum = cut == std::string::npos ? std::string() : key.substr(cut + 1);
    const int32_t i = cut != std::string::npos && DataExists(datum) ? FindConfigIndex(datum) : -1;
    if (i < 0) {
      ShowMessage(IDS_NO_REV_COUNTER_OUTPUT, Icon::Error);
      return false;
    }
    editTarget = i;
    return true;
  }
  std::string target;
  if (!ReadActionTarget(key, target)) return false;
  if (kind.id == kNormalizeAction.id) {
    editTarget = FindPilotMapIndex(target);
    return editTarget != -1;
  }
  // A name that matches nothing is no error: the action just ends.
  const EditTarget found = ResolveEditTarget(target);
  if (found.dialog == EditDialog::None) return false;
  editDialog_ = found.dialog;
  editTarget = found.target;
  return true;
}

bool CCmdSession::RefuseEdit(const fw::ActionKind& kind) {
  if (kind.id == kNormalizeAction.id) {
    const int32_t state = GetCommandState(editTarget);
    if (state == fw::CHECK_OK) return false;
    const int32_t refusal = state == fw::CHECK_NOT_RECEIVED ? IDS_EDIT_NOT_RECEIVED
                            : state == fw::CHECK_ERRORS     ? IDS_CORRECT_BEFORE_MAP
                                                            : IDS_EDIT_FORMAT_UNKNOWN;
    ShowLabelledMessage(fw::GetNameAt(configNames, editTarget), refusal, Icon::Error);
    return true;
  }
  // Every output must have been received in a known format; outputs in error can be edited.
  for (std::size_t i = 0; i < configNames.size(); ++i) {
    const int32_t state = GetCommandState(int64_t(i));
    const int32_t refusal = state == fw::CHECK_UNKNOWN_FORMAT ? IDS_EDIT_FORMAT_UNKNOWN
                            : state == fw::CHECK_NOT_RECEIVED ? IDS_EDIT_NOT_RECEIVED
                                                              : 0;
    if (refusal == 0) continue;
    ShowLabelledMessage(fw::GetNameAt(configNames, int64_t(i)), refusal, Icon::Error);
    return true;
  }
  return false;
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

std::unique_ptr<fw::ActionDialog> CCmdSession::MakeEditDialog(const fw::ActionKind& kind) {
  const std::size_t outputs = configs.size();
  if (kind.id == kRevCounterAction.id)
    return fw::MakeModalActionDialog<CZelCalCtoDialog>(*this, TitleWithMachine(IDS_REV_COUNTER_TITLE), editTarget, outputs);
  switch (editDialog_) {
    case EditDialog::Settings:
      return fw::MakeModalActionDialog<CZelCalAffDialog>(*this, OutputTitle(editTarget), editTarget, outputs);
    case EditDialog::PilotMap:
      return fw::MakeModalActionDialog<CZelCalMapDialog>(*this, OutputTitle(editTarget), editTarget, outputs);
    case EditDialog::SecondMap:
      // The dialog edits the second map's words; editTarget keeps the plain index.
      return fw::MakeModalActionDialog<CZelCalMapDialog>(*this, OutputTitle(editTarget), editTarget | int32_t(kSecondMapBit),
                                          outputs);
    case EditDialog::PidMap: {
      const int32_t titleId =
          (editTarget & int32_t(kSecondMapBit)) ? IDS_PID_INTEGRAL_TITLE : IDS_PID_DERIVATIVE_TITLE;
      return fw::MakeModalActionDialog<CZelCalMotDialog>(*this, TitleWithMachine(titleId), editTarget, outputs);
    }
    case EditDialog::None:
      break;
  }
  return nullptr;
}

void CCmdSession::WriteEditedConfigs(const std::vector<CommandConfig>& copies, const fw::ItemMask& selection) {
  if (!(flags & kEditAction.action)) return;
  std::size_t next = 0;
  for (std::size_t i = 0; i < configNames.size() && next < copies.size(); ++i) {
    if (!selection.Test(i)) continue;
    const CommandConfig& copy = copies[next++];
    // The session's configs change only with the host's change notice of each write.
    const CommandConfig current = i < configs.size() ? configs[i] : CommandConfig{};
    // A failed write ends the action, once: the copies after it are not written.
    if (!WriteEdited(kEditAction, configNames[i], copy, current)) return;
  }
  editOpen = 0;
}

}  // namespace tqzcmd
