// The scene of the RPM limiter tests: the strategy scene on TqzLim, its documents and the
// controls of its dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lim_document.h"
#include "strategy_scene.h"

namespace limtest {

using strategytest::Boxed;
using strategytest::CaseName;
using strategytest::Failing;
using strategytest::kLive;
using strategytest::kMachine;
using strategytest::kOffline;

inline constexpr const char* kActionKey = "ACT_SETLIM";
inline constexpr const char* kOtherKey = "ACT_SETLIM_2";

inline constexpr int32_t kDialog = 1006;
inline constexpr int32_t kLaunchBox = 1074;
inline constexpr int32_t kRaceEdit = 1034;
inline constexpr int32_t kBandEdit = 1050;
// The edits of the launch limiter, which follow its check box.
inline constexpr int32_t kLaunchEdits[] = {1036, 1040, 1043, 1046, 1049};

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of RPM limiter "
    "calibration aborted.\nContact Velqor";
inline constexpr const char* kFormatUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nConfig table format unknown\nAction "
    "canceled";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kBusy =
    "This function can not be executed\nAn other calibration is running on this machine";

class LimTest : public strategytest::StrategyTest {
 protected:
  LimTest() : StrategyTest({"TqzLim", "LIM", kRunKey, "Engine RPM limiter configuration errors", 1015, kDialog}) {}

  void Begin(uint32_t h = kLive, const std::string& key = kActionKey) { StrategyTest::Begin(h, key); }

  // The tables written into the limiter table, in order.
  std::vector<devhost::Words> WrittenTables();
};

}  // namespace limtest
