// The scene of the complementary commands tests: the plug-in loaded and greeted, a document built
// by CmpDocument on a handle, and short ways to send its verbs and see what a person would see.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cmp_document.h"
#include "host_fixture.h"
#include "plat/ui/test.h"

namespace cmptest {

using devhost::Boxed;
using devhost::kMachine;
using Rows = std::vector<std::string>;
using Keys = std::vector<std::string>;
namespace step = plat::ui::test;

inline constexpr uint32_t kLive = 8;
inline constexpr uint32_t kOffline = 3;

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of complementary "
    "commands configurations aborted.\nContact Velqor";
inline constexpr const char* kFormatUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nCommand table format unknown\nAction "
    "canceled";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kAnotherAction =
    "This function can not be executed\nAn other action is running on this machine";

inline constexpr const char* kHeading1 = "MAPFOLIO MAJOR ERROR";
inline constexpr const char* kHeading2 = "This Mapfolio cannot be used and cannot be saved:";
inline constexpr const char* kNotKnown = "Complementary command configuration not known by the ECU";
inline constexpr const char* kUnknownStructure = "Unknown configuration table structure";
inline constexpr const char* kVerticalUnknown =
    "Complementary command map verticale scale input data not known by the ECU";
inline constexpr const char* kHorizontalUnknown =
    "Complementary command map horizontal scale input data not known by the ECU";
inline constexpr const char* kKnockInactive = "This command must be inactive if the knock detection is not activated";

inline constexpr const char* kActivated = "Configuration activated\n";
inline constexpr const char* kNotActivated = "Configuration not activated\n";
inline constexpr const char* kErrorState = "Error or unknown configuration\n";

inline constexpr int32_t kMapDialog = 1012;
inline constexpr int32_t kVerticalCombo = 1022;
inline constexpr int32_t kHorizontalCombo = 1023;

using InputSet = devhost::MapInputSet;

class CmpTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  devhost::Document& Write(const CmpDocument& document, uint32_t h = kLive);
  void Call(const std::string& exportName, const std::string& key, uint32_t h = kLive);
  void Run(uint32_t h = kLive) { Call("RUNSETCMP", kRunKey, h); }
  // RUN, then the log and the journal emptied.
  devhost::Document& Load(const CmpDocument& document, uint32_t h = kLive);
  void FailedRun(uint32_t h = kLive);
  bool Save(uint32_t h = kLive);
  // Command k's table gets new words and the host tells the plug-in with VAL.
  void ChangeTable(int k, const devhost::Words& words, uint32_t h = kLive);
  // The knock detection gets a new value and the host sends KNK.
  void ChangeKnock(int32_t value, uint32_t h = kLive);
  void BeginScale(const std::string& key, uint32_t h = kLive) { Call("DEBSETCMP", key, h); }

  void ExpectBox(const std::string& text, int answer = plat::ui::IDOK, std::function<void()> whileUp = {});
  void OnMapDialog(std::vector<step::Step> steps);

  bool ReportShown();
  Rows ReportRows();

  // The texts written into a datum, in order.
  std::vector<std::string> TextsWritten(const std::string& name) const;
  std::vector<devhost::Words> TablesWritten(const std::string& name) const;
  // The on values sent with a code, by name, in order.
  std::vector<std::pair<std::string, int32_t>> Switches(int32_t code) const;

  devhost::Plugin* plugin = nullptr;
};

}  // namespace cmptest
