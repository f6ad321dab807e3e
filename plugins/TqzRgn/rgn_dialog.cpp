#include "rgn_dialog.h"

#include "fw/messages.h"
#include "plat/ui/controls.h"
#include "rgn_ids.h"
#include "rgn_session.h"

namespace tqzrgn {

CZelCalRgnDialog::CZelCalRgnDialog(const void* owner, CRgnSession& session, std::u16string title,
                                   int32_t permission)
    : Dialog(IDD_PERMISSION, owner), session_(session), title_(std::move(title)), initial_(permission) {}

bool CZelCalRgnDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  Item(IDC_NOTE).SetText(fw::LoadResString(IDS_NOTE));
  plat::ui::Button(Item(IDC_ALLOWED)).SetCheck(initial_ != 0 ? 1 : 0);
  return true;
}

void CZelCalRgnDialog::OnOK() {
  const int32_t allowed = plat::ui::Button(Item(IDC_ALLOWED)).GetCheck() == 1 ? 1 : 0;
  Dialog::OnOK();
  session_.WriteIfChanged(session_.permissionName, allowed, session_.permission);
}

}  // namespace tqzrgn
