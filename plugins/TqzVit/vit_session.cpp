#include "vit_session.h"

#include "fw/item_status.h"

namespace tqzvit {

CVitSession::CVitSession(int32_t index, fw::CPluginApp& app) : CSettingSession(index, app) {}

CVitSession::~CVitSession() = default;

void CVitSession::ResetRunState() {
  listMasks = {};
  fullAccess = false;
  requestPending = 0;
  sensorTableName.clear();
  ReleaseSetting();
}

void CVitSession::ReleaseSetting() {
  for (auto& list : ids) list.clear();
  for (auto& list : names) list.clear();
  entryTables.clear();
  entryStates.clear();
  paramSync.clear();
  sensorTable.clear();
  speedSensorIds.clear();
  echoTable.clear();
}

void CVitSession::CheckSetting() {
  // A faulty entry does not keep the others from their check.
  for (std::size_t i = 0; i < EntryCount(); ++i) CheckEntry(i);
}

bool CVitSession::InError() const { return !fw::AllItemsValid(entryStates); }

bool CVitSession::SpeedInput(std::size_t i) const {
  return i < EntryCount() && speedSensorIds.count(ids[kMeasurement][i]) != 0;
}

bool CVitSession::TableComplete(std::size_t i) const {
  return i < entryTables.size() && entryTables[i].size() == kEntryTableWords;
}

}  // namespace tqzvit
