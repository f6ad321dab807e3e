// The scene of the race switch tests: the strategy scene on TqzRsw and its documents.
#pragma once

#include "rsw_document.h"
#include "strategy_scene.h"

namespace rswtest {

using strategytest::Boxed;
using strategytest::CaseName;
using strategytest::Failing;
using strategytest::kLive;
using strategytest::kMachine;
using strategytest::kOffline;

inline constexpr const char* kActionKey = "ACT_SETRSW";
inline constexpr int32_t kDialog = 1015;

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of race switch "
    "calibration aborted.\nContact Velqor";
inline constexpr const char* kNotReceived =
    "Race switch configuration has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kOutside = "Minimum or maximum value of the measurement value is overpassed";
inline constexpr const char* kNotKnown = "Race switch configuration not known by the ECU";

class RswTest : public strategytest::StrategyTest {
 protected:
  RswTest() : StrategyTest({"TqzRsw", "RSW", kRunKey, "Race switch configuration errors", 1001, kDialog}) {}

  void Begin(uint32_t h = kLive, const std::string& key = kActionKey) { StrategyTest::Begin(h, key); }
};

}  // namespace rswtest
