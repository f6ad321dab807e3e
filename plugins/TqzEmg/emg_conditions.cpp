// The condition script of the engine configuration: CN0 names cylinder counts and CN1 phase types.
#include "emg_session.h"
#include "fw/condition_switch.h"

namespace tqzemg {
namespace {

constexpr int32_t kPhaseTypes = 6;

// A record's condition holds when its mask is empty or shares a bit with the configuration's.
bool Holds(const fw::ConditionRecord& record, std::size_t key, uint32_t bit) {
  const int32_t mask = key < record.masks.size() ? record.masks[key] : 0;
  return mask == 0 || (uint32_t(mask) & bit) != 0;
}

}  // namespace

void CEmgSession::ApplyConditions() {
  // The machine's capabilities play no part here: the tables have passed the check.
  const int32_t listed = CylinderListIndex(WordAt(TableAt(kCylinders), kCylinderCountWord));
  const uint32_t cylinderBit = listed >= 0 ? 1u << listed : 0;
  const int32_t type = WordAt(TableAt(kFlywheel), kPhaseTypeWord) & 0xFF;
  const uint32_t phaseBit = type >= 1 && type <= kPhaseTypes ? 1u << (type - 1) : 0;
  // A copy: a box of a failed call may let the host close the setting, which drops the records.
  const fw::ConditionRecordList records = conditions;
  fw::SwitchConditionRecords(*this, records, [&](const fw::ConditionRecord& r) {
    return Holds(r, 0, cylinderBit) && Holds(r, 1, phaseBit);
  });
}

}  // namespace tqzemg
