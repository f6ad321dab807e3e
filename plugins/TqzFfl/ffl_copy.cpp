#include "ffl_copy.h"

#include <algorithm>
#include <string>

#include "ffl_session.h"
#include "ffl_table.h"

namespace tqzffl {

void ClampResetLimits(std::vector<uint16_t>& t, int32_t min, int32_t max) {
  int32_t low = t[kWordResetMin];
  low = std::min(std::max(low, min), max);
  int32_t high = t[kWordResetMax];
  high = std::max(std::min(high, max), low);
  t[kWordResetMin] = uint16_t(low);
  t[kWordResetMax] = uint16_t(high);
}

std::vector<uint16_t> DialogTableCopy(CFflSession& session, const std::vector<uint16_t>& table, CopyFor use) {
  std::vector<uint16_t> t = table;
  if (session.checkState == fw::CHECK_UNKNOWN_FORMAT || t.size() != kFflTableWords) t = kDefaultFflTable;
  if (session.checkState == fw::CHECK_ERRORS && t[kWordResetIdLow] != 0) {
    std::string variable;
    if (!session.GetDataNameById(ResetVariableId(t), variable)) {
      ClearResetVariable(t);
    } else {
      int32_t min = 0, max = 0;
      const bool ranged = use == CopyFor::Editor ? session.ResetVariableRange(variable, min, max)
                                                 : session.ReadDataRange(variable, min, max);
      if (ranged) ClampResetLimits(t, min, max);
    }
  }
  if (t[kWordResetIdLow] == 0) {
    t[kWordResetMin] = 0;
    t[kWordResetMax] = 0;
  }
  if (use == CopyFor::Editor && t[kWordActivation] > kActiveBit) t[kWordActivation] = kActiveBit;
  return t;
}

}  // namespace tqzffl
