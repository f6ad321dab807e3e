// The check of one command, what it applies to the document (error mark, the knock command's host
// items, the pilot map's scale inputs) and its state text. Every host call may show a box during
// which the host closes or reloads the setting: a command that is gone by then is left alone.
#include "cmp_ids.h"
#include "cmp_session.h"
#include "fw/messages.h"
#include "fw/report.h"
#include "fw/table_shape.h"
#include "fw/variable_id.h"

namespace tqzcmp {
namespace {

void AddFinding(std::u16string& findings, int32_t id) {
  findings += u'\n';
  findings += fw::LoadResString(id);
}

constexpr uint16_t kSignature[] = {2, 3, 5};
constexpr std::size_t kVerticalWord = 4;
constexpr std::size_t kHorizontalWord = 6;

bool Active(const std::vector<uint16_t>& t) { return t[kVerticalWord] != 0 || t[kHorizontalWord] != 0; }

// The id of a scale input: -1 for a low word 0.
int32_t InputId(const std::vector<uint16_t>& t, std::size_t lowWord) {
  return fw::InputIdOfWords(t[lowWord], t[lowWord + 1]);
}

}  // namespace

bool CCmpSession::CheckAll() {
  bool all = true;
  // A faulty command does not keep the others from their check.
  for (std::size_t k = 0; k < CommandCount(); ++k) all = CheckCommand(k) && all;
  return all;
}

bool CCmpSession::CheckCommand(std::size_t k) {
  if (k >= CommandCount()) return false;
  const std::string config = configNames[k];
  std::u16string findings;
  // A configuration the host does not mark for checking keeps the state of its last check.
  const bool checked = GetDataAccess(config, false) != 0;
  bool passed = false;
  if (checked && k < CommandCount()) passed = CheckCommandTable(k, findings);
  if (k >= CommandCount()) return false;
  const int32_t state = commandStates[k];
  if ((state == fw::CHECK_UNKNOWN_FORMAT || state == fw::CHECK_ERRORS) && GetDataAccess(config, false) == 1)
    SetDataError(config, 1);
  if (k >= CommandCount()) return false;
  ApplyCommand(k);
  if (k >= CommandCount()) return false;
  WriteCommandState(k);
  if (!findings.empty()) findings.erase(0, 1);
  if (report && k < CommandCount()) report->SetText(int32_t(k), findings);
  return checked && passed;
}

bool CCmpSession::CheckCommandTable(std::size_t k, std::u16string& findings) {
  const std::vector<uint16_t> t = commandTables[k];
  if (t.size() != 8) {
    AddFinding(findings, IDS_WRONG_SIZE);
    commandStates[k] = fw::CHECK_UNKNOWN_FORMAT;
    return false;
  }
  bool found = false;
  if (!fw::SignatureAt(t, 1, kSignature)) {
    AddFinding(findings, IDS_WRONG_SIGNATURE);
    found = true;
  }
  struct Input {
    std::size_t lowWord;
    int32_t unknownMessage;
  };
  for (const Input& input : {Input{kVerticalWord, IDS_VERTICAL_UNKNOWN}, Input{kHorizontalWord, IDS_HORIZONTAL_UNKNOWN}}) {
    const int32_t id = InputId(t, input.lowWord);
    std::string name;
    if (id != -1 && !GetDataNameById(id, name)) {
      AddFinding(findings, input.unknownMessage);
      found = true;
    }
  }
  if (k >= CommandCount()) return false;
  if (int32_t(k) == knockCommand) {
    if (Active(t) && (knockDetection & 1) == 0 && GetActionId(knockActionName) != 0) {
      AddFinding(findings, IDS_KNOCK_INACTIVE);
      knockError = 1;
      found = true;
    } else {
      knockError = 0;
    }
  }
  if (k >= CommandCount()) return false;
  if (found) {
    commandStates[k] = fw::CHECK_ERRORS;
    return false;
  }
  commandStates[k] = fw::CHECK_OK;
  SetDataError(configNames[k], 0);
  return true;
}

void CCmpSession::SwitchKnockItems(std::size_t k) {
  const int32_t on = ((knockDetection & 1) != 0 || knockError == 1) ? 1 : 0;
  const std::string map = mapNames[k];
  EnableData(map, on);
  EnableData(knockVariableName, on);
  if (GetActionId(knockActionName) != 0) EnableAction(knockActionName, on);
  if (GetFunctionId(map) != 0) EnableFunction(map, on);
}

void CCmpSession::ApplyCommand(std::size_t k) {
  if (k >= CommandCount()) return;
  if (int32_t(k) == knockCommand) SwitchKnockItems(k);
  if (k >= CommandCount()) return;
  const std::string map = mapNames[k];
  // Only a checked table of its full size gives the map its inputs.
  if (commandStates[k] == fw::CHECK_OK && TableComplete(k)) {
    const std::vector<uint16_t> t = commandTables[k];
    RefreshData(map);
    SetMapVerticalInput(map, InputId(t, kVerticalWord));
    SetMapHorizontalInput(map, InputId(t, kHorizontalWord));
    return;
  }
  SetMapVerticalInput(map, -1);
  SetMapHorizontalInput(map, -1);
}

void CCmpSession::WriteCommandState(std::size_t k) {
  if (k >= CommandCount()) return;
  int32_t text = IDS_STATE_ERROR;
  if (commandStates[k] == fw::CHECK_OK && TableComplete(k))
    text = Active(commandTables[k]) ? IDS_STATE_ACTIVE : IDS_STATE_INACTIVE;
  WriteText(stateNames[k], fw::LoadResStringA(text) + "\n");
}

}  // namespace tqzcmp
