// The edit action of the engine configuration on the framework's flow: what refuses it, what its
// OK writes and what is then transmitted.
#include "emg_ids.h"
#include "emg_session.h"
#include "fw/plugin_app.h"

namespace tqzemg {

int32_t CEmgSession::CanEdit() {
  if (!DataReceived()) return IDS_NOT_RECEIVED;
  if (flags & SES_TABLES_UPDATING) return IDS_TABLES_UPDATING;
  // The dialog works on tables of the checked sizes only; a check that could not read the data
  // may have left tables of any size.
  if (checkState == fw::CHECK_UNKNOWN_FORMAT || !HasWords(TableAt(kFlywheel), kFlywheelWords) ||
      !HasWords(TableAt(kCylinders), kCylinderWords))
    return IDS_FORMAT_UNKNOWN;
  // A configuration in error may be edited: that is how it is mended.
  return 0;
}

bool CEmgSession::RefuseEdit(const fw::ActionKind& /*kind*/) {
  const int32_t refusal = CanEdit();
  if (refusal == 0) return false;
  ShowMessage(refusal, plat::ui::Icon::Error);
  return true;
}

bool CEmgSession::WriteEditedTables(const std::array<Table, kTableCount>& copies) {
  const fw::ActionKind& kind = app->traits.action;
  if (!(flags & kind.action)) return false;
  unchangedMask = 0;
  for (std::size_t k = 0; k < kEditOrder.size(); ++k) {
    const TableIndex i = kEditOrder[k];
    if (copies[i] == TableAt(i)) {
      unchangedMask |= 1u << k;
      continue;
    }
    // A failed write has ended the action: the document's old table is never sent in place of
    // the edited one.
    if (!WriteEdited(kind, NameAt(i), copies[i], TableAt(i))) {
      editOpen = 0;
      return false;
    }
  }
  editOpen = 0;
  return true;
}

std::vector<std::string> CEmgSession::DataToTransmit(const fw::ActionKind& /*kind*/) const {
  std::vector<std::string> data;
  for (std::size_t k = 0; k < kEditOrder.size(); ++k)
    if (!(unchangedMask & (1u << k))) data.push_back(NameAt(kEditOrder[k]));
  return data;
}

}  // namespace tqzemg
