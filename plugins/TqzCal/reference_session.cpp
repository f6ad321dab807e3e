// The reference tunings as the session runs them: their begin opens a modeless dialog that writes
// every change (and sends it to a live machine) while the host keeps running; OK or the end of
// Cancel's restore transmission ends the action, and the host's reset destroys the dialog.
#include <memory>

#include "cal_ids.h"
#include "cal_session.h"
#include "fw/messages.h"
#include "plat/module.h"
#include "plat/ui/wnd.h"
#include "reference_dialog.h"

namespace tqzcal {

int32_t& CCalSession::ReferenceStart(const ReferenceTuning& r) {
  switch (r.id) {
    case CalId::PHA: return intakePhase;
    case CalId::PHE: return exhaustPhase;
    default: return tdcAdvance;
  }
}

bool CCalSession::ReferenceEditing(const ReferenceTuning& r) const {
  return (flags & r.running) && (flags & r.dialogOpen);
}

void CCalSession::BeginReferenceTuning(const ReferenceTuning& r, const std::string& key) {
  if (!OpenAction(CalibrationOf(r.id).kind, key)) return;
  StartReferenceTuning(r);
}

void CCalSession::StartReferenceTuning(const ReferenceTuning& r) {
  if (!ReadDataInt(r.datum, ReferenceStart(r))) {
    EndAction();
    return;
  }
  if (GetDataAccess(r.datum, true) == 0) {
    ShowMessage(IDS_NOT_RECEIVED, plat::ui::Icon::Error);
    EndAction();
    return;
  }
  OpenReferenceDialog(r);
}

void CCalSession::OpenReferenceDialog(const ReferenceTuning& r) {
  GetMachineName();
  const void* parent = plat::App::MainWindow();
  const std::u16string title = TitleWithMachine(r.titleId);
  const int32_t start = ReferenceStart(r);
  std::unique_ptr<CReferenceDialog> d;
  switch (r.id) {
    case CalId::PHA: d = std::make_unique<CZelCalPhaDialog>(parent, *this, title, start); break;
    case CalId::PHE: d = std::make_unique<CZelCalPheDialog>(parent, *this, title, start); break;
    default: d = std::make_unique<CZelCalPmhDialog>(parent, *this, title, start); break;
  }
  CReferenceDialog* dialog = d.get();
  CCalDialog*& slot = DialogOf(r.id);
  // A request taken over while a dialog of the tuning exists cannot come here (the take-over
  // refuses it), so the slot is free.
  delete slot;
  slot = d.release();
  if (r.openBitBeforeCreate) flags |= r.dialogOpen;
  if (!dialog->Create(parent)) return;
  if (plat::ui::Wnd* w = dialog->GetWnd()) w->Show(true);
  if (!r.openBitBeforeCreate) flags |= r.dialogOpen;
}

void CCalSession::WriteReference(const ReferenceTuning& r, int32_t raw) {
  if (!ReferenceEditing(r)) return;
  if (!WriteDataInt(r.datum, raw)) {
    EndAction();
    return;
  }
  if (LiveMachine()) TransmitReference(r);
}

void CCalSession::TransmitReference(const ReferenceTuning& r) {
  if (!TransmitData(r.datum)) EndAction();
}

void CCalSession::RestoreReference(const ReferenceTuning& r) {
  if (!ReferenceEditing(r)) return;
  if (!WriteDataInt(r.datum, ReferenceStart(r))) {
    EndAction();
    return;
  }
  flags &= ~r.dialogOpen;
  if (LiveMachine()) {
    TransmitReference(r);
  } else {
    EndAction();
  }
}

void CCalSession::EndReferenceTransmission(const ReferenceTuning& r, const std::string& name) {
  // What the open dialog sends as the user tunes does not end the tuning.
  if ((flags & r.running) && !(flags & r.dialogOpen) && name == r.datum) EndAction();
}

void CCalSession::FailReferenceTransmission(const ReferenceTuning& r, const std::string& name) {
  if (!(flags & r.running)) return;
  int32_t code = 0;
  if (!ReadErrorCode(name, code)) {
    EndAction();
    return;
  }
  if (code == 0) return;
  std::u16string message = fw::LoadResString(Messages().transmissionErrorFirst) + u"\n";
  std::u16string text;
  if (ReadErrorText(name, text)) message += text + u"\n";
  message += fw::LoadResString(Messages().transmissionErrorLast);
  ShowBox(message, plat::ui::Icon::Error);
  EndAction();
}

void CCalSession::WriteFixedPhase(int32_t raw) {
  const ReferenceTuning& r = TdcTuning();
  if (!ReferenceEditing(r)) return;
  if (!WriteDataInt(kFixedPhase, raw)) {
    EndAction();
    return;
  }
  TransmitFixedPhase();
}

void CCalSession::TransmitFixedPhase() {
  if (index >= fw::kFirstLiveHandle && !TransmitData(kFixedPhase)) EndAction();
}

bool CCalSession::LiveMachine() {
  int32_t link = -1;
  return ReadMachineLink(link) && link != -1 && index >= fw::kFirstLiveHandle;
}

void CCalSession::DismissReferenceDialogs(bool running) {
  for (const CalId id : {CalId::PMH, CalId::PHA, CalId::PHE}) {
    CCalDialog*& slot = DialogOf(id);
    if (!slot || (running && !Running(CalibrationOf(id)))) continue;
    CCalDialog* d = slot;
    if (running) {
      d->Dismiss();
    } else {
      static_cast<CReferenceDialog*>(d)->DestroyWindow();
    }
    slot = nullptr;
    delete d;
  }
}

}  // namespace tqzcal
