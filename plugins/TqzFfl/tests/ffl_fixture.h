// The scene of the fuel consumption tests: the strategy scene on TqzFfl and its documents.
#pragma once

#include <vector>

#include "ffl_document.h"
#include "fw/host_api.h"
#include "plat/ui/test.h"
#include "strategy_scene.h"

namespace ffltest {

using strategytest::Boxed;
using strategytest::CaseName;
using strategytest::Failing;
using strategytest::kLive;
using strategytest::kMachine;
using strategytest::kOffline;

inline constexpr int32_t kEditor = 1010;
inline constexpr int32_t kView = 1011;

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of fuel "
    "consumption calibration aborted.\nContact Velqor";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kFormatNotKnown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nFuel consumption configuration not "
    "known by the ECU";
inline constexpr const char* kVariableUnknown = "Variable of consumption reset management not known by the ECU";
inline constexpr const char* kLimitsWrong = "Error in selected values of consumption reset activation";
inline constexpr const char* kStructureUnknown = "Unknown consumption configuration table structure";
inline constexpr const char* kNoVariable = "RESET EXTERNAL CONTROL NOT ENABLED";
inline constexpr const char* kLimitsCrossed =
    "The reset activation minimum value must not be higher than the reset activation maximum value";

class FflTest : public strategytest::StrategyTest {
 protected:
  FflTest() : StrategyTest({"TqzFfl", "FFL", kRunKey, "Fuel consumption configuration errors", 1015, kEditor}) {}

  void Begin(uint32_t h = kLive, const std::string& key = kActionKey) { StrategyTest::Begin(h, key); }
  // What the person does in the read-only view.
  void InView(std::vector<plat::ui::test::Step> steps) {
    plat::ui::test::Script::Instance().OnDialog(plat::ui::test::DialogMatch::Template(kView), std::move(steps));
  }
  // The tables written under the table's name, in order.
  std::vector<devhost::Words> WrittenTables() {
    std::vector<devhost::Words> tables;
    for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
      if (c.name == kTable) tables.push_back(c.sent.Words());
    return tables;
  }
};

}  // namespace ffltest
