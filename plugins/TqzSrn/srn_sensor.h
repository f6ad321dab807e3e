// The layouts of the RPM sensors' data, and the check of one sensor configuration, without host
// calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tqzsrn {

// Kind bits of a sensor configuration's word 1, and of the allowed kinds.
inline constexpr uint16_t SRN_INDUCTIVE = 0x0001;
inline constexpr uint16_t SRN_HALL = 0x0002;
inline constexpr uint16_t kSensorKinds = SRN_INDUCTIVE | SRN_HALL;

// What the code datum tells the other plug-ins.
inline constexpr int32_t kCodeInductive = 0;
inline constexpr int32_t kCodeHall = 1;
inline constexpr int32_t kCodeFailed = 0xFFFF;

// A sensor configuration datum: its byte size (4), then its kind bits.
inline constexpr std::size_t kConfigWords = 2;
inline constexpr uint16_t kConfigBytes = 4;

// The descriptor: its byte size, then per sensor the ids of its configuration and code data and
// its allowed kinds (low 16 bits).
inline constexpr std::size_t kDescriptorWordsPerSensor = 3;

struct SensorIds {
  int32_t configId = 0;
  int32_t codeId = 0;
  uint16_t allowedKinds = 0;  // the low half of the descriptor's word
};

// The sensors a descriptor lists, in its order; none when its size is wrong (word 0 not its byte
// size, or not 1 + 3n words for one sensor or more).
std::optional<std::vector<SensorIds>> ReadDescriptor(const std::vector<int32_t>& descriptor);
// Allowed kinds name one of the two kinds or both, and nothing else.
bool AreValidAllowedKinds(uint16_t allowedKinds);

// The sensor record the descriptor's entry gives: byte size 8, the configuration datum's id as low
// and high word, the allowed kinds.
std::vector<uint16_t> SensorRecord(const SensorIds& ids);
// The allowed kinds of a sensor record (0 for a record that is not one).
uint16_t AllowedKinds(const std::vector<uint16_t>& record);

// What the check finds in one sensor configuration.
struct SensorFindings {
  int32_t state = 0;               // CheckState: -1, 0 or 1
  std::vector<int32_t> messages;   // string ids, in the order found
  int32_t code = kCodeFailed;      // what the code datum receives
};
SensorFindings CheckSensorConfig(const std::vector<uint16_t>& config, uint16_t allowedKinds);

// The configuration the sensor kind dialog starts from: a copy that is not a configuration becomes
// one with no kind; then the kinds the machine does not allow are cleared, and with none left the
// first allowed kind is chosen.
std::vector<uint16_t> PresetConfig(std::vector<uint16_t> config, uint16_t allowedKinds);

}  // namespace tqzsrn
