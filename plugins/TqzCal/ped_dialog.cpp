#include "ped_dialog.h"

#include "cal_ids.h"
#include "fw/messages.h"
#include "plat/ui/msgbox.h"

namespace tqzcal {

CZelCalPedDialog::CZelCalPedDialog(const void* parent, CCalSession& session_, std::u16string title_,
                                   int32_t itemIndex_)
    : CPotDialog(IDD_PEDAL, parent, session_, CalId::PED, std::move(title_), itemIndex_,
                 {IDC_PED_LIVE, IDC_PED_RELEASED, IDC_PED_PUSHED}) {}

bool CZelCalPedDialog::OnInitDialog() {
  CPotDialog::OnInitDialog();
  // The template's texts are those of a throttle; this dialog records a pedal.
  Item(IDC_PED_LIVE_LABEL).SetText(fw::LoadResString(IDS_PED_LIVE_LABEL));
  Item(IDC_PED_RELEASED_LABEL).SetText(fw::LoadResString(IDS_PED_RELEASED_LABEL));
  Item(IDC_PED_PUSHED_LABEL).SetText(fw::LoadResString(IDS_PED_PUSHED_LABEL));
  Item(IDC_PED_HELP).SetText(fw::LoadResString(IDS_PED_HELP));
  OnClicked(IDC_RECORD_MINI, [this] { OnRecordMini(); });
  OnClicked(IDC_RECORD_MAXI, [this] { OnRecordMaxi(); });
  GotoControl(IDC_RECORD_MINI);
  return false;
}

void CZelCalPedDialog::OnRecordMini() {
  // Nothing to record before the machine has sent a value.
  if (liveValue == -1) return;
  minTension = liveValue;
  ShowValue(IDC_PED_RELEASED, minTension);
  GotoControl(IDC_RECORD_MAXI);
}

void CZelCalPedDialog::OnRecordMaxi() {
  if (liveValue == -1) return;
  maxTension = liveValue;
  ShowValue(IDC_PED_PUSHED, maxTension);
  GotoControl(plat::ui::IDOK);
}

void CZelCalPedDialog::OnOK() {
  int64_t span = 0;
  // The pedal's ends are taken as recorded, without margin.
  if (SpanAccepted(span)) StoreEnds(0);
}

}  // namespace tqzcal
