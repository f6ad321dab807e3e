#include "ffl_session.h"

#include "ffl_dialog.h"
#include "ffl_ids.h"
#include "ffl_view_dialog.h"
#include "fw/action_dialog.h"
#include "fw/host_api.h"
#include "plat/module.h"
#include "plat/ui/controls.h"

namespace tqzffl {
namespace {

// The descriptor: its byte size, then the ids of the table, the reset-now datum and the two data
// that exist only while the calculation is active.
constexpr std::size_t kDescriptorWords = 5;
constexpr std::size_t kTableId = 1;
constexpr std::size_t kResetNowId = 2;
constexpr std::size_t kActiveDataId1 = 3;
constexpr std::size_t kActiveDataId2 = 4;

// The raw values whose texts tell a switch-like variable.
constexpr int32_t kOff = 0, kOn = 1, kOnToo = 2;

template <class DialogT>
std::unique_ptr<fw::ActionDialog> OpenNamed(DialogT*& slot, CFflSession& session, std::u16string title) {
  auto d = std::make_unique<fw::ModalActionDialog<DialogT>>(plat::App::MainWindow(), session, std::move(title),
                                                            session.table);
  d->NameWhileRunning(slot);
  return d;
}

}  // namespace

void CFflSession::ResetRunState() {
  fullRights = 0;
  listMasks = {};
  resetNowName.clear();
  activeDataName1.clear();
  activeDataName2.clear();
}

bool CFflSession::LoadSetting(const std::string& runKey) {
  bool full = false;
  const bool masksRead = fw::ReadListMasks(*this, listMasks, full, fw::kFuelConsumptionListMaskNames);
  fullRights = full ? 1 : 0;
  if (!masksRead) return false;
  std::vector<int32_t> descriptor;
  if (!ReadDescriptor(runKey, kDescriptorWords, descriptor)) return false;
  if (!GetDataNameById(descriptor[kResetNowId], resetNowName) ||
      !GetDataNameById(descriptor[kActiveDataId1], activeDataName1) ||
      !GetDataNameById(descriptor[kActiveDataId2], activeDataName2))
    return false;
  tableId = descriptor[kTableId];
  if (!GetDataNameById(tableId, tableName) || !ReadWordTable(tableName, table)) return false;
  checkState = fw::CHECK_NOT_RECEIVED;
  return true;
}

uint32_t CFflSession::EchoBit(const std::string& name) const { return name == tableName ? SES_OWN_REWRITE : 0; }

int32_t CFflSession::EditRefusal(const fw::ActionKind& /*kind*/) const {
  // A table of an unknown format is edited from the default one.
  return checkState == fw::CHECK_NOT_RECEIVED ? Messages().notReceived : 0;
}

std::unique_ptr<fw::ActionDialog> CFflSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  int32_t right = 0;
  const bool mayEdit = ReadEditRight(actionKey, right) && right != 0;
  if (mayEdit) return OpenNamed(fullDialog, *this, TitleWithMachine(IDS_DIALOG_TITLE));
  return OpenNamed(viewDialog, *this, TitleWithMachine(IDS_DIALOG_TITLE));
}

void CFflSession::ResetProcessed(const std::string& key) {
  if (!(flags & fw::SES_ACTION) || resetNowName.empty() || key != resetNowName) return;
  if (fullDialog) fullDialog->EnableResetNow();
  if (viewDialog) viewDialog->EnableResetNow();
}

void CFflSession::ResetConsumptionNow() {
  const std::string datum = resetNowName;
  if (!WriteDataInt(datum, 1)) {
    EndAction();
    return;
  }
  if (MachineLive()) TransmitDuringAction(app->traits.action, datum);
}

bool CFflSession::ResetVariableRange(const std::string& name, int32_t& min, int32_t& max) {
  int32_t category = 0;
  const uint32_t switchLike = listMasks.aan | listMasks.ars;
  if (ReadDataCategory(name, category) && (uint32_t(category) & switchLike) != 0) {
    std::u16string off, on, onToo;
    if (ReadValueText(name, 0, 0, kOff, off) && ReadValueText(name, 0, 0, kOn, on) &&
        ReadValueText(name, 0, 0, kOnToo, onToo) && off != on && on == onToo) {
      min = kOff;
      max = kOn;
      return true;
    }
  }
  return ReadDataRange(name, min, max);
}

}  // namespace tqzffl
