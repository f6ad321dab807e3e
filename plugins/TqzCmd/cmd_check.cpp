// The homogeneity control: every output against its capability, the type table and the limits,
// then the set of outputs; the command list table for the importation watch, the error marks of
// the configurations and the report's texts.
#include "cmd_command_rules.h"
#include "cmd_engine_table.h"
#include "cmd_homogeneity.h"
#include "cmd_session.h"
#include "fw/messages.h"
#include "fw/report.h"

namespace tqzcmd {
namespace {

// A finding per line.
std::u16string FindingText(const std::vector<int32_t>& messages) {
  std::u16string text;
  for (int32_t id : messages) {
    text += u'\n';
    text += fw::LoadResString(id);
  }
  return text.empty() ? text : text.substr(1);
}

}  // namespace

bool CCmdSession::CheckAll() {
  // Word 0 is set to the byte size when written.
  std::vector<uint16_t> list{0};
  bool allPassed = true;
  const std::size_t count = OutputCount();
  for (std::size_t i = 0; i < count; ++i) {
    const bool passed = CheckCommand(i);
    allPassed = allPassed && passed;
    // The host closed (or reloaded) the document while a box of this check was up: what is
    // left of this check describes nothing any more.
    if (OutputCount() != count || !HasOutput(i)) return false;
    const uint32_t id = uint32_t(configIds[i]);
    auto number = passedNumbers.find(int32_t(i));
    list.push_back(passed && number != passedNumbers.end() ? uint16_t(number->second) : kNotUsedCommand);
    list.push_back(uint16_t(id & 0xFFFF));
    list.push_back(uint16_t(id >> 16));
  }
  // A failed write has shown its box; the control goes on.
  WriteWordTable(listTableName, list);
  const bool setPassed = CheckHomogeneity();
  SyncDocument();
  return allPassed && setPassed;
}

void CCmdSession::SyncDocument() {
  UpdatePresenceFlags();
  // A box below may have let the host close the document: every step re-reads the outputs. The
  // check of a CLS brings the document in line too: the data stay until that verb ends.
  for (std::size_t i = 0; i < OutputCount(); ++i) {
    if (!SettingOpen()) return;
    WriteDescription(i);
    UpdateMapData(i);
  }
  if (!SettingOpen()) return;
  ApplyConditions();
  RefreshCamshaftData();
  RefreshMotorData();
  RefreshThrottleData();
  if (requestPending && SettingOpen()) RequestConditionData();
}

bool CCmdSession::CheckCommand(std::size_t i) {
  if (!HasOutput(i)) return false;
  const std::string name = configNames[i];
  if (GetDataAccess(name, true) == 0) {
    // No longer received: the set cannot be judged until it is again.
    if (HasOutput(i)) commandStates[i] = fw::CHECK_NOT_RECEIVED;
    passedNumbers.erase(int32_t(i));
    if (report) report->SetText(int32_t(i), u"");
    return false;
  }
  if (!HasOutput(i)) return false;
  const CommandConfig config = configs[i];
  const CommandCapability capability = capabilities[i];
  std::optional<TwinView> twin;
  const std::size_t t = capability.twinIndex;
  if (t < OutputCount() && HasOutput(t) && commandStates[t] == fw::CHECK_OK && HasConfigSize(configs[t]))
    twin = TwinView{configs[t][cfg::kNumber], configs[t][cfg::kParameter]};
  const CommandFindings found =
      EvaluateCommand(config, capability, limits, peakHoldBounds, twin, [this](int32_t id) {
        std::string ignored;
        return GetDataNameById(id, ignored);
      });

  const bool passed = found.messages.empty();
  const int32_t state = passed                ? fw::CHECK_OK
                        : found.unknownFormat ? fw::CHECK_UNKNOWN_FORMAT
                                              : fw::CHECK_ERRORS;
  commandStates[i] = state;
  if (passed) {
    RecordPassedNumber(i);
  } else {
    passedNumbers.erase(int32_t(i));
  }
  // Both marks go only to data whose mark the host sets and clears.
  SetDataError(name, passed ? 0 : 1, true);
  if (report) report->SetText(int32_t(i), FindingText(found.messages));
  return passed;
}

bool CCmdSession::CheckHomogeneity() {
  HomogeneityInput in;
  for (std::size_t i = 0; i < OutputCount() && HasOutput(i); ++i)
    in.outputs.push_back({commandStates[i], NumberOf(configs[i])});
  in.passed = passedNumbers;
  in.sensors = ReadPhaseSensors(engineTable);
  in.liveHandle = index >= fw::kFirstLiveHandle;
  in.previousDoubleManagement = doubleManagement;
  const HomogeneityResult result = CheckSetOfOutputs(in);
  doubleManagement = result.doubleManagement;
  checkState = result.checkState;
  if (report) report->SetText(-1, FindingText(result.messages));
  return result.messages.empty();
}

}  // namespace tqzcmd
