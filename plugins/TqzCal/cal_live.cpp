// What reaches the running calibration: its begin, its live values, timer ticks and the loss of
// the machine connection; and the framework's action flow as each calibration runs it.
#include "cal_ids.h"
#include "cal_session.h"

namespace tqzcal {

void CCalSession::BeginCalibrationOf(const Calibration& c, const std::string& key) {
  switch (c.id) {
    case CalId::RAC:
      BeginTickOverTuning(key);
      return;
    case CalId::PED:
    case CalId::PE0:
    case CalId::PE1:
    case CalId::PAP:
    case CalId::EGR:
    case CalId::VG0:
    case CalId::VG1:
    case CalId::VG2:
      BeginPotCalibration(c, key);
      return;
    case CalId::PMH:
    case CalId::PHA:
    case CalId::PHE:
      BeginReferenceTuning(*ReferenceTuningOf(c.id), key);
      return;
  }
}

void CCalSession::LiveValueNotice(const Calibration& c, const std::string& datum) {
  if (!Running(c)) return;
  int32_t value = 0;
  if (!ReadDataInt(datum, value)) return;
  // Looked up after the read: its box may have let the host end the dialog.
  if (CCalDialog* d = DialogOf(c.id)) d->ShowLiveValue(value);
}

void CCalSession::DispatchTimerTick(const std::string& key) {
  for (const CalId id : kTickOrder) {
    const Calibration& c = CalibrationOf(id);
    if (!Running(c) || key != actionKey) continue;
    if (CCalDialog* d = DialogOf(id)) d->TimerStep();
  }
}

void CCalSession::AbortOnDisconnection(const std::string& key) {
  for (const CalId id : kDisconnectionOrder) {
    // An action whose end was sent already has nothing more to abort.
    if (!ActionGoesOn(CalibrationOf(id).kind) || key != actionKey) continue;
    // Its dialog and bits stay until the host's RST for it; its live procedure stops at once and
    // gives the actuator back once the action has ended.
    if (CCalDialog* d = DialogOf(id)) d->StopRun();
    ShowMessage(IDS_CONNECTION_LOST, plat::ui::Icon::Error);
    EndAction();
    if (CCalDialog* d = DialogOf(id)) d->ReleaseActuator();
    return;
  }
}

bool CCalSession::ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) {
  const Calibration& c = CalibrationOf(kind);
  if (c.id == CalId::RAC) return ReadTickOverData();
  // A potentiometer calibration needs the machine, and calibrates the item whose table the key
  // names.
  if (c.potentiometer) return CheckMachineLink() && FindPotItem(key);
  return true;
}

void CCalSession::SetEditMark(const fw::ActionKind& kind, bool open) {
  // Only a potentiometer calibration's dialog works on an item table.
  if (CalibrationOf(kind).potentiometer) CSettingSession::SetEditMark(kind, open);
}

int32_t CCalSession::EditRefusal(const fw::ActionKind& kind) const {
  // The calibrations judge their data themselves; only an item table the machine has not sent
  // refuses a potentiometer calibration.
  if (!CalibrationOf(kind).potentiometer) return 0;
  const bool inList = itemIndex >= 0 && std::size_t(itemIndex) < itemStatus.size();
  return inList && itemStatus[std::size_t(itemIndex)] == fw::CHECK_NOT_RECEIVED ? IDS_NOT_RECEIVED : 0;
}

std::string CCalSession::EditRefusalLabel(const fw::ActionKind& kind) const {
  const std::string* name = CalibrationOf(kind).potentiometer ? ItemTableName() : nullptr;
  return name ? *name : std::string();
}

std::unique_ptr<fw::ActionDialog> CCalSession::MakeEditDialog(const fw::ActionKind& kind) {
  const Calibration& c = CalibrationOf(kind);
  if (c.id == CalId::RAC) return MakeTickOverDialog();
  if (c.potentiometer) return MakePotDialog(c);
  return nullptr;
}

bool CCalSession::TransmitsAfterEdit(const fw::ActionKind& kind, bool written) {
  // The item table goes to the machine after every OK, changed or not: the machine link was
  // checked when the calibration began.
  if (CalibrationOf(kind).potentiometer) return true;
  return CSettingSession::TransmitsAfterEdit(kind, written);
}

std::vector<std::string> CCalSession::DataToTransmit(const fw::ActionKind& kind) const {
  if (!CalibrationOf(kind).potentiometer) return CSettingSession::DataToTransmit(kind);
  const std::string* name = ItemTableName();
  if (!name) return {};
  return {*name};
}

void CCalSession::RecheckAfterAction(const fw::ActionKind& kind) {
  // A change of an item table waited for the calibration's end; the sensor and command tables
  // are checked as their notices come.
  if (CalibrationOf(kind).potentiometer) {
    CheckItems();
  } else {
    CSettingSession::RecheckAfterAction(kind);
  }
}

void CCalSession::EndOpenDialogs() {
  // A procedure that the RST cuts short gives its actuator back.
  for (const Calibration& c : kCalibrations)
    if (CCalDialog* d = c.potentiometer ? DialogOf(c.id) : nullptr) d->CutShort();
  DismissReferenceDialogs(true);
  CSettingSession::EndOpenDialogs();
}

void CCalSession::DestroyWindows() {
  DismissReferenceDialogs(false);
  CSettingSession::DestroyWindows();
}

bool CCalSession::DialogOpen(const fw::ActionKind& kind) const { return DialogOf(CalibrationOf(kind).id) != nullptr; }

}  // namespace tqzcal
