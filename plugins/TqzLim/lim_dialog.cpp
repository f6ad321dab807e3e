#include "lim_dialog.h"

#include <cstddef>

#include "fw/messages.h"
#include "lim_ids.h"
#include "lim_session.h"
#include "lim_table.h"
#include "plat/ui/controls.h"
#include "plat/ui/help.h"

namespace tqzlim {
namespace {

// Each edit and the table word it shows, in the order of the dialog's values.
struct ValueEdit {
  int32_t id;
  std::size_t word;
};
constexpr ValueEdit kValueEdits[] = {
    {IDC_RACE_LIMIT, kWordRaceLimit},     {IDC_LAUNCH_LIMIT, kWordLaunchLimit}, {IDC_MINIMUM_TIME, kWordMinimumTime},
    {IDC_RPM_DECAY, kWordRpmDecay},       {IDC_REINIT_LIMIT, kWordReinitLimit}, {IDC_REINIT_WAIT, kWordReinitWait},
    {IDC_RPM_BAND, kWordRpmBand},
};

// The edits that only the launch limiter uses.
constexpr int32_t kLaunchEdits[] = {IDC_LAUNCH_LIMIT, IDC_MINIMUM_TIME, IDC_RPM_DECAY, IDC_REINIT_LIMIT,
                                    IDC_REINIT_WAIT};

// Every value is a table word.
constexpr int32_t kHighestValue = 0xFFFF;

int32_t HelpOf(int32_t id) {
  if (id == IDC_PERMISSION_GROUP || id == IDC_LAUNCH_ENABLED) return IDS_HELP_PERMISSION;
  if (id >= IDC_RPM_GROUP && id <= IDC_LAUNCH_LIMIT_LABEL) return IDS_HELP_LIMITS;
  if (id >= IDC_LEAVE_GROUP && id <= IDC_RPM_DECAY) return IDS_HELP_LEAVE;
  if (id >= IDC_ENTER_BACK_GROUP && id <= IDC_REINIT_WAIT) return IDS_HELP_ENTER_BACK;
  if (id == IDC_RPM_BAND || id == IDC_RPM_BAND_LABEL || id == IDC_BAND_GROUP) return IDS_HELP_BAND;
  return 0;
}

}  // namespace

CZelCalLimDialog::CZelCalLimDialog(const void* owner, CLimSession& session, std::u16string title,
                                   const std::vector<uint16_t>& table)
    : Dialog(IDD_LIMITER, owner), session_(session), title_(std::move(title)), copy_(table) {
  copy_[kWordLaunchPermission] &= 1;
  permission_ = copy_[kWordLaunchPermission];
  for (std::size_t i = 0; i < std::size(kValueEdits); ++i) values_[i] = copy_[kValueEdits[i].word];
  OnClicked(IDC_LAUNCH_ENABLED, [this] {
    permission_ = plat::ui::Button(Item(IDC_LAUNCH_ENABLED)).GetCheck() == 1 ? 1 : 0;
    EnableLaunchEdits();
  });
}

bool CZelCalLimDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  Item(IDC_NOTE).SetText(fw::LoadResString(IDS_NOTE));
  plat::ui::Button(Item(IDC_LAUNCH_ENABLED)).SetCheck(permission_ != 0 ? 1 : 0);
  EnableLaunchEdits();
  GotoControl(IDC_LAUNCH_ENABLED);
  return false;  // the focus is set
}

void CZelCalLimDialog::EnableLaunchEdits() {
  for (int32_t id : kLaunchEdits) Item(id).Enable(permission_ != 0);
}

void CZelCalLimDialog::DoDataExchange(plat::ui::DX& dx) {
  for (std::size_t i = 0; i < std::size(kValueEdits); ++i) {
    dx.Int(kValueEdits[i].id, values_[i]);
    dx.RangeInt(0, kHighestValue);
  }
}

void CZelCalLimDialog::OnOK() {
  // An edit that fails its exchange keeps the dialog open, and nothing is written.
  if (!UpdateData(true)) return;
  EndDialog(plat::ui::IDOK);
  copy_[kWordLaunchPermission] = permission_ != 0 ? 1 : 0;
  for (std::size_t i = 0; i < std::size(kValueEdits); ++i) copy_[kValueEdits[i].word] = uint16_t(values_[i]);
  session_.WriteIfChanged(session_.tableName, copy_, session_.table);
}

bool CZelCalLimDialog::OnHelp(const plat::ui::HelpInfo& info) {
  const int32_t text = HelpOf(info.ctrlId);
  if (text == 0) return false;
  plat::ui::HelpPopup(GetWnd(), fw::LoadResString(text), info.mousePos);
  return true;
}

}  // namespace tqzlim
