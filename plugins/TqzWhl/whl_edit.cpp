// DEB: the mask edited in the driving wheels dialog, on what the last check found measured. The
// framework's flow refuses a setting not received, runs the dialog and transmits what OK wrote.
#include "fw/action_dialog.h"
#include "whl_dialog.h"
#include "whl_ids.h"
#include "whl_session.h"

namespace tqzwhl {

std::unique_ptr<fw::ActionDialog> CWhlSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  return fw::MakeModalActionDialog<CZelCalWhlDialog>(*this, TitleWithMachine(IDS_DIALOG_TITLE, u" - "), wheelMask,
                                                     frontMeasured, rearMeasured, vehicleSpeedMeasured);
}

}  // namespace tqzwhl
