// The command descriptor that the run key names: 10 header words (the ids of the condition
// script, of the command list table and of the sensor table, and the Peak and Hold bounds), then
// one 16-word record per output of the machine.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cmd_capability.h"
#include "cmd_config.h"

namespace tqzcmd {

// One output's record.
struct CommandRecord {
  int32_t configId = 0;    // required
  int32_t pilotMapId = 0;  // low 16 bits 0: none (so for the three below)
  int32_t secondMapId = 0;
  int32_t pilotVarId = 0;   // present exactly when the pilot map is
  int32_t secondVarId = 0;  // present exactly when the second map is
  int32_t textId = 0;       // required
  CommandCapability capability;
};

struct CommandDescriptor {
  int32_t scriptId = 0;  // an id that names no datum: no script
  int32_t listTableId = 0;
  int32_t sensorTableId = 0;
  PeakHoldBounds bounds;
  std::vector<CommandRecord> records;
};

// The descriptor held by the words of an int32 table whose word 0 is its byte size: 10 + 16n
// words, n at least 1. Nothing when the size is another. The records are split as they stand;
// their words are checked with IsValidCapability.
std::optional<CommandDescriptor> ParseCommandDescriptor(const std::vector<int32_t>& words);

// An id whose low 16 bits are 0 names nothing.
inline bool IsIdPresent(int32_t id) { return (uint32_t(id) & 0xFFFF) != 0; }

}  // namespace tqzcmd
