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
    default:
      // The other calibrations have no begin verb yet.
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
    if (!Running(CalibrationOf(id)) || key != actionKey) continue;
    // Its dialog and bits stay until the host's RST for it.
    ShowMessage(IDS_CONNECTION_LOST, plat::ui::Icon::Error);
    EndAction();
    return;
  }
}

bool CCalSession::ResolveActionTarget(const fw::ActionKind& kind, const std::string& /*key*/) {
  if (CalibrationOf(kind).id == CalId::RAC) return ReadTickOverData();
  return true;
}

void CCalSession::SetEditMark(const fw::ActionKind& kind, bool open) {
  // Only a potentiometer calibration's dialog works on an item table.
  if (CalibrationOf(kind).potentiometer) CSettingSession::SetEditMark(kind, open);
}

int32_t CCalSession::EditRefusal(const fw::ActionKind& /*kind*/) const {
  // The calibrations judge their data themselves; no check state refuses them.
  return 0;
}

std::unique_ptr<fw::ActionDialog> CCalSession::MakeEditDialog(const fw::ActionKind& kind) {
  if (CalibrationOf(kind).id == CalId::RAC) return MakeTickOverDialog();
  return nullptr;
}

bool CCalSession::DialogOpen(const fw::ActionKind& kind) const { return DialogOf(CalibrationOf(kind).id) != nullptr; }

}  // namespace tqzcal
