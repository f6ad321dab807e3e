// The two edit actions: the scale inputs of one map and the vehicle speed source. The framework's
// flow (loaded, busy, refusal, dialog, transmission, end) runs them; here is what each edits.
#include "fw/action_dialog.h"
#include "fw/wheel_command_word.h"
#include "map_scale_dialog.h"
#include "speed_ids.h"
#include "speed_session.h"
#include "speed_source_dialog.h"

namespace speedctl {

bool CSpeedSession::ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) {
  if (kind.id != kMapScaleAction.id) return true;
  if (!design.mapByKey) return true;
  // The key is one character, then the name of the map.
  const std::string map = key.empty() ? std::string() : key.substr(1);
  mapIndex = -1;
  for (std::size_t i = 0; i < design.maps.size(); ++i) {
    if (!MapName(i).empty() && MapName(i) == map) {
      mapIndex = int32_t(i);
      return true;
    }
  }
  return false;
}

int32_t CSpeedSession::EditRefusal(const fw::ActionKind& /*kind*/) const {
  if (checkState == fw::CHECK_NOT_RECEIVED) return IDS_NOT_RECEIVED;
  // The dialogs edit fixed words: a table of another size is refused in every state (one of the
  // right size in an unknown format is repaired by them).
  if (!TableSized()) return IDS_FORMAT_UNKNOWN;
  return 0;
}

// The editing gate is EditRefusal's; past it each action opens its dialog.
std::unique_ptr<fw::ActionDialog> CSpeedSession::MakeEditDialog(const fw::ActionKind& kind) {
  return kind.id == kSpeedSourceAction.id ? OpenSpeedEditor() : OpenMapEditor();
}

std::unique_ptr<fw::ActionDialog> CSpeedSession::OpenMapEditor() {
  const std::size_t map = design.mapByKey ? std::size_t(mapIndex) : 0;
  return fw::MakeModalActionDialog<CZelCalMapDialog>(*this, TitleWithMachine(IDS_DIALOG_TITLE), design.maps[map]);
}

std::unique_ptr<fw::ActionDialog> CSpeedSession::OpenSpeedEditor() {
  return fw::MakeModalActionDialog<CSpeedSourceDialog>(*this, TitleWithMachine(IDS_DIALOG_TITLE),
                                                       (wheelWord & fw::kWheelNonDrivingSource) != 0,
                                                       (wheelWord & fw::kWheelDrivingSource) != 0);
}

void CSpeedSession::ApplyEditedTable(const std::vector<uint16_t>& edited) {
  // Both actions run on the same bits. A failed write has ended the action; the edit stays open
  // until the host's RST. The session's table stays as it is: the change notice of the write
  // brings the new one.
  if (WriteEdited(kMapScaleAction, configTableName, edited, configTable)) editOpen = 0;
}

}  // namespace speedctl
