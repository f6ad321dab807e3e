// The check of one input's average configuration: its structure, and the vertical scale variable
// it gives the input's average map.
#include "fw/messages.h"
#include "inputs_layout.h"
#include "sen_messages.h"
#include "sen_session.h"

namespace tqzsen {

bool CSenSession::CheckAverageConfig(std::size_t i) {
  if (i >= inputs.size() || !inputs[i].HasAverageConfig()) return false;
  // A copy: a box of a failed host call may let the host close the setting during the check.
  const SenInput input = inputs[i];
  const std::string& name = input.averageConfigName;
  const std::vector<uint16_t>& table = input.averageConfig;
  std::vector<std::u16string> findings;
  int32_t state = input.averageState;
  bool valid = false;

  if (GetDataAccess(name, false) != 0) {
    std::string variable;
    if (!AverageConfigShapeValid(table)) {
      findings.push_back(fw::LoadResString(IDS_AVERAGE_UNKNOWN));
      state = fw::CHECK_UNKNOWN_FORMAT;
    } else if (table[3] != 0 && !Resolve(IdOfWords(table[3], table[4]), variable)) {
      findings.push_back(fw::LoadResString(IDS_AVERAGE_VARIABLE_UNKNOWN));
      state = fw::CHECK_ERRORS;
    } else {
      state = fw::CHECK_OK;
      valid = true;
    }
    if (i < inputs.size()) inputs[i].averageState = state;
    if (valid) SetDataError(name, 0, true);
  }

  if (state == fw::CHECK_ERRORS || state == fw::CHECK_UNKNOWN_FORMAT) SetDataError(name, 1, true);
  if (reportCnm) reportCnm->SetText(int32_t(i), JoinFindings(findings));
  if (!input.averageMapName.empty())
    SetMapVerticalInput(input.averageMapName, state == fw::CHECK_OK ? AverageVerticalInput(table) : -1);
  return valid;
}

bool CSenSession::CheckAllAverageMaps() {
  bool all = true;
  for (std::size_t i = 0; i < inputs.size(); ++i) all = CheckAverageConfig(i) && all;
  return all;
}

}  // namespace tqzsen
