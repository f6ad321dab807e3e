// The scene of the deceleration cut-off tests: the strategy scene on TqzCou and its documents.
#pragma once

#include <vector>

#include "cou_document.h"
#include "fw/host_api.h"
#include "strategy_scene.h"

namespace coutest {

using strategytest::Boxed;
using strategytest::CaseName;
using strategytest::Failing;
using strategytest::kLive;
using strategytest::kMachine;
using strategytest::kOffline;

inline constexpr int32_t kDialog = 1011;

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of deceleration "
    "cutoff configuration aborted.\nContact Velqor";
inline constexpr const char* kFormatUnknownBox =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nCommand table format unknown\nAction "
    "canceled";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kSizeUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nDeceleration cutoff configuration not "
    "known by the ECU";
inline constexpr const char* kStructureUnknown = "Unknown configuration table structure";
inline constexpr const char* kVerticalUnknown = "Vertical scale variable of fuel quantity coefficient map unknown";
inline constexpr const char* kHorizontalUnknown = "Horizontal scale variable of fuel quantity coefficient map unknown";
inline constexpr const char* kNoData = "NO DATA";

class CouTest : public strategytest::StrategyTest {
 protected:
  CouTest() : StrategyTest({"TqzCou", "COU", kRunKey, "Deceleration cutoff configuration errors", 1001, kDialog}) {}

  void Begin(uint32_t h = kLive, const std::string& key = kActionKey) { StrategyTest::Begin(h, key); }
  // The scale tables written, in order.
  std::vector<devhost::Words> WrittenTables() {
    std::vector<devhost::Words> tables;
    for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
      if (c.name == kScaleTable) tables.push_back(c.sent.Words());
    return tables;
  }
  // The map's inputs as last set: vertical, horizontal.
  std::pair<std::vector<int32_t>, std::vector<int32_t>> InputsSent() {
    return {SentInts(fw::ACT_SET_MAP_VINPUT, kMap), SentInts(fw::ACT_SET_MAP_HINPUT, kMap)};
  }
};

}  // namespace coutest
