// The two condition texts of the inputs descriptor: the first switches host functions, actions
// and data on or off by the inputs' channels; the first record of the second chooses the
// horizontal input of maps.
#include "fw/condition_switch.h"
#include "inputs_layout.h"
#include "sen_session.h"

namespace tqzsen {
namespace {

int32_t Slot(const fw::ConditionRecord& record, std::size_t k) { return k < record.masks.size() ? record.masks[k] : 0; }

}  // namespace

void CSenSession::ApplyConnectionScript() {
  if (checkState < fw::CHECK_ERRORS) return;
  // A copy: a box of a failed call may let the host close the setting, which drops the records.
  const fw::ConditionRecordList records = connectionRecords;
  fw::SwitchConditionRecords(*this, records, [this](const fw::ConditionRecord& r) { return RecordActive(r); });
}

void CSenSession::ApplyMapInputScript() {
  if (mapInputRecords.empty()) return;
  const fw::ConditionRecord record = mapInputRecords.front();
  int32_t selected = -1;
  if (checkState >= fw::CHECK_ERRORS) {
    if (Slot(record, 0) != 0 && TermHolds(Slot(record, 0), Slot(record, 1))) {
      selected = Slot(record, 0);
    } else if (Slot(record, 2) != 0 && TermHolds(Slot(record, 2), Slot(record, 3))) {
      selected = Slot(record, 2);
    }
  }
  for (const auto& name : record.data) {
    int32_t kind = -1;
    if (ReadDataKind(name, kind) && kind == kKindMap) SetMapHorizontalInput(name, selected);
  }
}

}  // namespace tqzsen
