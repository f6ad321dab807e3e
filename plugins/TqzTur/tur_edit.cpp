// The scale edit action: the map its key names, the refusals of a pack table that cannot be
// edited, the map-scale dialog on a copy of the pack table, and what its OK writes and transmits.
// The common flow (loaded, busy, dialog, transmission, end, RST) is the framework's.
#include <algorithm>

#include "fw/action_dialog.h"
#include "fw/map_scale_dialog.h"
#include "fw/name_list.h"
#include "tur_ids.h"
#include "tur_session.h"
#include "tur_table.h"

namespace tqztur {

bool CTurSession::ActionPackKnown() const {
  return actionPack >= 0 && std::size_t(actionPack) < packStates.size() &&
         std::size_t(actionPack) < packTables.size() && std::size_t(actionPack) < packTableNames.size();
}

bool CTurSession::ResolveActionTarget(const fw::ActionKind& /*kind*/, const std::string& key) {
  // The key is one character, then the name of the pack map whose scales are edited.
  if (key.empty()) return false;
  const int32_t i = fw::FindNameIndex(mapNames, key.substr(1));
  if (i < 0) return false;
  actionPack = i / int32_t(kMapsPerPack);
  actionMap = i % int32_t(kMapsPerPack);
  return true;
}

void CTurSession::SetEditMark(const fw::ActionKind& kind, bool open) {
  CStrategySession::SetEditMark(kind, open);
  editedPack = open ? actionPack : -1;
}

int32_t CTurSession::EditRefusal(const fw::ActionKind& /*kind*/) const {
  if (!ActionPackKnown() || packStates[std::size_t(actionPack)] == fw::CHECK_NOT_RECEIVED)
    return Messages().notReceived;
  // The dialog edits the words of a table of the current layout only.
  if (packStates[std::size_t(actionPack)] == fw::CHECK_UNKNOWN_FORMAT ||
      packTables[std::size_t(actionPack)].size() != kPackTableWords)
    return Messages().formatUnknown;
  return 0;
}

std::string CTurSession::EditRefusalLabel(const fw::ActionKind& /*kind*/) const {
  return ActionPackKnown() ? packTableNames[std::size_t(actionPack)] : std::string();
}

std::unique_ptr<fw::ActionDialog> CTurSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  if (!ActionPackKnown()) return nullptr;
  std::u16string title = LabelTitle(packTableNames[std::size_t(actionPack)], IDS_DIALOG_TITLE, u" - ");
  // The label's box may have let the host run the document again.
  if (!ActionPackKnown() || packTables[std::size_t(actionPack)].size() != kPackTableWords) return nullptr;
  std::vector<uint16_t> copy = packTables[std::size_t(actionPack)];
  std::copy(std::begin(kSignature), std::end(kSignature), copy.begin() + kWordSignature);
  const std::size_t vertical = kSlotVerticalWord[std::size_t(actionMap)];
  fw::MapScaleDialogSetup setup;
  setup.templateId = IDD_MAP_SCALE;
  setup.vertical = fw::MapScaleInput{IDC_VERTICAL_COMBO, vertical};
  setup.horizontal = fw::MapScaleInput{IDC_HORIZONTAL_COMBO, vertical + 2};
  setup.noDataTextId = IDS_NO_DATA;
  setup.masks = fw::PilotMapScaleMasks(listMasks);
  setup.fullRights = fullRights != 0;
  setup.store = [this](const std::vector<uint16_t>& edited) { StoreEditedPack(edited); };
  return fw::MakeModalActionDialog<fw::CZelCalMapDialog>(*this, std::move(title), std::move(copy),
                                                         std::move(setup));
}

void CTurSession::StoreEditedPack(const std::vector<uint16_t>& edited) {
  if (!ActionPackKnown()) return;
  // Copies: the write's notice re-reads the pack table, and its box may let the host close the
  // setting.
  const std::string name = packTableNames[std::size_t(actionPack)];
  const std::vector<uint16_t> current = packTables[std::size_t(actionPack)];
  WriteIfChanged(name, edited, current);
}

std::vector<std::string> CTurSession::DataToTransmit(const fw::ActionKind& /*kind*/) const {
  if (!ActionPackKnown()) return {};
  return {packTableNames[std::size_t(actionPack)]};
}

void CTurSession::RecheckAfterAction(const fw::ActionKind& /*kind*/) {
  if (ActionPackKnown()) CheckPackTable(std::size_t(actionPack));
}

}  // namespace tqztur
