#include "fw/map_scale_dialog.h"

#include <utility>

#include "fw/messages.h"
#include "fw/setting_session.h"
#include "fw/strategy_session.h"
#include "fw/variable_id.h"

namespace fw {

MapScaleDialog::MapScaleDialog(const void* owner, CSettingSession& session, MapScaleLayout layout)
    : Dialog(layout.templateId, owner),
      session_(session),
      layout_(std::move(layout)),
      horizontal_(*this, session, candidates_, layout_.horizontalComboId, Rules()) {
  if (layout_.verticalWord) {
    vertical_.emplace(*this, session, candidates_, layout_.verticalComboId, Rules());
    vertical_->SetStored(StoredVariableId(layout_.table, *layout_.verticalWord));
  }
  if (layout_.horizontalWord) {
    horizontal_.SetStored(StoredVariableId(layout_.table, *layout_.horizontalWord));
  } else {
    int32_t id = -1;
    session_.GetDataId(layout_.fixedHorizontalName, id);
    horizontal_.SetStored(layout_.fixedHorizontalName, id);
  }
}

ScaleComboRules MapScaleDialog::Rules() const {
  ScaleComboRules rules;
  rules.restricted = layout_.masks.restricted;
  rules.mayChangeRestricted = layout_.fullAccess;
  rules.texts = {layout_.noDataText, layout_.noDataText};
  rules.selectLastEqual = layout_.selectLastEqual;
  rules.probeNoData = layout_.probeNoData;
  rules.abandonCode = layout_.abandonCode;
  return rules;
}

bool MapScaleDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(layout_.title);
  CollectScaleCandidates(session_, layout_.masks, layout_.fullAccess, candidates_);
  if (vertical_) vertical_->Fill();
  horizontal_.Fill();
  if (vertical_) vertical_->Listen();
  horizontal_.Listen();
  if (!layout_.horizontalWord) Item(layout_.horizontalComboId).Enable(false);
  return true;
}

void MapScaleDialog::OnOK() {
  Dialog::OnOK();
  // A table shorter than its words keeps them.
  if (vertical_) StoreVariableIdAt(layout_.table, *layout_.verticalWord, vertical_->id);
  if (layout_.horizontalWord) StoreVariableIdAt(layout_.table, *layout_.horizontalWord, horizontal_.id);
  OnTableEdited(layout_.table);
}

namespace {

MapScaleLayout StrategyLayout(std::u16string title, std::vector<uint16_t> table, const MapScaleDialogSetup& setup) {
  MapScaleLayout layout;
  layout.templateId = setup.templateId;
  if (setup.vertical) {
    layout.verticalComboId = setup.vertical->comboId;
    layout.verticalWord = setup.vertical->lowWord;
  }
  layout.horizontalComboId = setup.horizontal.comboId;
  layout.horizontalWord = setup.horizontal.lowWord;
  layout.title = std::move(title);
  layout.masks = setup.masks;
  layout.fullAccess = setup.fullRights;
  layout.noDataText = LoadResStringA(setup.noDataTextId);
  layout.selectLastEqual = setup.selectLastEqual;
  layout.probeNoData = setup.probeNoData;
  layout.table = std::move(table);
  return layout;
}

}  // namespace

CZelCalMapDialog::CZelCalMapDialog(const void* owner, CStrategySession& session, std::u16string title,
                                   std::vector<uint16_t> table, MapScaleDialogSetup setup)
    : MapScaleDialog(owner, session, StrategyLayout(std::move(title), std::move(table), setup)),
      strategy_(&session),
      store_(std::move(setup.store)) {}

CZelCalMapDialog::CZelCalMapDialog(const void* owner, CSettingSession& session, std::u16string title,
                                   std::vector<uint16_t> table, MapScaleDialogSetup setup)
    : MapScaleDialog(owner, session, StrategyLayout(std::move(title), std::move(table), setup)),
      store_(std::move(setup.store)) {}

void CZelCalMapDialog::OnTableEdited(const std::vector<uint16_t>& edited) {
  if (store_) {
    store_(edited);
    return;
  }
  if (!strategy_) return;
  // The session's table may have been replaced while the dialog was open: the copy is compared
  // with the table as it stands now.
  const std::string name = strategy_->tableName;
  const std::vector<uint16_t> current = strategy_->table;
  strategy_->WriteIfChanged(name, edited, current);
}

}  // namespace fw
