// After each check a plug-in switches the host functions, actions and data of its condition
// records on or off; which records are active is the plug-in's own rule.
#pragma once

#include <functional>

#include "fw/condition_script.h"

namespace fw {

class CSettingSession;

// ACT_ENABLE_FUNCTION for each function, then ACT_ENABLE_ACTION for each supervision, then
// ACT_ENABLE_DATA for each datum, each with 1 when active and 0 otherwise. A failed call shows
// the host error box and the next name is switched all the same.
void SwitchConditionRecord(CSettingSession& session, const ConditionRecord& record, bool active);

// Every record in list order, active as `isActive` decides.
void SwitchConditionRecords(CSettingSession& session, const ConditionRecordList& records,
                            const std::function<bool(const ConditionRecord&)>& isActive);

}  // namespace fw
