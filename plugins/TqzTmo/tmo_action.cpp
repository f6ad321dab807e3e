// The test action: its refusals, its dialog, the writes the dialog asks for, and what the machine
// reports meanwhile (the datum sent back, the end of each transmission, its restarts).
#include "fw/action_dialog.h"
#include "fw/host_api.h"
#include "fw/plugin_app.h"
#include "tmo_dialog.h"
#include "tmo_ids.h"
#include "tmo_session.h"

namespace tqztmo {

bool CTmoSession::ResolveActionTarget(const fw::ActionKind& /*kind*/, const std::string& /*key*/) {
  int32_t link = -1;
  if (SilentReadInt(fw::ACT_MACHINE_LINK, "", link) && link != -1) return true;
  ShowMessage(IDS_LINK_OFF, plat::ui::Icon::Error);
  return false;
}

std::unique_ptr<fw::ActionDialog> CTmoSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  auto d = std::make_unique<fw::ModalActionDialog<CZelCalTmoDialog>>(plat::App::MainWindow(), *this,
                                                                     TitleWithMachine(IDS_TEST_TITLE), table);
  d->NameWhileRunning(testDialog);
  return d;
}

void CTmoSession::EndOpenDialogs() {
  // The machine is not left firing an injector when the host aborts the test.
  if (testDialog) testDialog->StopRunningTest();
  CStrategySession::EndOpenDialogs();
}

void CTmoSession::WriteAndTransmit(const TestDatum& datum) {
  if (!(flags & fw::SES_ACTION) || (flags & fw::SES_TABLE_WRITTEN)) return;
  const std::string name = tableName;
  if (!WriteWordTable(name, datum)) return;
  // The copy follows what the document now holds even when the host sends no change notice, so
  // that leaving the tests still sees the machine in test mode and sends it back to normal.
  table = datum;
  TransmitData(name);
}

void CTmoSession::WriteIfChanged(const TestDatum& datum) {
  if (!(flags & fw::SES_ACTION)) return;
  CStrategySession::WriteIfChanged(tableName, datum, table);
}

void CTmoSession::DatumReceived(const std::string& name) {
  if (!HoldsDatum(name)) return;
  const TestDatum held = table;
  const bool read = ReadWordTable(name, table);
  // A box of the read may have let the host close the setting.
  if (!HoldsDatum(name)) return;
  if (editOpen && testDialog) {
    testDialog->OnDatumEchoed(table);
    return;
  }
  // Only an idle form is put back: any other would start a channel test with no dialog to stop it.
  if (checkState == fw::CHECK_OK && table != held && IsIdleForm(held)) {
    if (WriteWordTable(name, held)) {
      table = held;  // what the document holds again
      TransmitData(name);
    }
    return;
  }
  if (read) CheckOrDefer();
}

void CTmoSession::DatumTransmitted(const std::string& name) {
  if (!(flags & fw::SES_ACTION) || name.empty() || name != tableName) return;
  ReleaseData(name);
  // Only the transmission that follows the final write ends the action.
  if (flags & fw::SES_TABLE_WRITTEN) TransmissionDone(name);
}

void CTmoSession::MachineConnected(const std::string& /*key*/) {
  if ((flags & fw::SES_LOADED) && index >= fw::kFirstLiveHandle && testDialog) testDialog->ShowReconfigured();
}

void CTmoSession::MachineDisconnected(const std::string& /*key*/) {
  if ((flags & fw::SES_LOADED) && index >= fw::kFirstLiveHandle && testDialog) testDialog->OnMachineDisconnected();
}

}  // namespace tqztmo
