#include "rsw_dialog.h"

#include <algorithm>

#include "fw/messages.h"
#include "plat/text.h"
#include "plat/ui/help.h"
#include "plat/ui/notify.h"
#include "rsw_ids.h"
#include "rsw_session.h"
#include "rsw_table.h"

namespace tqzrsw {
namespace {

int32_t HelpOf(int32_t id) {
  if (id >= IDC_ON_GROUP && id <= IDC_ON_TEXT) return IDS_HELP_ON;
  if (id >= IDC_OFF_GROUP && id <= IDC_OFF_TEXT) return IDS_HELP_OFF;
  return 0;
}

}  // namespace

CZelCalRswDialog::CZelCalRswDialog(const void* owner, CRswSession& session, std::u16string title,
                                   const std::vector<uint16_t>& table)
    : Dialog(IDD_SWITCH, owner),
      session_(session),
      title_(std::move(title)),
      copy_(table),
      limits_{Limit{kWordOnLimit, IDC_ON_SPIN, fw::LimitEditor(IDC_ON_VALUE, IDC_ON_TRACK)},
              Limit{kWordOffLimit, IDC_OFF_SPIN, fw::LimitEditor(IDC_OFF_VALUE, IDC_OFF_TRACK)}} {
  session_.MeasurementRange(min_, max_);
  // The dialog reads only the words of a known table; any other starts from the range's ends.
  if (session_.checkState == fw::CHECK_UNKNOWN_FORMAT || copy_.size() != kRswTableWords) copy_ = kDefaultRswTable;
  if (session_.checkState <= fw::CHECK_ERRORS)
    for (const Limit& l : limits_) copy_[l.word] = uint16_t(std::clamp<int32_t>(copy_[l.word], min_, max_));
  for (Limit& l : limits_) {
    On(l.editor.TrackId(), plat::ui::NM_CUSTOMDRAW, [this, &l](plat::ui::Notify&) {
      copy_[l.word] = uint16_t(l.editor.TrackPos(*this));
      l.editor.ShowText(*this, session_, session_.measurementName, copy_[l.word]);
      return 0;
    });
    On(l.spinId, plat::ui::UDN_DELTAPOS, [this, &l](plat::ui::Notify& n) {
      int32_t value = copy_[l.word];
      if (fw::StepLimit(value, n.delta, 1, min_, max_)) {
        copy_[l.word] = uint16_t(value);
        l.editor.Move(*this, session_, session_.measurementName, value);
      }
      return 0;
    });
  }
}

bool CZelCalRswDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  Item(IDC_NOTE).SetText(fw::LoadResString(IDS_NOTE));
  std::string label;
  if (!session_.ReadLabelText(session_.measurementName, label)) label.clear();
  const std::u16string wide = plat::text::Widen1252(label);
  Item(IDC_ON_GROUP).SetText(fw::FormatResString(IDS_ON_CAPTION, wide));
  Item(IDC_OFF_GROUP).SetText(fw::FormatResString(IDS_OFF_CAPTION, wide));
  for (Limit& l : limits_) {
    l.editor.Attach(*this);
    l.editor.Show(*this, session_, session_.measurementName, min_, max_, copy_[l.word]);
  }
  return true;
}

void CZelCalRswDialog::OnOK() {
  session_.WriteIfChanged(session_.tableName, copy_, session_.table);
  Dialog::OnOK();
}

bool CZelCalRswDialog::OnHelp(const plat::ui::HelpInfo& info) {
  const int32_t text = HelpOf(info.ctrlId);
  if (text == 0) return false;
  plat::ui::HelpPopup(GetWnd(), fw::LoadResString(text), info.mousePos);
  return true;
}

}  // namespace tqzrsw
