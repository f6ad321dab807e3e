#include "clc_frq.h"

#include <utility>

#include "knk_ids.h"
#include "knk_units.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/notify.h"

namespace tqzknk {

CClcFrq::CClcFrq(const void* parent, std::u16string title_, int32_t* result_)
    : Dialog(IDD_CALCULATOR, parent), result(result_), title(std::move(title_)) {}

bool CClcFrq::OnInitDialog() {
  Dialog::OnInitDialog();
  display.SubclassDlgItem(IDC_DIAMETER, *this);
  SetWindowText(title);
  Item(IDC_DIAMETER).SetText(DiameterText(diameter));
  for (const auto& [id, step] : {std::pair{IDC_DIAMETER_SPIN_100, 100u}, std::pair{IDC_DIAMETER_SPIN_10, 10u},
                                 std::pair{IDC_DIAMETER_SPIN_1, 1u}}) {
    On(id, plat::ui::UDN_DELTAPOS, [this, step = step](plat::ui::Notify& n) {
      if (n.delta != 0) OnDiameterSpin(step, n.delta < 0);
      return 0;
    });
  }
  return true;
}

void CClcFrq::OnDiameterSpin(uint32_t step, bool up) {
  if (const auto next = StepDiameter(diameter, step, up)) {
    diameter = *next;
    Item(IDC_DIAMETER).SetText(DiameterText(diameter));
  }
}

void CClcFrq::OnOK() {
  if (result) *result = int32_t(CentreFrequencyOfDiameter(diameter));
  EndDialog(plat::ui::IDOK);
}

void CClcFrq::PostNcDestroy() { display.UnsubclassWindow(); }

}  // namespace tqzknk
