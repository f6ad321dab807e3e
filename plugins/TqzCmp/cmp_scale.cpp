// The scale action on a pilot map: which command the key names, its refusals, the editor and
// what its OK writes. The common flow (loaded, busy, dialog, transmission, end, RST) is the
// framework's.
#include "cmp_action.h"
#include "cmp_ids.h"
#include "cmp_session.h"
#include "fw/action_dialog.h"
#include "fw/map_scale_dialog.h"

namespace tqzcmp {
namespace {

// The command's table with its signature set right, so that the next OK repairs a wrong one.
std::vector<uint16_t> WorkingCopy(std::vector<uint16_t> t) {
  t[1] = 2;
  t[2] = 3;
  t[3] = 5;
  return t;
}

}  // namespace

bool CCmpSession::ResolveActionTarget(const fw::ActionKind& /*kind*/, const std::string& key) {
  std::string map;
  if (!FindActionDatum(key, map)) return false;
  const int32_t k = fw::FindNameIndex(mapNames, map);
  if (k < 0) return false;
  actionCommand = k;
  editCommand = k;
  return true;
}

int32_t CCmpSession::EditRefusal(const fw::ActionKind& /*kind*/) const {
  if (actionCommand < 0 || std::size_t(actionCommand) >= CommandCount()) return IDS_NOT_RECEIVED;
  const int32_t state = commandStates[std::size_t(actionCommand)];
  if (state == fw::CHECK_NOT_RECEIVED) return IDS_NOT_RECEIVED;
  // A table re-read without a check since may not hold the words the editor sets.
  if (state == fw::CHECK_UNKNOWN_FORMAT || !TableComplete(std::size_t(actionCommand))) return IDS_FORMAT_UNKNOWN;
  return 0;
}

std::string CCmpSession::EditRefusalLabel(const fw::ActionKind& /*kind*/) const {
  if (actionCommand < 0 || std::size_t(actionCommand) >= CommandCount()) return {};
  return configNames[std::size_t(actionCommand)];
}

std::unique_ptr<fw::ActionDialog> CCmpSession::MakeEditDialog(const fw::ActionKind& kind) {
  const std::string config = EditRefusalLabel(kind);
  if (config.empty()) return nullptr;
  std::u16string title = LabelTitle(config, IDS_DIALOG_TITLE);
  // The label's box may have let the host close the setting.
  if (!TableComplete(std::size_t(actionCommand))) return nullptr;
  fw::MapScaleDialogSetup setup;
  setup.templateId = IDD_MAP_SCALE;
  setup.vertical = fw::MapScaleInput{IDC_MAP_VERTICAL, 4};
  setup.horizontal = fw::MapScaleInput{IDC_MAP_HORIZONTAL, 6};
  setup.noDataTextId = IDS_NO_DATA;
  setup.masks = fw::PidMapScaleMasks(masks);
  setup.fullRights = highAccess;
  // The first candidate of the current name is selected; "NO DATA" is looked up like any name.
  setup.selectLastEqual = false;
  setup.probeNoData = true;
  setup.store = [this](const std::vector<uint16_t>& edited) { StoreEditedTable(edited); };
  return fw::MakeModalActionDialog<fw::CZelCalMapDialog>(static_cast<fw::CSettingSession&>(*this), std::move(title),
                                                         WorkingCopy(commandTables[std::size_t(actionCommand)]),
                                                         std::move(setup));
}

void CCmpSession::SetEditMark(const fw::ActionKind& kind, bool open) {
  CSettingSession::SetEditMark(kind, open);
  if (!open) editCommand = -1;
}

bool CCmpSession::StoreEditedTable(const std::vector<uint16_t>& edited) {
  if (actionCommand < 0 || std::size_t(actionCommand) >= CommandCount()) return false;
  const std::size_t k = std::size_t(actionCommand);
  // The notice of the write re-reads the table and checks the command at once.
  editCommand = -1;
  return WriteEdited(kScaleAction, configNames[k], edited, commandTables[k]);
}

}  // namespace tqzcmp
