// The machine's connection: the data of the active records of the first condition text are asked
// of a newly connected machine once the inputs configuration is valid.
#include "fw/host_api.h"
#include "inputs_layout.h"
#include "sen_session.h"

namespace tqzsen {
namespace {

// Data of these classes (the high half of the id) are the machine's own.
constexpr uint32_t kFirstNonMachineId = 0x40000;

// When a slot pair is empty its term takes its default.
constexpr bool kTermDefaults[4] = {true, true, false, true};

}  // namespace

bool CSenSession::TermHolds(int32_t measurementId, int32_t kindMask) const {
  const int32_t i = InputOfMeasurementId(measurementId);
  if (i < 0) return false;
  const uint32_t kind = ChosenChannelKind(std::size_t(i));
  return (kind & uint32_t(inputs[std::size_t(i)].allowedKinds) & uint32_t(kindMask)) != 0;
}

bool CSenSession::RecordActive(const fw::ConditionRecord& record) const {
  bool terms[4];
  for (std::size_t k = 0; k < 4; ++k) {
    const int32_t measurement = 2 * k < record.masks.size() ? record.masks[2 * k] : 0;
    const int32_t kinds = 2 * k + 1 < record.masks.size() ? record.masks[2 * k + 1] : 0;
    terms[k] = measurement == 0 ? kTermDefaults[k] : TermHolds(measurement, kinds);
  }
  return (terms[0] && terms[1] && terms[3]) || terms[2];
}

void CSenSession::ConnectionNotice(const std::string& /*key*/) {
  if (!(flags & fw::SES_LOADED) || index < fw::kFirstLiveHandle) return;
  if (checkState == fw::CHECK_OK) {
    ConnectionStep();
  } else {
    connectionPending = 1;  // the check that next finds the configuration valid asks for them
  }
}

void CSenSession::ConnectionStep() {
  // A copy: boxes of failed calls may let the host close the setting, which drops the records.
  const fw::ConditionRecordList records = connectionRecords;
  for (const auto& record : records) {
    if (!RecordActive(record)) continue;
    for (const auto& datum : record.data) {
      int32_t kind = -1;
      int32_t id = 0;
      if (!ReadDataKind(datum, kind) || kind != 0) continue;
      if (!GetDataId(datum, id) || uint32_t(id) >= kFirstNonMachineId) continue;
      RequestIfUnwatched(datum);
    }
  }
  connectionPending = 0;
}

}  // namespace tqzsen
