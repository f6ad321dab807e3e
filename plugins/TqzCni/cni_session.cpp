#include "cni_session.h"

#include "cni_dialog.h"
#include "cni_ids.h"
#include "fw/messages.h"
#include "fw/plugin_app.h"
#include "fw/report.h"
#include "pack_table.h"

namespace tqzcni {
namespace {

// Word 0 (the byte size) and five words: the pack table's id, the largest wait map, the ids of the
// pack name, of the injection time map and of the wait time map.
constexpr std::size_t kDescriptorWords = 6;

}  // namespace

bool CCniSession::LoadSetting(const std::string& runKey) { return ReadPackDescriptor(runKey); }

bool CCniSession::ReadPackDescriptor(const std::string& key) {
  std::vector<int32_t> d;
  if (!ReadIntTable(key, d)) return false;
  if (d.size() != kDescriptorWords || d.size() != uint32_t(d[0]) / 4) return false;
  if (!GetDataNameById(d[1], tableName) || !ReadWordTable(tableName, table)) return false;
  if (!GetDataNameById(d[3], packNameDatum) || !GetDataNameById(d[4], injectionTimeMapName) ||
      !GetDataNameById(d[5], waitTimeMapName))
    return false;
  maxWaitMapWords = d[2];
  checkState = fw::CHECK_NOT_RECEIVED;
  return true;
}

void CCniSession::CheckSetting() { CheckInjectorPack(); }

void CCniSession::CheckInjectorPack() {
  // A table the host has not received is not checked: its state and its mark stay, and the maps
  // get the default map, never an empty one.
  const bool received = GetDataAccess(tableName, true) != 0;
  PackFindings found;
  if (received) {
    found = CheckPackTable(table, maxWaitMapWords, index >= fw::kFirstLiveHandle);
    checkState = found.state;
  } else {
    found.timeMap = BuildDefaultMap();
    found.waitMap = BuildDefaultMap();
  }
  WriteText(packNameDatum, found.name.empty() ? fw::LoadResStringA(IDS_NO_PACK_NAME) : found.name);
  if (received) {
    if (found.ok) {
      SetDataError(tableName, 0);
    } else {
      SetDataError(tableName, 1, true);
    }
  }
  WriteWordTable(injectionTimeMapName, found.timeMap);
  WriteWordTable(waitTimeMapName, found.waitMap);
  if (report) report->SetText(found.message ? fw::LoadResString(found.message) : std::u16string());
}

// ---- The selection action ----

void CCniSession::BeginPackSelection(const std::string& key) { BeginAction(key); }

bool CCniSession::RefuseEdit(const fw::ActionKind& kind) {
  if (kind.id == kPackSaveId) return CSettingSession::RefuseEdit(kind);
  // The selection needs the pack table received, whatever its check found: a pack with errors,
  // or of a structure nobody knows, is what a new pack replaces.
  if (GetDataAccess(tableName, true) != 0) return false;
  ShowMessage(Messages().notReceived, plat::ui::Icon::Error);
  return true;
}

// Only the selection edits: the pack save's changes of the pack table are checked at once.
void CCniSession::SetEditMark(const fw::ActionKind& kind, bool open) {
  if (kind.id != kPackSaveId) CSettingSession::SetEditMark(kind, open);
}

// The pack save's refusal: only a sound pack is saved.
int32_t CCniSession::EditRefusal(const fw::ActionKind& /*kind*/) const {
  if (checkState == fw::CHECK_NOT_RECEIVED) return Messages().notReceived;
  if (checkState != fw::CHECK_OK) return Messages().formatUnknown;
  return 0;
}

std::unique_ptr<fw::ActionDialog> CCniSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  return std::make_unique<CZelCalCniDialog>(*this, TitleWithMachine(IDS_SELECTION_TITLE));
}

bool CCniSession::ApplyLoadedPack(const std::vector<uint16_t>& pack) {
  if (!(flags & fw::SES_ACTION)) return true;
  // A table the host refused has ended the action (its box shown); the person may choose another
  // file or cancel.
  if (!WriteEdited(app->traits.action, tableName, pack, table)) return false;
  editOpen = 0;
  return true;
}

plat::ui::FileDialog CCniSession::PackFileDialog(bool open, int32_t titleId) {
  plat::ui::FileDialog d;
  d.open = open;
  d.title = machineName + u" - " + fw::LoadResString(titleId);
  d.filter = u"Diesel injectors configuration (*.TlmCni)|*.TlmCni|All Files (*.*)|*.*||";
  // Without the host's folder the dialog opens where it would.
  ReadDataFolder(d.initialDir);
  if (!open) {
    d.defExt = u"TlmCni";
    d.hideReadOnly = true;
    d.overwritePrompt = true;
  }
  return d;
}

}  // namespace tqzcni
