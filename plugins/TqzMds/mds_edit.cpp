// DEB: the activation table edited in the activation editor. Only a table not yet received is
// refused: one whose format is unknown opens on the default table, to put it right.
#include "fw/action_dialog.h"
#include "fw/messages.h"
#include "mds_dialog.h"
#include "mds_ids.h"
#include "mds_session.h"

namespace tqzmds {

int32_t CMdsSession::EditRefusal(const fw::ActionKind& /*kind*/) const {
  return checkState == fw::CHECK_NOT_RECEIVED ? Messages().notReceived : 0;
}

std::unique_ptr<fw::ActionDialog> CMdsSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  return fw::MakeModalActionDialog<CZelCalMdsDialog>(*this, TitleWithMachine(IDS_EDITOR_TITLE), table);
}

}  // namespace tqzmds
