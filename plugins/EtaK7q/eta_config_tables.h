// How the machine list's groups read the session's copies of the command list and sensor tables:
// the codes of the configured commands with their configuration data, and the measurement inputs
// by the name of their datum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "fw/sensor_table.h"

namespace etak7q {

class CEtaSession;

// A command's configuration datum is used only at this size; word 6 keeps the command's code and
// word 16 a rev counter's pulses by engine cycle.
inline constexpr std::size_t kCommandConfigWords = 20;
inline constexpr std::size_t kCommandConfigCode = 6;
inline constexpr std::size_t kRevCounterPulses = 16;

// One record of the command list: the command's code and the host id of its configuration datum.
struct CommandEntry {
  uint16_t code = 0;
  int32_t configId = 0;
};

// The records of a command list of 1 + 3n words (n at least 1); none for a list of any other size.
std::vector<CommandEntry> CommandEntries(const std::vector<uint16_t>& commandTable);
// Some record of the list has one of the codes.
bool HasCommandCode(const std::vector<uint16_t>& commandTable, std::initializer_list<uint16_t> codes);
// The configuration datum of a record, by the name the host gives its id: true when that name is
// not empty and the datum reads (a failed read shows the host error box) as a table of
// kCommandConfigWords words. `name` and `config` keep whatever was found on the way.
bool ReadCommandConfig(CEtaSession& session, const CommandEntry& entry, std::string& name,
                       std::vector<uint16_t>& config);

// One record of the sensor table and the name of its input's datum ("" when its id has none).
struct NamedInput {
  std::string name;
  fw::SensorRecord record;
};

// The inputs of a sensor table of 1 + 16n words (n at least 1), in order; none for any other size.
std::vector<NamedInput> NamedInputs(CEtaSession& session, const std::vector<uint16_t>& sensorTable);
// The input's type code is a sensor type of a kind that counts as configured.
bool KindConfigured(const fw::SensorRecord& input);
// Some input of one of the names has a configured kind.
bool HasConfiguredInput(const std::vector<NamedInput>& inputs, std::initializer_list<const char*> names);

}  // namespace etak7q
