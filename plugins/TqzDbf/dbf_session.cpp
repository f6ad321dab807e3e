#include "dbf_session.h"

#include "dbf_ids.h"
#include "fw/action_dialog.h"
#include "fw/map_scale_dialog.h"

namespace tqzdbf {
namespace {

// The descriptor: its byte size, then the ids of the command list, the configuration table and
// the five maps.
constexpr std::size_t kDescriptorWords = 8;
constexpr std::size_t kCommandListId = 1;
constexpr std::size_t kConfigTableId = 2;
constexpr std::size_t kFirstMapId = 3;
// The byte size that heads the table of the descriptor's ids.
constexpr uint16_t kIdTableBytes = 26;

}  // namespace

void CDbfSession::ResetRunState() {
  fullRights = 0;
  listMasks = {};
  importWord = 0;
  idTable.clear();
  previousTable.clear();
  for (auto& copy : mapCopies) copy.clear();
  commandListName.clear();
  for (auto& name : mapNames) name.clear();
}

bool CDbfSession::LoadSetting(const std::string& runKey) {
  bool full = false;
  const bool masksRead = fw::ReadListMasks(*this, listMasks, full, fw::kFuelFlowListMaskNames);
  fullRights = full ? 1 : 0;
  if (!masksRead) return false;
  std::vector<int32_t> descriptor;
  if (!ReadDescriptor(runKey, kDescriptorWords, descriptor)) return false;
  if (!GetDataNameById(descriptor[kCommandListId], commandListName)) return false;
  idTable = {kIdTableBytes};
  for (std::size_t i = kConfigTableId; i < kDescriptorWords; ++i) {
    idTable.push_back(uint16_t(uint32_t(descriptor[i]) & 0xFFFF));
    idTable.push_back(uint16_t(uint32_t(descriptor[i]) >> 16));
  }
  tableId = descriptor[kConfigTableId];
  if (!GetDataNameById(tableId, tableName) || !ReadWordTable(tableName, table)) return false;
  for (std::size_t m = 0; m < kPidMapCount; ++m) {
    if (!GetDataNameById(descriptor[kFirstMapId + m], mapNames[m]) || !ReadWordTable(mapNames[m], mapCopies[m]))
      return false;
  }
  checkState = fw::CHECK_NOT_RECEIVED;
  return true;
}

void CDbfSession::NoticeArrived(const std::string& /*name*/) {
  if (importWord & kImportRunning) importWord |= kConfigImported;
}

void CDbfSession::MapChanged(const std::string& key) {
  if (!(flags & fw::SES_LOADED)) return;
  for (std::size_t m = 0; m < kPidMapCount; ++m) {
    if (mapNames[m].empty() || key != mapNames[m]) continue;
    // During an importation the copy keeps the map from before it, for the guard at its end.
    if (importWord & kImportRunning) {
      importWord |= MapBit(m);
      return;
    }
    int32_t count = 0;
    if (!ReadChangeCount(key, count) || count == 0) return;
    std::vector<uint16_t> words;
    if (ReadWordTable(key, words) && (flags & fw::SES_LOADED)) mapCopies[m] = std::move(words);
    return;
  }
}

void CDbfSession::ImportBegins(const std::string& /*key*/) {
  if (flags & fw::SES_LOADED) importWord = kImportRunning;
}

bool CDbfSession::ResolveActionTarget(const fw::ActionKind& /*kind*/, const std::string& key) {
  std::string target;
  if (!ReadActionTarget(key, target)) return false;
  for (std::size_t m = 0; m < kPidMapCount; ++m) {
    if (!mapNames[m].empty() && target == mapNames[m]) {
      editedMap_ = m;
      return true;
    }
  }
  return false;
}

int32_t CDbfSession::EditRefusal(const fw::ActionKind& /*kind*/) const {
  if (checkState == fw::CHECK_NOT_RECEIVED) return Messages().notReceived;
  // A table re-read during the action may have another length: the dialog edits a table of the
  // known size only.
  if (checkState == fw::CHECK_UNKNOWN_FORMAT || table.size() != kDbfTableWords) return Messages().formatUnknown;
  return 0;
}

std::string CDbfSession::EditRefusalLabel(const fw::ActionKind& /*kind*/) const { return mapNames[editedMap_]; }

std::unique_ptr<fw::ActionDialog> CDbfSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  fw::MapScaleDialogSetup setup;
  setup.templateId = IDD_MAP_SCALE;
  setup.horizontal = {IDC_HORIZONTAL_COMBO, IdWord(editedMap_)};
  setup.noDataTextId = IDS_NO_DATA;
  setup.masks = fw::PidMapScaleMasks(listMasks);
  setup.fullRights = fullRights != 0;
  const std::string map = mapNames[editedMap_];
  return fw::MakeModalActionDialog<fw::CZelCalMapDialog>(*this, LabelTitle(map, 0), table, std::move(setup));
}

}  // namespace tqzdbf
