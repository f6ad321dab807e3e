// What a measurement inputs session keeps of each input and of each ECU channel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fw/check_state.h"

namespace tqzsen {

// One input, in the order of the inputs descriptor's records. Names of absent data are "", ids
// of absent data -1.
struct SenInput {
  int32_t measurementId = -1;
  std::string measurementName;
  std::string extraName;
  std::string channelVariableName;

  int32_t conversionMapId = -1;
  std::string conversionMapName;
  std::vector<uint16_t> conversionMap;
  int32_t convState = fw::CHECK_NOT_RECEIVED;
  int32_t convEditing = 0;  // 1 while the host edits the map

  int32_t averageConfigId = -1;
  std::string averageConfigName;
  std::vector<uint16_t> averageConfig;
  int32_t averageState = fw::CHECK_NOT_RECEIVED;
  std::string averageMapName;

  int32_t valueDatumId = -1;
  std::string valueDatumName;
  std::string descriptionName;
  int32_t mainMeasureId = -1;
  std::string mainMeasureName;
  int32_t allowedKinds = 0;
  int32_t inputFlags = 0;

  bool HasConversionMap() const { return !conversionMapName.empty(); }
  bool HasAverageConfig() const { return !averageConfigName.empty(); }
};

// The position of the first input measured by `measurementId`; -1 for none, and for the absent
// id -1.
inline int32_t FindInputOfMeasurement(const std::vector<SenInput>& inputs, int32_t measurementId) {
  if (measurementId == -1) return -1;
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if (inputs[i].measurementId == measurementId) return int32_t(i);
  return -1;
}

// One ECU channel of the channel list; a channel is known by its position in the list.
struct SenChannel {
  int32_t code = 0;
  uint32_t kind = 0;
  std::string name;
};

// The position of the first channel of `channels` with `code`; -1 when none has it.
inline int32_t FindChannel(const std::vector<SenChannel>& channels, int32_t code) {
  for (std::size_t j = 0; j < channels.size(); ++j)
    if (channels[j].code == code) return int32_t(j);
  return -1;
}
// The kind mask of channel j; 0 outside the list.
inline uint32_t KindOfChannel(const std::vector<SenChannel>& channels, int32_t j) {
  return j < 0 || std::size_t(j) >= channels.size() ? 0 : channels[std::size_t(j)].kind;
}

// The user values that select which data each list offers; none may be 0.
enum UserMask : std::size_t {
  LSTSEL, LSTSIC, LSTSXC, LSTSYC, LSTSZC, LSTPIL, LSTPID, LSTRME, LSTRXC, LSTRYC, LSTRZC,
  LSTAAN, LSTARS, LSTAMX, LSTASP,
  kUserMaskCount
};

// The host names of the user masks, in the order above.
extern const char* const kUserMaskNames[kUserMaskCount];

}  // namespace tqzsen
