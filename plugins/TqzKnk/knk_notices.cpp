// The notices with which the host tells a loaded setting that its data changed, that an
// importation began or ended, that the correction map is being edited, or that the machine came
// or went. A box of a failed host call lets the host re-enter, even close the setting: each step
// reads the flag word again after such a call.
#include "cor_map.h"
#include "knk_dialog.h"
#include "knk_ids.h"
#include "knk_pages.h"
#include "knk_session.h"
#include "plat/module.h"

namespace tqzknk {
namespace {

// The data class of a datum id: its high 16 bits. Classes up to this one are the machine's own.
constexpr uint32_t kMaxRequestedClass = 3;

}  // namespace

void CKnkSession::CheckUnlessEditing(bool (CKnkSession::*check)()) {
  // The open edit's end (RST) checks once for every change it deferred.
  if (editOpen) {
    flags |= fw::SES_RECHECK_PENDING;
  } else {
    (this->*check)();
  }
}

void CKnkSession::OnKnockTableChanged(const std::string& datum) {
  if (!(flags & fw::SES_LOADED) || importing || datum.empty() || datum != knockTableName) return;
  if (!ChangedInDocument(datum) || !(flags & fw::SES_LOADED)) return;
  if (!ReadWordTable(datum, knockTable) || !(flags & fw::SES_LOADED)) return;
  CheckUnlessEditing(&CKnkSession::CheckKnockTable);
}

void CKnkSession::OnEngineTableChanged(const std::string& datum) {
  if (!(flags & fw::SES_LOADED) || importing || datum.empty() || datum != engineTableName) return;
  ReadEngineTable();
  if (flags & fw::SES_LOADED) CheckUnlessEditing(&CKnkSession::CheckKnockTable);
}

void CKnkSession::OnMapChanged(const std::string& datum) {
  if (!(flags & fw::SES_LOADED) || datum.empty() || datum != correctionMapName) return;
  if (flags & SES_MAP_ECHO) {
    // The notice of the plug-in's own write: the copy follows the document, nothing is checked.
    flags &= ~SES_MAP_ECHO;
    ReadWordTable(datum, correctionMap);
    return;
  }
  // While the host edits the map the document's copy waits for the end of the edit.
  if (importing || mapEdited) return;
  if (!ChangedInDocument(datum) || !(flags & fw::SES_LOADED)) return;
  if (!ReadWordTable(datum, correctionMap) || !(flags & fw::SES_LOADED)) return;
  CheckUnlessEditing(&CKnkSession::CheckCorrectionMap);
}

void CKnkSession::OnMapEditState(const std::string& datum) {
  if (!(flags & fw::SES_LOADED) || datum.empty() || datum != correctionMapName) return;
  int32_t edited = 0;
  if (ReadMapEditState(datum, edited) && edited != 0) {
    if (!(flags & fw::SES_LOADED)) return;
    mapEdited = 1;
    if (!mapSizeWindow) {
      mapSizeWindow = std::make_unique<CCorMap>(plat::App::MainWindow(), TitleWithMachine(IDS_MAP_SIZE_TITLE),
                                                uint32_t(maxMapCells));
      mapSizeWindow->Create();
    }
    std::vector<uint16_t> map;
    if (ReadEditData(datum, map) && mapSizeWindow) mapSizeWindow->Update(map);
    return;
  }
  if (mapEdited != 1) return;
  mapEdited = 0;
  if (mapSizeWindow) {
    mapSizeWindow->DestroyWindow();
    mapSizeWindow.reset();
  }
}

void CKnkSession::BeginImportation(const std::string& /*key*/) {
  if (flags & fw::SES_LOADED) importing = 1;
}

void CKnkSession::EndImportation(const std::string& /*key*/) {
  if (!(flags & fw::SES_LOADED) || importing != 1) return;
  importing = 0;
  ReadEngineTable();
  // A table that cannot be read keeps its last copy.
  ReadWordTable(knockTableName, knockTable);
  ReadWordTable(correctionMapName, correctionMap);
  if (flags & fw::SES_LOADED) CheckKnockTable();
}

void CKnkSession::OnConnect(const std::string& /*key*/) {
  if (!(flags & fw::SES_LOADED) || index < fw::kFirstLiveHandle) return;
  if (knockState == fw::CHECK_OK) {
    RequestConnectionData();
  } else {
    requestPending = 1;
  }
}

void CKnkSession::OnDisconnect(const std::string& /*key*/) {
  if (index < fw::kFirstLiveHandle) return;
  if (flags & fw::SES_LOADED) ReleaseIfWatched(correctionMapName);
  // The host names no action with DEC: whatever measurement runs, nothing comes for it any more.
  if (!(flags & fw::SES_ACTION)) return;
  if (CZelCalKnkDialog* d = KnockDialog(); d && d->LevelPage()) d->LevelPage()->StopMeasurement();
}

void CKnkSession::RequestConnectionData() {
  // Nothing to measure yet: the next check that finds the detection on sends the requests.
  if (cylinderCount <= 0 || WordAt(knockTable, kThresholdWord) == 0) {
    requestPending = 1;
    return;
  }
  const uint32_t present = PresentCylinders(cylinderCount);
  const uint32_t sensor2 = WordAt(knockTable, kSensor2Word) & present;
  if (sensor2 != present) RequestIfUnwatched(sensor1Datum);
  if (sensor2 != 0) RequestIfUnwatched(sensor2Datum);
  RequestIfUnwatched(knockDatum17);
  RequestIfUnwatched(knockDatum15);
  const fw::ConditionRecordList records = conditions;  // a box may let the host close the setting
  for (const auto& record : records)
    if (AppliesToEngine(record)) RequestConditionData(record);
  requestPending = 0;
}

void CKnkSession::RequestConditionData(const fw::ConditionRecord& record) {
  for (const auto& name : record.data) {
    int32_t kind = -1;
    int32_t id = 0;
    if (!ReadDataKind(name, kind) || kind != 0 || !GetDataId(name, id)) continue;
    if ((uint32_t(id) >> 16) <= kMaxRequestedClass) RequestIfUnwatched(name);
  }
}

}  // namespace tqzknk
