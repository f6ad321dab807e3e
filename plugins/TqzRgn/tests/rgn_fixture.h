// The scene of the DPF regeneration tests: the strategy scene on TqzRgn, its documents, and the
// items its checks switch.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "rgn_document.h"
#include "strategy_scene.h"

namespace rgntest {

using strategytest::Boxed;
using strategytest::CaseName;
using strategytest::Failing;
using strategytest::kLive;
using strategytest::kMachine;
using strategytest::kOffline;

inline constexpr const char* kActionKey = "ACT_SETRGN";
inline constexpr const char* kOtherKey = "ACT_SETRGN_2";
inline constexpr int32_t kDialog = 1021;
inline constexpr int32_t kAllowedBox = 1126;
inline constexpr int32_t kNote = 1125;

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of DPF "
    "regeneration configuration aborted.\nContact Velqor";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kBusy = "This function can not be executed\nAn other action is running on this machine";

// One switch of a host item: the code (function, action or datum), its name and the value sent.
using Switch = std::tuple<int32_t, std::string, int32_t>;

class RgnTest : public strategytest::StrategyTest {
 protected:
  RgnTest() : StrategyTest({"TqzRgn", "RGN", kRunKey, "DPF regeneration configuration errors", 1001, kDialog}) {}

  void Begin(uint32_t h = kLive, const std::string& key = kActionKey) { StrategyTest::Begin(h, key); }

  // The items switched so far, in order.
  std::vector<Switch> Switches();
};

// The four entries' items with the values given, in their order.
std::vector<Switch> FourSwitches(int32_t a, int32_t b, int32_t c, int32_t d);

}  // namespace rgntest
