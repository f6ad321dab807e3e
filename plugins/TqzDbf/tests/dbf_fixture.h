// The scene of the fuel flow tests: the strategy scene on TqzDbf and its documents.
#pragma once

#include <vector>

#include "dbf_document.h"
#include "fw/host_api.h"
#include "strategy_scene.h"

namespace dbftest {

using strategytest::Boxed;
using strategytest::CaseName;
using strategytest::Failing;
using strategytest::kLive;
using strategytest::kMachine;
using strategytest::kOffline;

inline constexpr int32_t kDialog = 1010;

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of Fuel flow "
    "calibration aborted.\nContact Velqor";
inline constexpr const char* kFormatUnknownBox =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nConfig table format unknown\nAction "
    "canceled";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kSizeUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nFuel flow configuration not known by "
    "the ECU";
inline constexpr const char* kStructureUnknown = "Unknown fuel flow configuration table structure";
inline constexpr std::array<const char*, 5> kUnknownRows{
    "Horizontal scale input variable of fuel flow PID Proportional map not known by the ECU",
    "Horizontal scale input variable of fuel flow PID Differential map not known by the ECU",
    "Horizontal scale input variable of fuel flow PID Integral map not known by the ECU",
    "Horizontal scale input variable of fuel flow PID mini limit map not known by the ECU",
    "Horizontal scale input variable of fuel flow PID maxi limit map not known by the ECU"};
inline constexpr const char* kNoData = "NO DATA";

class DbfTest : public strategytest::StrategyTest {
 protected:
  DbfTest() : StrategyTest({"TqzDbf", "DBF", kRunKey, "Fuel flow configuration errors", 1015, kDialog}) {}

  void Begin(uint32_t h = kLive, const std::string& key = kActionKey) { StrategyTest::Begin(h, key); }
  // The tables written under `name`, in order.
  std::vector<devhost::Words> Written(const std::string& name) {
    std::vector<devhost::Words> tables;
    for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
      if (c.name == name) tables.push_back(c.sent.Words());
    return tables;
  }
  // The maps whose horizontal input was set, with the ids, in order.
  std::vector<std::pair<std::string, int32_t>> HorizontalInputs() {
    std::vector<std::pair<std::string, int32_t>> sent;
    for (const auto& c : host.CallsOf(fw::ACT_SET_MAP_HINPUT)) sent.emplace_back(c.name, c.sent.Int());
    return sent;
  }
};

}  // namespace dbftest
