// The two edit actions: the gearbox setting, refused on a table its editors cannot edit, and
// the map scale action on one of the six maps. The common flow (loaded, busy, dialog,
// transmission, end) is the framework's.
#include "fw/action_dialog.h"
#include "fw/name_list.h"
#include "gea_editors.h"
#include "gea_flags.h"
#include "gea_ids.h"
#include "gea_session.h"
#include "map_scale_dialog.h"

namespace tqzgea {

void CGeaSession::BeginMapScaleAction(const std::string& key) { BeginActionOf(kMapScaleAction, key); }
void CGeaSession::AbortMapScaleAction(const std::string& key) { AbortActionOf(kMapScaleAction, key); }
void CGeaSession::MapScaleTransmissionDone(const std::string& datum) { TransmissionDoneOf(kMapScaleAction, datum); }
void CGeaSession::MapScaleTransmissionError(const std::string& datum) {
  TransmissionErrorOf(kMapScaleAction, datum);
}

bool CGeaSession::ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) {
  if (kind.id != kMapScaleAction.id) return true;
  std::string map;
  mapIndex = FindActionDatum(key, map) ? fw::FindNameIndex(mapNames, map) : -1;
  // A user without full rights has no map names: his requests end here.
  return mapIndex >= 0;
}

bool CGeaSession::RefuseEdit(const fw::ActionKind& kind) {
  int32_t refusal = 0;
  if (kind.id == kMapScaleAction.id) {
    if (checkState == fw::CHECK_NOT_RECEIVED) {
      refusal = IDS_NOT_RECEIVED;
    } else if (checkState != fw::CHECK_OK || !GearboxLayoutValid(gearboxTable)) {
      // A table read again since its check, of a layout the dialog cannot edit, counts as unknown.
      refusal = IDS_FORMAT_UNKNOWN;
    }
  } else if (GetDataAccess(gearboxTableName, true) == 0) {
    refusal = IDS_NOT_RECEIVED;
  } else if (checkState == fw::CHECK_UNKNOWN_FORMAT && !fullAccess) {
    refusal = IDS_MAJOR_ERROR;
  }
  if (refusal == 0) return false;
  ShowMessage(refusal, plat::ui::Icon::Error);
  return true;
}

std::unique_ptr<fw::ActionDialog> CGeaSession::MakeEditDialog(const fw::ActionKind& kind) {
  if (kind.id == kGearboxAction.id) {
    const std::u16string title = TitleWithMachine(IDS_EDITOR_TITLE);
    if (fullAccess) {
      auto editor = std::make_unique<fw::ModalActionDialog<CZelCalGeaDialog>>(plat::App::MainWindow(), *this, title,
                                                                              gearboxTable);
      editor->NameWhileRunning(calDialog);
      return editor;
    }
    auto editor =
        std::make_unique<fw::ModalActionDialog<CZelCliGeaDialog>>(plat::App::MainWindow(), *this, title, gearboxTable);
    editor->NameWhileRunning(cliDialog);
    return editor;
  }
  // A map whose label cannot be read is titled with the machine name alone.
  return fw::MakeModalActionDialog<CZelCalMapDialog>(*this, LabelTitle(mapNames[std::size_t(mapIndex)], 0), mapIndex);
}

void CGeaSession::ApplyMapScales(const std::vector<uint16_t>& edited) {
  // A failed write has ended the action and leaves the edit mark: the deferred check waits for RST.
  if (WriteEdited(kMapScaleAction, gearboxTableName, edited, gearboxTable)) editOpen = 0;
}

}  // namespace tqzgea
