#include "ffl_view_dialog.h"

#include "ffl_copy.h"
#include "ffl_ids.h"
#include "ffl_session.h"
#include "ffl_table.h"
#include "fw/host_api.h"
#include "fw/messages.h"
#include "plat/ui/controls.h"

namespace tqzffl {

CZelCliFflDialog::CZelCliFflDialog(const void* owner, CFflSession& session, std::u16string title,
                                   const std::vector<uint16_t>& table)
    : Dialog(IDD_VIEW, owner),
      session_(session),
      title_(std::move(title)),
      copy_(DialogTableCopy(session, table, CopyFor::View)) {
  OnClicked(IDC_VIEW_RESET_NOW, [this] {
    Item(IDC_VIEW_RESET_NOW).Enable(false);
    session_.ResetConsumptionNow();
  });
}

bool CZelCliFflDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  Item(IDC_VIEW_NOTE).SetText(fw::LoadResString(IDS_VIEW_NOTE));
  const bool active = copy_[kWordActivation] != 0;
  if (session_.index < fw::kFirstLiveHandle || !active) Item(IDC_VIEW_RESET_NOW).Enable(false);
  if (active) {
    plat::ui::Button(Item(IDC_CALCULATION_ON)).SetCheck(1);
    Item(IDC_CALCULATION_OFF).Enable(false);
    const bool external = copy_[kWordResetIdLow] != 0;
    plat::ui::Button(Item(external ? IDC_RESET_ON : IDC_RESET_OFF)).SetCheck(1);
    Item(external ? IDC_RESET_OFF : IDC_RESET_ON).Enable(false);
  } else {
    plat::ui::Button(Item(IDC_CALCULATION_OFF)).SetCheck(1);
    Item(IDC_CALCULATION_ON).Enable(false);
    Item(IDC_RESET_OFF).Enable(false);
    Item(IDC_RESET_ON).Enable(false);
  }
  return true;
}

void CZelCliFflDialog::OnOK() {
  session_.WriteIfChanged(session_.tableName, copy_, session_.table);
  Dialog::OnOK();
}

void CZelCliFflDialog::EnableResetNow() { Item(IDC_VIEW_RESET_NOW).Enable(true); }

}  // namespace tqzffl
