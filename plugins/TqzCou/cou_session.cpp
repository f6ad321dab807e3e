#include "cou_session.h"

#include "cou_ids.h"
#include "cou_table.h"
#include "fw/action_dialog.h"
#include "fw/map_scale_dialog.h"

namespace tqzcou {
namespace {

// The descriptor: its byte size, then the ids of the scale table and of the map.
constexpr std::size_t kDescriptorWords = 3;
constexpr std::size_t kScaleTableId = 1;
constexpr std::size_t kMapId = 2;

}  // namespace

void CCouSession::ResetRunState() {
  fullRights = 0;
  listMasks = {};
  mapCheckState = fw::CHECK_NOT_RECEIVED;
  mapName.clear();
}

bool CCouSession::LoadSetting(const std::string& runKey) {
  bool full = false;
  const bool masksRead = fw::ReadListMasks(*this, listMasks, full);
  fullRights = full ? 1 : 0;
  if (!masksRead) return false;
  std::vector<int32_t> descriptor;
  if (!ReadDescriptor(runKey, kDescriptorWords, descriptor)) return false;
  tableId = descriptor[kScaleTableId];
  if (!GetDataNameById(tableId, tableName) || !ReadWordTable(tableName, table)) return false;
  if (!GetDataNameById(descriptor[kMapId], mapName)) return false;
  checkState = fw::CHECK_NOT_RECEIVED;
  mapCheckState = fw::CHECK_NOT_RECEIVED;
  return true;
}

void CCouSession::CheckSetting() {
  CheckScaleTable();
  CheckMapValues();
}

bool CCouSession::SettingInError() {
  return InError() || mapCheckState == fw::CHECK_UNKNOWN_FORMAT || mapCheckState == fw::CHECK_ERRORS;
}

void CCouSession::MapChanged(const std::string& key) {
  if (!(flags & fw::SES_LOADED) || mapName.empty() || key != mapName) return;
  int32_t count = 0;
  if (!ReadChangeCount(key, count) || count == 0) return;
  CheckMapValues();
}

bool CCouSession::ResolveActionTarget(const fw::ActionKind& /*kind*/, const std::string& key) {
  // The key is one character, then the name of the map whose scales are edited.
  return !key.empty() && !mapName.empty() && key.substr(1) == mapName;
}

int32_t CCouSession::EditRefusal(const fw::ActionKind& /*kind*/) const {
  if (checkState == fw::CHECK_NOT_RECEIVED) return Messages().notReceived;
  // A table re-read during the action may have another length: the dialog edits words 4 to 7 of
  // a table of the known size only.
  if (checkState == fw::CHECK_UNKNOWN_FORMAT || table.size() != kCouTableWords) return Messages().formatUnknown;
  return 0;
}

std::unique_ptr<fw::ActionDialog> CCouSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  std::vector<uint16_t> copy = table;
  for (std::size_t i = 0; i < std::size(kSignature); ++i) copy[kWordSignature + i] = kSignature[i];
  fw::MapScaleDialogSetup setup;
  setup.templateId = IDD_MAP_SCALE;
  setup.vertical = fw::MapScaleInput{IDC_VERTICAL_COMBO, kWordVerticalLow};
  setup.horizontal = {IDC_HORIZONTAL_COMBO, kWordHorizontalLow};
  setup.noDataTextId = IDS_NO_DATA;
  setup.masks = fw::PilotMapScaleMasks(listMasks);
  setup.fullRights = fullRights != 0;
  return fw::MakeModalActionDialog<fw::CZelCalMapDialog>(*this, TitleWithMachine(IDS_DIALOG_TITLE), std::move(copy),
                                                         std::move(setup));
}

}  // namespace tqzcou
