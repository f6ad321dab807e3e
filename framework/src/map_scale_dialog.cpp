#include "fw/map_scale_dialog.h"

#include <utility>

#include "fw/setting_session.h"
#include "fw/variable_id.h"

namespace fw {
namespace {

int32_t StoredId(const std::vector<uint16_t>& table, std::size_t lowWord) {
  if (lowWord + 1 >= table.size()) return -1;
  return IdOfWords(table[lowWord], table[lowWord + 1]);
}

}  // namespace

MapScaleDialog::MapScaleDialog(const void* owner, CSettingSession& session, MapScaleLayout layout)
    : Dialog(layout.templateId, owner),
      session_(session),
      layout_(std::move(layout)),
      vertical_(*this, session, candidates_, layout_.verticalComboId, Rules()),
      horizontal_(*this, session, candidates_, layout_.horizontalComboId, Rules()) {
  vertical_.SetStored(StoredId(layout_.table, layout_.verticalWord));
  if (layout_.horizontalWord) {
    horizontal_.SetStored(StoredId(layout_.table, *layout_.horizontalWord));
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
  rules.abandonCode = layout_.abandonCode;
  return rules;
}

bool MapScaleDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(layout_.title);
  CollectScaleCandidates(session_, layout_.masks, layout_.fullAccess, candidates_);
  vertical_.Fill();
  horizontal_.Fill();
  vertical_.Listen();
  horizontal_.Listen();
  Item(layout_.horizontalComboId).Enable(layout_.horizontalWord.has_value());
  return true;
}

void MapScaleDialog::Store(std::size_t lowWord, int32_t id) {
  if (lowWord + 1 >= layout_.table.size()) return;  // a table shorter than its header: nothing to store
  const VariableIdWords w = StoreVariableId(id);
  layout_.table[lowWord] = w.low;
  layout_.table[lowWord + 1] = w.high;
}

void MapScaleDialog::OnOK() {
  Dialog::OnOK();
  Store(layout_.verticalWord, vertical_.id);
  if (layout_.horizontalWord) Store(*layout_.horizontalWord, horizontal_.id);
  OnTableEdited(layout_.table);
}

}  // namespace fw
