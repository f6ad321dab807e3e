// The rules one output's configuration must meet, against what the output can do, the meaning of
// its command number, the limits and its twin: the findings in the order they are looked for.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "cmd_capability.h"
#include "cmd_config.h"
#include "cmd_types.h"

namespace tqzcmd {

// The twin output, when it is a valid output whose last check passed.
struct TwinView {
  uint16_t number = kNotUsedCommand;
  uint16_t parameter = 0;  // configuration word 16
};

struct CommandFindings {
  std::vector<int32_t> messages;  // string ids, in order
  bool unknownFormat = false;     // the configuration has another layout: nothing else was checked
};

// Whether a host id names a datum.
using IdResolves = std::function<bool(int32_t id)>;

// Everything the check of one output finds; no finding means it passed.
CommandFindings EvaluateCommand(const CommandConfig& config, const CommandCapability& capability,
                                const CommandLimits& limits, const PeakHoldBounds& bounds,
                                const std::optional<TwinView>& twin, const IdResolves& resolves);

}  // namespace tqzcmd
