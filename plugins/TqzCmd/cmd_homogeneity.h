// The rules the set of outputs must meet as a whole: unique commands, motorized throttles,
// camshafts and their phase sensors, turbos, fuel pumps and rail leak commands.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cmd_engine_table.h"
#include "cmd_types.h"

namespace tqzcmd {

struct OutputView {
  int32_t state = -2;  // the output's check state
  uint16_t number = kNotUsedCommand;
};

// Bank 1 intake, bank 2 intake, bank 1 exhaust, bank 2 exhaust camshafts.
using DoubleManagement = std::array<bool, 4>;

struct HomogeneityInput {
  std::vector<OutputView> outputs;
  PassedNumbers passed;
  PhaseSensors sensors;
  // An incomplete double management is reported for a live handle, or once an earlier check of
  // the session found one.
  bool liveHandle = false;
  DoubleManagement previousDoubleManagement{};
};

struct HomogeneityResult {
  std::vector<int32_t> messages;        // string ids, in order
  int32_t checkState = -2;              // -2 not every output received, 1 no finding, -1 findings
  DoubleManagement doubleManagement{};  // kept for the next check
};

HomogeneityResult CheckSetOfOutputs(const HomogeneityInput& input);

}  // namespace tqzcmd
