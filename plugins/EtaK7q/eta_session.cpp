#include "eta_session.h"

#include "eta_dialog.h"
#include "eta_ids.h"
#include "fw/action_dialog.h"
#include "lst_dialog.h"
#include "plat/module.h"

namespace etak7q {

CEtaSession::CEtaSession(int32_t index, fw::CPluginApp& app) : CSettingSession(index, app) {}

CEtaSession::~CEtaSession() = default;

void CEtaSession::ReadListMasks() {
  ReadMachineName();
  sensorMask = 0;
  commandMask = 0;
  ReadUserInt("VALUSER_LSTSEN", sensorMask);
  ReadUserInt("VALUSER_LSTCMD", commandMask);
}

std::string CEtaSession::PickConfigTable(int32_t mask) {
  if (mask == 0) return {};
  std::vector<std::string> names;
  if (!ListDataNames(names)) return {};
  for (const std::string& name : names) {
    int32_t kind = -1;
    if (!ReadDataKind(name, kind) || kind != 1) continue;
    int32_t available = 0, listable = 0, category = 0;
    if (!ReadDataAvailable(name, available) || available == 0) continue;
    if (!ReadDataListable(name, listable) || listable == 0) continue;
    if (!ReadDataCategory(name, category) || (category & mask) == 0) continue;
    return name;
  }
  return {};
}

void CEtaSession::ReadConfigTable(int32_t mask, std::vector<uint16_t>& table) {
  table.clear();
  const std::string name = PickConfigTable(mask);
  if (!name.empty() && GetDataAccess(name, true) == 1) ReadWordTable(name, table);
}

std::unique_ptr<fw::ActionDialog> CEtaSession::MakeEditDialog(const fw::ActionKind& kind) {
  ReadListMasks();
  return kind.id == kEtaAction.id ? OpenEtaDialog() : OpenLstDialog();
}

std::unique_ptr<fw::ActionDialog> CEtaSession::OpenEtaDialog() {
  ReadConfigTable(sensorMask, sensorTable);
  ReadConfigTable(commandMask, commandTable);
  auto dialog = std::make_unique<fw::ModalActionDialog<CZelCalEtaDialog>>(plat::App::MainWindow(), *this,
                                                                          TitleWithMachine(IDS_ETA_TITLE));
  dialog->NameWhileRunning(etaDialog);
  return dialog;
}

std::unique_ptr<fw::ActionDialog> CEtaSession::OpenLstDialog() {
  auto dialog = std::make_unique<fw::ModalActionDialog<CZelCalLstDialog>>(plat::App::MainWindow(), *this,
                                                                          TitleWithMachine(IDS_LST_TITLE));
  dialog->NameWhileRunning(lstDialog);
  return dialog;
}

}  // namespace etak7q
