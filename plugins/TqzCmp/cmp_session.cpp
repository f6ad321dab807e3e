#include "cmp_session.h"

#include "fw/item_status.h"

namespace tqzcmp {

CCmpSession::CCmpSession(int32_t index, fw::CPluginApp& app) : CSettingSession(index, app) {}

CCmpSession::~CCmpSession() = default;

void CCmpSession::ResetRunState() {
  masks = {};
  highAccess = false;
  knockCommand = -1;
  knockError = 0;
  knockDetection = 0;
  knockDetectionName.clear();
  ReleaseSetting();
}

void CCmpSession::ReleaseSetting() {
  commandStates.clear();
  commandIds.clear();
  commandTables.clear();
  configNames.clear();
  mapNames.clear();
  stateNames.clear();
}

bool CCmpSession::AllCommandsValid() const { return fw::AllItemsValid(commandStates); }

bool CCmpSession::TableComplete(std::size_t k) const {
  return k < commandTables.size() && commandTables[k].size() == 8;
}

}  // namespace tqzcmp
