// The scale action on a limit map: which entry and map the key names, its refusals, the dialog
// and what its OK writes. The common flow (loaded, busy, dialog, transmission, end, RST) is the
// framework's.
#include "fw/action_dialog.h"
#include "fw/messages.h"
#include "vit_action.h"
#include "vit_dialog.h"
#include "vit_ids.h"
#include "vit_session.h"

namespace tqzvit {

bool CVitSession::ResolveActionTarget(const fw::ActionKind& /*kind*/, const std::string& key) {
  // The key's first character does not matter; the rest names a map.
  const std::string map = key.empty() ? std::string() : key.substr(1);
  int32_t entry = map.empty() ? -1 : fw::FindNameIndex(names[kMinLimitMap], map);
  actionMap = LimitMap::Minimum;
  if (entry < 0 && !map.empty()) {
    entry = fw::FindNameIndex(names[kMaxLimitMap], map);
    actionMap = LimitMap::Maximum;
  }
  actionEntry = entry;
  deferredEntry = entry;
  return entry >= 0;
}

int32_t CVitSession::EditRefusal(const fw::ActionKind& /*kind*/) const {
  if (actionEntry < 0 || std::size_t(actionEntry) >= EntryCount()) return IDS_NOT_RECEIVED;
  const int32_t state = entryStates[std::size_t(actionEntry)];
  if (state == fw::CHECK_NOT_RECEIVED) return IDS_NOT_RECEIVED;
  // A table re-read without a check since may not hold the words the dialog edits.
  if (state == fw::CHECK_UNKNOWN_FORMAT || !TableComplete(std::size_t(actionEntry))) return IDS_FORMAT_UNKNOWN;
  return 0;
}

std::string CVitSession::EditRefusalLabel(const fw::ActionKind& /*kind*/) const {
  if (actionEntry < 0 || std::size_t(actionEntry) >= EntryCount()) return {};
  return NameOf(std::size_t(actionEntry), kEntryTable);
}

std::unique_ptr<fw::ActionDialog> CVitSession::MakeEditDialog(const fw::ActionKind& kind) {
  const std::string table = EditRefusalLabel(kind);
  if (table.empty()) return nullptr;
  std::u16string title = LabelTitle(table, IDS_DIALOG_TITLE, u" - ");
  // The label's box may have let the host close the setting.
  if (std::size_t(actionEntry) >= EntryCount()) return nullptr;
  return fw::MakeModalActionDialog<CZelCalMapDialog>(*this, std::move(title), actionEntry, actionMap);
}

void CVitSession::RecheckAfterAction(const fw::ActionKind& /*kind*/) {
  if (actionEntry >= 0) CheckEntry(std::size_t(actionEntry));
}

void CVitSession::SetEditMark(const fw::ActionKind& kind, bool open) {
  CSettingSession::SetEditMark(kind, open);
  if (!open) deferredEntry = -1;
}

bool CVitSession::StoreScaleInputs(const std::vector<uint16_t>& edited) {
  if (actionEntry < 0 || std::size_t(actionEntry) >= EntryCount()) return false;
  const std::size_t i = std::size_t(actionEntry);
  // A failed write has ended the action; the entry's notices still wait for its RST.
  if (!WriteEdited(kScaleAction, NameOf(i, kEntryTable), edited, entryTables[i])) return false;
  // The notice of the write re-reads the table and checks the entry at once.
  deferredEntry = -1;
  return true;
}

}  // namespace tqzvit
