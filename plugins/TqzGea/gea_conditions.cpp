// The condition script switches its host functions, actions and data on only for a gearbox that
// works with a calculated gear-shift switch.
#include "fw/condition_switch.h"
#include "gea_session.h"
#include "input_kinds.h"

namespace tqzgea {
namespace {

// The CN0 value of the records that need such a gearbox.
constexpr int32_t kCalculatedSwitchCondition = 0x2;

}  // namespace

void CGeaSession::ApplyConditionScript() {
  const bool working = switchInputPresent && gearInputPresent && checkState == fw::CHECK_OK &&
                       (switchInputKind & kCalculatedKind) != 0;
  // A copy: a box of a failed switch lets the host re-enter, even close the setting.
  const fw::ConditionRecordList records = conditionRecords;
  fw::SwitchConditionRecords(*this, records, [working](const fw::ConditionRecord& r) {
    return working && !r.masks.empty() && (r.masks[0] & kCalculatedSwitchCondition) != 0;
  });
}

}  // namespace tqzgea
