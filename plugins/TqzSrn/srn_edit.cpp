// The edit action of one sensor: which sensor the key names, what refuses its edit, and its
// dialog. The datum the dialog writes is the one transmitted after it.
#include "fw/action_dialog.h"
#include "fw/messages.h"
#include "srn_dialog.h"
#include "srn_ids.h"
#include "srn_session.h"

namespace tqzsrn {

bool CSrnSession::ResolveActionTarget(const fw::ActionKind& /*kind*/, const std::string& key) {
  actionSensor = fw::FindNameIndex(configNames, key);
  return actionSensor >= 0;  // no sensor of this plug-in: the action just ends
}

void CSrnSession::SetEditMark(const fw::ActionKind& /*kind*/, bool open) { pendingSensor = open ? actionSensor : -1; }

bool CSrnSession::RefuseEdit(const fw::ActionKind& /*kind*/) {
  const std::string name = fw::GetNameAt(configNames, actionSensor);
  if (name.empty()) return true;
  const std::size_t i = std::size_t(actionSensor);
  const bool checkable = IsCheckable(name);
  // A box of the probe may have let the host reload the setting: a sensor gone has nothing to edit.
  if (!HoldsSensor(i, name)) return true;
  int32_t refusal = 0;
  if (!checkable) {
    refusal = Messages().notReceived;
  } else if (checkStates[i] == fw::CHECK_UNKNOWN_FORMAT) {
    refusal = Messages().formatUnknown;
  }
  if (refusal == 0) return false;
  ShowLabelledMessage(name, refusal, plat::ui::Icon::Error);
  return true;
}

std::unique_ptr<fw::ActionDialog> CSrnSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  return fw::MakeModalActionDialog<CZelCalSrnDialog>(
      *this, LabelTitle(fw::GetNameAt(codeNames, actionSensor), IDS_CONFIG_TITLE), actionSensor);
}

}  // namespace tqzsrn
