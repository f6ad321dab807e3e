#include "srn_sensor.h"

#include "fw/check_state.h"
#include "fw/item_mask.h"
#include "srn_ids.h"

namespace tqzsrn {

std::optional<std::vector<SensorIds>> ReadDescriptor(const std::vector<int32_t>& descriptor) {
  const std::size_t count = descriptor.size();
  if (count < 1 + kDescriptorWordsPerSensor || (count - 1) % kDescriptorWordsPerSensor != 0) return std::nullopt;
  if (uint32_t(descriptor[0]) / 4 != count) return std::nullopt;
  std::vector<SensorIds> sensors;
  for (std::size_t at = 1; at < count; at += kDescriptorWordsPerSensor)
    sensors.push_back({descriptor[at], descriptor[at + 1], uint16_t(descriptor[at + 2] & 0xFFFF)});
  return sensors;
}

bool AreValidAllowedKinds(uint16_t allowedKinds) {
  return (allowedKinds & ~kSensorKinds) == 0 && (allowedKinds & kSensorKinds) != 0;
}

std::vector<uint16_t> SensorRecord(const SensorIds& ids) {
  const uint32_t id = uint32_t(ids.configId);
  return {8, uint16_t(id & 0xFFFF), uint16_t(id >> 16), ids.allowedKinds};
}

uint16_t AllowedKinds(const std::vector<uint16_t>& record) { return record.size() > 3 ? record[3] : 0; }

SensorFindings CheckSensorConfig(const std::vector<uint16_t>& config, uint16_t allowedKinds) {
  SensorFindings f;
  if (config.size() != kConfigWords || config[0] != kConfigBytes) {
    f.state = fw::CHECK_UNKNOWN_FORMAT;
    f.messages.push_back(IDS_UNKNOWN_STRUCTURE);
    return f;
  }
  const uint16_t kinds = config[1];
  const bool unknownKind = (kinds & ~(allowedKinds & kSensorKinds)) != 0;
  if (unknownKind) {
    f.state = fw::CHECK_ERRORS;
    f.messages.push_back(IDS_KIND_NOT_KNOWN);
  }
  switch (fw::CountSetBits16(kinds & kSensorKinds)) {
    case 0:
      f.state = fw::CHECK_ERRORS;
      f.messages.push_back(IDS_NO_KIND_SELECTED);
      return f;
    case 2:
      f.state = fw::CHECK_ERRORS;
      f.messages.push_back(IDS_MANY_KINDS_SELECTED);
      return f;
    default:
      break;
  }
  if (unknownKind) return f;
  f.state = fw::CHECK_OK;
  f.code = (kinds & SRN_INDUCTIVE) ? kCodeInductive : kCodeHall;
  return f;
}

std::vector<uint16_t> PresetConfig(std::vector<uint16_t> config, uint16_t allowedKinds) {
  // Nothing is read or written past a copy that is no sensor configuration.
  if (config.size() != kConfigWords) config = {kConfigBytes, 0};
  config[1] &= allowedKinds;
  if (!(config[1] & kSensorKinds)) {
    if (allowedKinds & SRN_INDUCTIVE) {
      config[1] = SRN_INDUCTIVE;
    } else if (allowedKinds & SRN_HALL) {
      config[1] = SRN_HALL;
    }
  }
  return config;
}

}  // namespace tqzsrn
