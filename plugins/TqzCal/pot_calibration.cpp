// The potentiometer calibrations (pedal, motors, throttle, EGR valve, turbos): one action for all,
// told apart by their rows. The begin refuses what it cannot serve and opens the calibration's
// dialog on a copy of the item's table; the dialog's OK stores the table; the table is then sent to
// the machine whether it changed or not, and its end of transmission ends the action. The RST,
// FEM and ERR of each calibration are the framework's flows run with its kind, over the hooks
// below.
#include <memory>

#include "cal_ids.h"
#include "cal_session.h"
#include "fw/name_list.h"
#include "motor_dialog.h"
#include "ped_dialog.h"
#include "plat/module.h"
#include "plat/text.h"
#include "vgt_dialog.h"

namespace tqzcal {
namespace {

// The calibration's dialog class, run by the framework's flow, named by the calibration's dialog
// member while it runs.
template <class DialogT>
std::unique_ptr<fw::ActionDialog> PotDialog(CCalSession& s, CalId id, std::u16string title) {
  auto run = std::make_unique<fw::ModalActionDialog<DialogT, CCalDialog>>(plat::App::MainWindow(), s,
                                                                          std::move(title), s.itemIndex);
  run->NameWhileRunning(s.DialogOf(id));
  return run;
}

}  // namespace

void CCalSession::BeginPotCalibration(const Calibration& c, const std::string& key) { BeginActionOf(c.kind, key); }

const std::string* CCalSession::ItemTableName() const {
  if (itemIndex < 0 || std::size_t(itemIndex) >= itemTableNames.size()) return nullptr;
  return &itemTableNames[std::size_t(itemIndex)];
}

bool CCalSession::CheckMachineLink() {
  int32_t link = -1;
  if (ReadMachineLink(link) && link != -1) return true;
  ShowMessage(IDS_CONNECTION_LOST, plat::ui::Icon::Error);
  EndAction();
  return false;
}

bool CCalSession::FindPotItem(const std::string& key) {
  itemIndex = fw::FindNameIndex(itemTableNames, key);
  if (itemIndex >= 0) return true;
  EndAction();
  return false;
}

bool CCalSession::ForceActuator(const Calibration& c, int32_t value) {
  if (!c.forceDatum) return false;
  if (WriteDataInt(c.forceDatum, value) && TransmitData(c.forceDatum)) return true;
  // The failed call has shown its box; the action ends, once.
  if (ActionGoesOn(c.kind)) EndAction();
  return false;
}

std::u16string CCalSession::PotDialogTitle() {
  std::string text;
  const std::string* name = ItemTableName();
  if (!name || !ReadItemText(*name, text)) text.clear();
  return plat::text::Widen1252(plat::text::ToUpper1252(text)) + u" " + machineName;
}

std::unique_ptr<fw::ActionDialog> CCalSession::MakePotDialog(const Calibration& c) {
  std::u16string title = PotDialogTitle();
  switch (c.id) {
    case CalId::PED: return PotDialog<CZelCalPedDialog>(*this, c.id, std::move(title));
    case CalId::PE0: return PotDialog<CZelCalPe0Dialog>(*this, c.id, std::move(title));
    case CalId::PE1: return PotDialog<CZelCalPe1Dialog>(*this, c.id, std::move(title));
    case CalId::PAP: return PotDialog<CZelCalPapDialog>(*this, c.id, std::move(title));
    case CalId::EGR: return PotDialog<CZelCalEgrDialog>(*this, c.id, std::move(title));
    case CalId::VG0: return PotDialog<CZelCalVG0Dialog>(*this, c.id, std::move(title));
    case CalId::VG1: return PotDialog<CZelCalVG1Dialog>(*this, c.id, std::move(title));
    case CalId::VG2: return PotDialog<CZelCalVG2Dialog>(*this, c.id, std::move(title));
    default: return nullptr;
  }
}

void CCalSession::StorePotTable(const Calibration& c, const std::vector<uint16_t>& edited) {
  const std::string* name = ItemTableName();
  if (!Running(c) || !name) return;
  static const std::vector<uint16_t> none;
  const std::size_t i = std::size_t(itemIndex);
  const std::vector<uint16_t>& stored = i < itemTables.size() ? itemTables[i] : none;
  // A failed write has ended the action; the edit stays open until its RST.
  if (!WriteEdited(c.kind, *name, edited, stored)) return;
  SetEditMark(c.kind, false);
}

}  // namespace tqzcal
