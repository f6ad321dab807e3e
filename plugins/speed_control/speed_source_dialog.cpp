#include "speed_source_dialog.h"

#include <algorithm>
#include <utility>

#include "fw/messages.h"
#include "plat/ui/controls.h"
#include "speed_ids.h"
#include "speed_session.h"

namespace speedctl {
namespace {

constexpr uint16_t kDriving = 0x1;
constexpr uint16_t kNonDriving = 0x2;

}  // namespace

CSpeedSourceDialog::CSpeedSourceDialog(const void* parent, CSpeedSession& session, std::u16string title,
                                       bool nonDrivingAvailable, bool drivingAvailable)
    : Dialog(IDD_SPEED_SOURCE, parent),
      session_(session),
      title_(std::move(title)),
      table_(session.configTable),
      sourceWord_(session.design.speedSourceWord),
      nonDrivingAvailable_(nonDrivingAvailable),
      drivingAvailable_(drivingAvailable) {
  // The session opens the dialog only on a table of the design's size.
  table_.resize(std::max(table_.size(), session.design.tableWords));
  const std::vector<uint16_t>& signature = session.design.signature;
  std::copy(signature.begin(), signature.end(), table_.begin() + 1);
  // A source the last check did not accept is not offered again.
  if (!session.configValid) Source() = 0;
  OnClicked(IDC_SPEED_NONE, [this] { Choose(0); });
  OnClicked(IDC_SPEED_NON_DRIVING, [this] { Choose(kNonDriving); });
  OnClicked(IDC_SPEED_DRIVING, [this] { Choose(kDriving); });
}

bool CSpeedSourceDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  Item(IDC_SPEED_NOTE).SetText(fw::LoadResString(IDS_SPEED_NOTE));
  if (!nonDrivingAvailable_) Item(IDC_SPEED_NON_DRIVING).Enable(false);
  if (!drivingAvailable_) Item(IDC_SPEED_DRIVING).Enable(false);
  ShowSpeedSource();
  return true;
}

void CSpeedSourceDialog::Choose(uint16_t source) {
  Source() = uint16_t((Source() & ~(kDriving | kNonDriving)) | source);
  ShowSpeedSource();
}

void CSpeedSourceDialog::ShowSpeedSource() {
  const uint16_t s = Source();
  plat::ui::Button(Item(IDC_SPEED_NONE)).SetCheck((s & (kDriving | kNonDriving)) == 0 ? 1 : 0);
  plat::ui::Button(Item(IDC_SPEED_NON_DRIVING)).SetCheck((s & kNonDriving) ? 1 : 0);
  plat::ui::Button(Item(IDC_SPEED_DRIVING)).SetCheck((s & kDriving) ? 1 : 0);
}

void CSpeedSourceDialog::OnOK() {
  Dialog::OnOK();
  session_.ApplyEditedTable(table_);
}

}  // namespace speedctl
