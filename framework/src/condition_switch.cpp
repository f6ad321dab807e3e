#include "fw/condition_switch.h"

#include "fw/setting_session.h"

namespace fw {

void SwitchConditionRecord(CSettingSession& session, const ConditionRecord& record, bool active) {
  const int32_t on = active ? 1 : 0;
  for (const auto& name : record.functions) session.EnableFunction(name, on);
  for (const auto& name : record.supervisions) session.EnableAction(name, on);
  for (const auto& name : record.data) session.EnableData(name, on);
}

void SwitchConditionRecords(CSettingSession& session, const ConditionRecordList& records,
                            const std::function<bool(const ConditionRecord&)>& isActive) {
  for (const auto& record : records) SwitchConditionRecord(session, record, isActive(record));
}

}  // namespace fw
