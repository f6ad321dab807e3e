// RUN: the user's category masks and access, the descriptor and the two data it names.
#include "activation_table.h"
#include "mds_session.h"

namespace tqzmds {

CMdsSession::CMdsSession(int32_t index, fw::CPluginApp& app) : CSettingSession(index, app) {}

CMdsSession::~CMdsSession() = default;

void CMdsSession::ResetRunState() {
  highAccess = 0;
  listMasks = {};
  descriptionName.clear();
  tableName.clear();
  table.clear();
  variableGroups.clear();
}

bool CMdsSession::LoadSetting(const std::string& runKey) {
  bool high = false;
  const bool masksRead = fw::ReadListMasks(*this, listMasks, high, fw::kFuelFlowListMaskNames);
  highAccess = high ? 1 : 0;
  return masksRead && ReadSetting(runKey);
}

bool CMdsSession::ReadSetting(const std::string& runKey) {
  constexpr std::size_t kDescriptorWords = 3;
  std::vector<int32_t> words;
  if (!ReadIntTable(runKey, words) || words.size() != kDescriptorWords) return false;
  if (!GetDataNameById(words[2], descriptionName) || !GetDataNameById(words[1], tableName)) return false;
  if (!ReadWordTable(tableName, table)) return false;
  checkState = fw::CHECK_NOT_RECEIVED;
  return true;
}

// A general section, then one section per group, headed by the group's number.
std::vector<std::string> CMdsSession::ReportItemNames() const { return std::vector<std::string>(kGroupCount); }

}  // namespace tqzmds
