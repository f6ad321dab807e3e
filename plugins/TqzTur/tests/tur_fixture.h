// The scene of the turbo packs tests: the strategy scene on TqzTur and its documents.
#pragma once

#include <string>
#include <vector>

#include "fw/host_api.h"
#include "strategy_scene.h"
#include "tur_document.h"

namespace turtest {

using strategytest::Boxed;
using strategytest::CaseName;
using strategytest::Failing;
using strategytest::kLive;
using strategytest::kMachine;
using strategytest::kOffline;

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of turbo "
    "configurations aborted.\nContact Velqor";
inline constexpr const char* kSizeUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nTurbo configuration not known by the "
    "ECU";
inline constexpr const char* kStructureUnknown = "Unknown configuration table structure";
inline constexpr const char* kFormatUnknownBox =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nCommand table format unknown\nAction "
    "canceled";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kBusy = "This function can not be executed\nAn other action is running on this machine";
inline constexpr const char* kNoData = "NO DATA";
inline constexpr int32_t kVerticalCombo = 1022;
inline constexpr int32_t kHorizontalCombo = 1023;

class TurTest : public strategytest::StrategyTest {
 protected:
  TurTest() : StrategyTest({"TqzTur", "TUR", kRunKey, "Turbo packs configuration errors", 1001, 1012}) {}

  // "VALDAT" -> VALDATTUR: the twin maps' notices.
  void DatVerb(const std::string& verb, uint32_t h, const std::string& key) { plugin->Verb(verb + "TUR", h, key); }
  // The scale edit action's verbs.
  void Edit(uint32_t h, const std::string& key) { plugin->Verb("DEBECHTUR", h, key); }
  void ResetEdit(uint32_t h, const std::string& key) { plugin->Verb("RSTECHTUR", h, key); }
  // The verbs the host sent on its own with `key`, in order.
  std::vector<std::string> HostVerbs(const std::string& key) {
    std::vector<std::string> verbs;
    for (const auto& e : host.Exports())
      if (e.byHost && e.key == key) verbs.push_back(e.name);
    return verbs;
  }
  // The pack tables written, in order.
  std::vector<devhost::Words> WrittenTables(int pack) {
    std::vector<devhost::Words> tables;
    for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
      if (c.name == kPackTables[pack]) tables.push_back(c.sent.Words());
    return tables;
  }
  // Every input set on `map`, vertical and horizontal calls in the order sent.
  std::vector<int32_t> Vertical(const std::string& map) { return SentInts(fw::ACT_SET_MAP_VINPUT, map); }
  std::vector<int32_t> Horizontal(const std::string& map) { return SentInts(fw::ACT_SET_MAP_HINPUT, map); }
};

}  // namespace turtest
