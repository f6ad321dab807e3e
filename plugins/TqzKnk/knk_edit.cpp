// The knock calibration action on the framework's flow: what refuses it, the dialog it opens,
// the table its OK writes (transmitted by the step after the dialog), the corrections sent while
// the dialog is open, and the live level values of the measurement.
#include "fw/messages.h"
#include "fw/plugin_app.h"
#include "knk_dialog.h"
#include "knk_ids.h"
#include "knk_pages.h"
#include "knk_session.h"
#include "plat/module.h"

namespace tqzknk {

int32_t CKnkSession::EditRefusal(const fw::ActionKind& /*kind*/) const {
  // A table the check could not use opens the dialog on the default table.
  return knockState == fw::CHECK_NOT_RECEIVED ? Messages().notReceived : 0;
}

std::unique_ptr<fw::ActionDialog> CKnkSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  return std::make_unique<CZelCalKnkDialog>(plat::App::MainWindow(), *this, TitleWithMachine(IDS_KNOCK_TITLE),
                                            knockTable);
}

CZelCalKnkDialog* CKnkSession::KnockDialog() const { return dynamic_cast<CZelCalKnkDialog*>(dialog); }

bool CKnkSession::StoreEditedTable(const std::vector<uint16_t>& edited) {
  if (!WriteEdited(app->traits.action, knockTableName, edited, knockTable)) return false;
  editOpen = 0;
  return true;
}

void CKnkSession::SendCorrection(const std::vector<uint16_t>& edited) {
  // Once OK has written the table, the step after the dialog sends it.
  if (!(flags & fw::SES_ACTION) || (flags & fw::SES_TABLE_WRITTEN) || edited == knockTable) return;
  if (!WriteWordTable(knockTableName, edited)) return;
  if (MachineLive()) TransmitDuringAction(app->traits.action, knockTableName);
}

void CKnkSession::RequestLevels() {
  if (cylinderCount <= 0 || WordAt(knockTable, kThresholdWord) == 0) return;
  // A box of a failed request lets the host re-enter: the names are this measurement's.
  const std::vector<std::string> names = levelNames;
  for (std::size_t i = 0; i < KnownCylinderCount(cylinderCount) && i < names.size(); ++i)
    RequestLevelsIfUnwatched(names[i]);
}

void CKnkSession::OnLevel(const std::string& datum) {
  if (!(flags & fw::SES_ACTION) || !KnockDialog() || datum.empty()) return;
  std::size_t cylinder = 0;
  while (cylinder < levelNames.size() && levelNames[cylinder] != datum) ++cylinder;
  if (cylinder == levelNames.size()) return;
  int32_t value = 0;
  if (!ReadDataInt(datum, value)) return;
  if (CZelCalKnkDialog* d = KnockDialog(); d && d->LevelPage()) d->LevelPage()->AddLevelSample(cylinder, value);
}

}  // namespace tqzknk
