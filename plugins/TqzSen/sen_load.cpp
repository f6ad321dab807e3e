// RUN's loading: the user's rights and list masks, the inputs descriptor and every table it names,
// the channel variables' values and the pressure sum.
#include "fw/host_api.h"
#include "inputs_layout.h"
#include "fw/scale_candidates.h"
#include "sen_session.h"

namespace tqzsen {
namespace {

constexpr const char* kPressureSum = "PRS_CATEXHAUST_0";

// The limits the inputs dialog bounds its values with; a missing user value keeps the preset.
struct UserLimit {
  const char* name;
  int32_t CSenSession::*field;
  int32_t preset;
};
constexpr UserLimit kUserLimits[] = {
    {"NBMAX_DNTVIT", &CSenSession::maxTeeth, 128},
    {"MIN_INPRCO", &CSenSession::minInpRco, 0},
    {"MAX_INPRCO", &CSenSession::maxInpRco, 0x8000},
    {"MIN_INPFRQ", &CSenSession::minInpFrq, 0},
    {"MAX_INPFRQ", &CSenSession::maxInpFrq, 0xFFFF},
};

}  // namespace

bool CSenSession::LoadSetting(const std::string& key) {
  ReadAccessRights();
  const bool loaded = ReadUserValues() && LoadInputs(key) && SetWsPrefixes() && SetAnalogPrefixes();
  if (!loaded) FreeInputs();
  checkState = fw::CHECK_NOT_RECEIVED;
  return loaded;
}

void CSenSession::ReadAccessRights() {
  // A level that cannot be read, or a negative one, gives no rights at all.
  accessFull = fw::ReadFullAccess(*this, 4) ? 1 : 0;
  accessMid = fw::ReadFullAccess(*this, 5) ? 1 : 0;
}

bool CSenSession::ReadUserValues() {
  bool allSet = true;
  for (std::size_t k = 0; k < kUserMaskCount; ++k) {
    userMasks[k] = 0;
    ReadUserInt(kUserMaskNames[k], userMasks[k]);
    if (userMasks[k] == 0) allSet = false;
  }
  for (const auto& limit : kUserLimits) {
    this->*limit.field = limit.preset;
    ReadUserInt(limit.name, this->*limit.field);
  }
  return allSet;
}

bool CSenSession::LoadInputs(const std::string& key) {
  std::vector<int32_t> descriptor;
  if (!ReadIntTable(key, descriptor)) return false;
  const std::optional<std::size_t> count = DescriptorInputCount(descriptor.size());
  if (!count) return false;
  if (!LoadTables(descriptor) || !LoadScripts(descriptor)) return false;
  inputs.assign(*count, SenInput{});
  for (std::size_t i = 0; i < *count; ++i) {
    auto record = std::span<const int32_t>(descriptor).subspan(kDescriptorHeaderWords + kDescriptorInputWords * i,
                                                               kDescriptorInputWords);
    if (!LoadInput(record, inputs[i])) return false;
  }
  recordBase = int32_t(ConfigRecordBase(*count));
  inputCount = int32_t(*count);
  TakeChannelSnapshot();
  atmosphericPressure = 1013;
  exhaustPressure = 0;
  pressureSumName = DataExists(kPressureSum) ? kPressureSum : "";
  WritePressureSum();
  return true;
}

bool CSenSession::LoadTables(std::span<const int32_t> descriptor) {
  inputsConfigName.clear();
  sensorConfigName.clear();
  channelAssignName.clear();
  if (!Resolve(descriptor[kInputsConfigWord], inputsConfigName) || !ReadWordTable(inputsConfigName, inputsConfig))
    return false;
  if (!Resolve(descriptor[kSensorConfigWord], sensorConfigName)) return false;
  if (!Resolve(descriptor[kChannelAssignWord], channelAssignName) ||
      !ReadWordTable(channelAssignName, channelAssign))
    return false;
  std::string channelList;
  return Resolve(descriptor[kChannelListWord], channelList) && LoadChannelList(channelList);
}

bool CSenSession::LoadChannelList(const std::string& name) {
  std::vector<int32_t> list;
  if (!ReadIntTable(name, list) || !ChannelListShapeValid(list.size())) return false;
  channels.clear();
  for (std::size_t k = 1; k + 1 < list.size(); k += 2) {
    SenChannel channel{list[k], ChannelKindOf(list[k]), {}};
    if (channel.kind == 0 || !Resolve(list[k + 1], channel.name)) return false;
    channels.push_back(std::move(channel));
  }
  return true;
}

bool CSenSession::LoadScripts(std::span<const int32_t> descriptor) {
  connectionRecords.clear();
  mapInputRecords.clear();
  // A text the document does not have is no condition; one it has must parse.
  std::string name;
  if (Resolve(descriptor[kConnectionScriptWord], name) &&
      !fw::LoadConditionScript(*this, name, connectionRecords, fw::kInputConditionKeys))
    return false;
  if (Resolve(descriptor[kMapInputScriptWord], name) &&
      !fw::LoadConditionScript(*this, name, mapInputRecords, fw::kInputConditionKeys)) {
    connectionRecords.clear();
    return false;
  }
  return true;
}

bool CSenSession::LoadInput(std::span<const int32_t> record, SenInput& input) {
  input.allowedKinds = record[kAllowedKindsWord];
  input.inputFlags = record[kInputFlagsWord];
  if (!AllowedKindsValid(input.allowedKinds) || !InputFlagsValid(input.inputFlags)) return false;

  input.measurementId = record[kMeasurementWord];
  if (!Resolve(input.measurementId, input.measurementName)) return false;

  if (!IsAbsentId(record[kExtraDatumWord])) {
    std::string extra;
    if (!Resolve(record[kExtraDatumWord], extra)) return false;
    if (Available(extra)) input.extraName = extra;
  }

  if (!Resolve(record[kChannelVariableWord], input.channelVariableName)) return false;

  // Other plug-ins read the conversion map ids in the sensor configuration table: the map is
  // loaded whatever the user may edit.
  if (!IsAbsentId(record[kConversionMapWord])) {
    if (!Resolve(record[kConversionMapWord], input.conversionMapName) ||
        !ReadWordTable(input.conversionMapName, input.conversionMap))
      return false;
    input.conversionMapId = record[kConversionMapWord];
  }

  std::string name;
  if (!IsAbsentId(record[kAverageConfigWord]) && Resolve(record[kAverageConfigWord], name) && Available(name)) {
    if (!ReadWordTable(name, input.averageConfig)) return false;
    input.averageConfigName = name;
    input.averageConfigId = record[kAverageConfigWord];
  }

  name.clear();
  const bool averageMap = !IsAbsentId(record[kAverageMapWord]) && Resolve(record[kAverageMapWord], name) && Available(name);
  if (input.HasAverageConfig() && !averageMap) return false;
  if (averageMap) input.averageMapName = name;

  name.clear();
  if (!IsAbsentId(record[kValueDatumWord]) && Resolve(record[kValueDatumWord], name) && Available(name)) {
    input.valueDatumId = record[kValueDatumWord];
    input.valueDatumName = name;
  }

  if (!Resolve(record[kDescriptionWord], input.descriptionName)) return false;

  if (!IsAbsentId(record[kMainMeasureWord])) {
    if (!Resolve(record[kMainMeasureWord], input.mainMeasureName)) return false;
    input.mainMeasureId = record[kMainMeasureWord];
  }
  return true;
}

void CSenSession::TakeChannelSnapshot() {
  const std::size_t n = inputs.size();
  channelSnapshot.assign(n + 1, 0);
  channelSnapshot[0] = uint16_t(2 + 2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    int32_t value = 0;
    if (ReadDataInt(inputs[i].channelVariableName, value)) {
      channelSnapshot[i + 1] = uint16_t(value);
    } else if (i + 1 < channelAssign.size()) {
      // A variable that cannot be read is taken to hold what the assignment table says, so that
      // neither is rewritten from a value nobody knows.
      channelSnapshot[i + 1] = channelAssign[i + 1];
    }
  }
}

void CSenSession::WritePressureSum() {
  if (pressureSumName.empty()) return;
  // Summed as the ECU's 32-bit words wrap.
  const int32_t sum = int32_t(uint32_t(atmosphericPressure) + uint32_t(exhaustPressure));
  WriteDataInt(pressureSumName, index >= fw::kFirstLiveHandle ? sum : 0);
}

}  // namespace tqzsen
