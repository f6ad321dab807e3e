// What a check of the frame table applies to the document and the machine, and the init values
// kept equal to the init variables.
#include "can_session.h"
#include "fw/host_api.h"

namespace auxcan {

void CCanSession::CheckAndApply() {
  // A table the host does not check has no verdict: the state stays as it was.
  if (GetDataAccess(frameTableName, true) == 0) {
    SetFrameText(-1, u"");
    return;
  }
  const std::vector<uint16_t> t = frameTable;
  const CanBusLimits limits = CanBusLimits::FromWords(busLimits);
  const bool full = lastGoodTable.empty() || index >= fw::kFirstLiveHandle || (flags & fw::SES_ACTION);
  const FrameCheck result = full ? FullCheck(t, limits) : OfflineCheck(t, limits);
  if (!(flags & fw::SES_LOADED)) return;  // closed while one of the check's boxes was up
  if (result.layoutKnown && result.noErrors) {
    checkState = fw::CHECK_OK;
    SetDataError(frameTableName, 0);
  } else {
    checkState = result.layoutKnown ? fw::CHECK_ERRORS : fw::CHECK_UNKNOWN_FORMAT;
    SetDataError(frameTableName, 1, true);
    usedVariables.clear();
  }
  if (checkState == fw::CHECK_OK && connectPending) RequestUsedVariables();
  EnableUsedVariables();
}

void CCanSession::EnableUsedVariables() {
  const std::vector<int32_t> ids = variableIds;
  const std::vector<std::string> names = variableNames;
  const std::vector<std::string> initNames = initVariableNames;
  for (std::size_t i = 0; i < ids.size() && i < names.size() && i < initNames.size(); ++i) {
    const int32_t used = usedVariables.count(ids[i]) ? 1 : 0;
    EnableData(names[i], used);
    EnableData(initNames[i], used);
  }
}

std::vector<std::string> CCanSession::WatchedData() const {
  if (!(flags & fw::SES_LOADED) || initValuesName.empty()) return {};
  return {initValuesName};
}

void CCanSession::RequestMachineData() {
  if (checkState == fw::CHECK_OK) {
    RequestUsedVariables();
  } else {
    connectPending = 1;
  }
}

void CCanSession::RequestUsedVariables() {
  const std::vector<int32_t> ids = variableIds;
  const std::vector<std::string> names = variableNames;
  for (std::size_t i = 0; i < ids.size() && i < names.size(); ++i)
    if (usedVariables.count(ids[i])) RequestIfUnwatched(names[i]);
  connectPending = 0;
}

void CCanSession::SyncInitValues() {
  if (GetDataAccess(initValuesName, true) == 0) return;
  if (initValuesTable.size() == initValuesShadow.size()) {
    // The document's values go into the init variables that differ.
    const std::vector<std::string> names = initVariableNames;
    for (std::size_t i = 0; i < names.size() && i + 1 < initValuesTable.size(); ++i) {
      const uint16_t value = initValuesTable[i + 1];
      if (value != initValuesShadow[i + 1] && WriteDataInt(names[i], value)) initValuesShadow[i + 1] = value;
    }
    return;
  }
  // A table that does not fit the configuration is replaced by the init variables' values.
  if (!WriteWordTableEchoed(initValuesName, initValuesShadow, SES_SKIP_INIT_ECHO)) return;
  initValuesTable = initValuesShadow;
  if (index < fw::kFirstLiveHandle) {
    SetDataError(initValuesName, 1, true);
    return;
  }
  int32_t link = -1;
  if (ReadMachineLink(link) && link != -1) TransmitData(initValuesName);
}

}  // namespace auxcan
