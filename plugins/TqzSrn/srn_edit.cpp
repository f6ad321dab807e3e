// The edit action of one sensor: which sensor the key names, what refuses its edit, its dialog and
// the datum transmitted after it.
#include "fw/label_line.h"
#include "fw/messages.h"
#include "fw/plugin_app.h"
#include "plat/text.h"
#include "srn_dialog.h"
#include "srn_ids.h"
#include "srn_session.h"

namespace tqzsrn {

bool CSrnSession::ResolveActionTarget(const fw::ActionKind& /*kind*/, const std::string& key) {
  actionSensor = pendingSensor = fw::FindNameIndex(configNames, key);
  if (actionSensor < 0) return false;  // no sensor of this plug-in: the action just ends
  const std::size_t i = std::size_t(actionSensor);
  const std::string name = configNames[i];
  const bool checkable = IsCheckable(name);
  // A box of the probe may have let the host reload the setting: a sensor gone has nothing to edit.
  if (!HoldsSensor(i, name)) return false;
  int32_t refusal = 0;
  if (!checkable) {
    refusal = Messages().notReceived;
  } else if (checkStates[i] == fw::CHECK_UNKNOWN_FORMAT) {
    refusal = Messages().formatUnknown;
  }
  if (refusal == 0) return true;
  fw::ShowDatumMessage(*this, name, refusal);
  return false;
}

std::unique_ptr<fw::ActionDialog> CSrnSession::MakeEditDialog(const fw::ActionKind& kind) {
  const std::string codeName = fw::GetNameAt(codeNames, actionSensor);
  std::string label;
  const std::u16string title =
      ReadLabelText(codeName, label) ? plat::text::Widen1252(label) : fw::LoadResString(IDS_CONFIG_TITLE);
  // An RST while the box of a failed read was up has ended the action: nothing is left to edit.
  if (!(flags & kind.action)) return nullptr;
  return std::make_unique<CZelCalSrnDialog>(plat::App::MainWindow(), *this, title + u" " + machineName,
                                            actionSensor);
}

std::vector<std::string> CSrnSession::DataToTransmit(const fw::ActionKind& /*kind*/) const {
  const std::string name = fw::GetNameAt(configNames, actionSensor);
  if (name.empty()) return {};
  return {name};
}

}  // namespace tqzsrn
