#include "fw/map_scale_dialog.h"

#include <utility>

#include "fw/messages.h"
#include "fw/strategy_session.h"
#include "fw/variable_id.h"

namespace fw {

CZelCalMapDialog::CZelCalMapDialog(const void* owner, CStrategySession& session, std::u16string title,
                                   std::vector<uint16_t> table, MapScaleDialogSetup setup)
    : CZelCalMapDialog(owner, static_cast<CSettingSession&>(session), std::move(title), std::move(table),
                       std::move(setup)) {
  strategy_ = &session;
}

CZelCalMapDialog::CZelCalMapDialog(const void* owner, CSettingSession& session, std::u16string title,
                                   std::vector<uint16_t> table, MapScaleDialogSetup setup)
    : Dialog(setup.templateId, owner),
      session_(session),
      title_(std::move(title)),
      copy_(std::move(table)),
      setup_(std::move(setup)),
      horizontal_(*this, session, candidates_, setup_.horizontal.comboId, Rules()) {
  if (setup_.vertical) {
    vertical_.emplace(*this, session, candidates_, setup_.vertical->comboId, Rules());
    vertical_->SetStored(StoredId(*setup_.vertical));
  }
  horizontal_.SetStored(StoredId(setup_.horizontal));
}

ScaleComboRules CZelCalMapDialog::Rules() const {
  ScaleComboRules rules;
  rules.restricted = setup_.masks.restricted;
  rules.mayChangeRestricted = setup_.fullRights;
  const std::string noData = LoadResStringA(setup_.noDataTextId);
  rules.texts = {noData, noData};
  rules.selectLastEqual = setup_.selectLastEqual;
  rules.probeNoData = setup_.probeNoData;
  return rules;
}

int32_t CZelCalMapDialog::StoredId(const MapScaleInput& input) const {
  if (input.lowWord + 1 >= copy_.size()) return -1;
  return IdOfWords(copy_[input.lowWord], copy_[input.lowWord + 1]);
}

void CZelCalMapDialog::Store(const MapScaleInput& input, int32_t id) {
  if (input.lowWord + 1 >= copy_.size()) return;
  const VariableIdWords w = StoreVariableId(id);
  copy_[input.lowWord] = w.low;
  copy_[input.lowWord + 1] = w.high;
}

bool CZelCalMapDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  CollectScaleCandidates(session_, setup_.masks, setup_.fullRights, candidates_);
  if (vertical_) vertical_->Fill();
  horizontal_.Fill();
  if (vertical_) vertical_->Listen();
  horizontal_.Listen();
  return true;
}

void CZelCalMapDialog::OnOK() {
  Dialog::OnOK();
  if (vertical_) Store(*setup_.vertical, vertical_->id);
  Store(setup_.horizontal, horizontal_.id);
  if (setup_.store) {
    setup_.store(copy_);
    return;
  }
  if (!strategy_) return;
  // The session's table may have been replaced while the dialog was open: the copy is compared
  // with the table as it stands now.
  const std::string name = strategy_->tableName;
  const std::vector<uint16_t> current = strategy_->table;
  strategy_->WriteIfChanged(name, copy_, current);
}

}  // namespace fw
