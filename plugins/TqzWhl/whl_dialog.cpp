#include "whl_dialog.h"

#include <initializer_list>

#include "fw/messages.h"
#include "plat/ui/controls.h"
#include "whl_action.h"
#include "whl_ids.h"
#include "whl_mask.h"
#include "whl_session.h"

namespace tqzwhl {
namespace {

// The radio of each source, both groups.
struct SourceRadio {
  int32_t id;
  int32_t source;
};
constexpr SourceRadio kSourceRadios[] = {
    {IDC_DRIVING_FRONT, kDrivingFront},
    {IDC_DRIVING_REAR, kDrivingRear},
    {IDC_DRIVING_FRONT_REAR, kDrivingFrontRear},
    {IDC_DRIVING_VEHICLE_SPEED, kDrivingVehicleSpeed},
    {IDC_DRIVING_ENGINE_GEAR, kDrivingEngineGear},
    {IDC_NON_DRIVING_FRONT, kNonDrivingFront},
    {IDC_NON_DRIVING_REAR, kNonDrivingRear},
    {IDC_NON_DRIVING_VEHICLE_SPEED, kNonDrivingVehicleSpeed},
    {IDC_NON_DRIVING_CALCULATED, kNonDrivingCalculated},
};

}  // namespace

CZelCalWhlDialog::CZelCalWhlDialog(const void* parent, CWhlSession& owner, std::u16string title_, int32_t mask,
                                   int32_t front, int32_t rear, int32_t vehicleSpeed)
    : ScrollableDialog(IDD_WHEELS, parent), session(&owner), title(std::move(title_)),
      workingMask(owner.checkState == fw::CHECK_OK ? mask : 0), frontMeasured(front), rearMeasured(rear),
      vehicleSpeedMeasured(vehicleSpeed) {
  OnClicked(IDC_DRIVING_NONE, [this] { Choose(ChooseNone(workingMask, true)); });
  OnClicked(IDC_NON_DRIVING_NONE, [this] { Choose(ChooseNone(workingMask, false)); });
  for (const SourceRadio& r : kSourceRadios) {
    const int32_t source = r.source;
    OnClicked(r.id, [this, source] { Choose(ChooseSource(workingMask, source)); });
  }
}

bool CZelCalWhlDialog::OnInitDialog() {
  ScrollableDialog::OnInitDialog();
  SetWindowText(title);
  Item(IDC_NOTE).SetText(fw::LoadResString(IDS_NOTE));
  // A source whose measurement is not configured stays out of reach while the dialog is open.
  auto disable = [this](std::initializer_list<int32_t> ids) {
    for (int32_t id : ids) Item(id).Enable(false);
  };
  if (!frontMeasured) disable({IDC_DRIVING_FRONT, IDC_DRIVING_FRONT_REAR, IDC_NON_DRIVING_FRONT});
  if (!rearMeasured) disable({IDC_DRIVING_REAR, IDC_DRIVING_FRONT_REAR, IDC_NON_DRIVING_REAR});
  if (!vehicleSpeedMeasured) disable({IDC_DRIVING_VEHICLE_SPEED, IDC_NON_DRIVING_VEHICLE_SPEED});
  UpdateRadios();
  return true;
}

void CZelCalWhlDialog::Choose(int32_t mask) {
  workingMask = mask;
  UpdateRadios();
}

void CZelCalWhlDialog::UpdateRadios() {
  workingMask = WithoutOrphanCalculation(workingMask);
  Item(IDC_NON_DRIVING_CALCULATED).Enable(HasDriving(workingMask));
  plat::ui::Button(Item(IDC_DRIVING_NONE)).SetCheck(HasDriving(workingMask) ? 0 : 1);
  plat::ui::Button(Item(IDC_NON_DRIVING_NONE)).SetCheck(HasNonDriving(workingMask) ? 0 : 1);
  for (const SourceRadio& r : kSourceRadios) plat::ui::Button(Item(r.id)).SetCheck((workingMask & r.source) ? 1 : 0);
}

void CZelCalWhlDialog::OnOK() {
  EndDialog(plat::ui::IDOK);
  CWhlSession& s = *session;
  // A write that failed has ended the action; the edit stays open until the host's RST.
  if (s.AnyActionRuns() && !s.WriteEdited(kWheelAction, s.maskName, workingMask, s.wheelMask)) return;
  // The session's mask stays as it is: the change notice of the write reads it and checks it.
  s.editOpen = 0;
}

}  // namespace tqzwhl
