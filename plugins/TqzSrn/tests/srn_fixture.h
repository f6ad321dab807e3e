// The scene of the RPM sensors tests: the plug-in loaded and greeted, a document built by
// SrnDocument on a handle, and short ways to send its verbs and see what a person would see.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "plat/ui/test.h"
#include "srn_document.h"

namespace srntest {

using devhost::Boxed;
using devhost::kMachine;
inline constexpr uint32_t kLive = 8;     // a handle with a machine
inline constexpr uint32_t kOffline = 3;  // a handle that never has one

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of RPM sensors "
    "calibrations aborted.\nContact Velqor";
inline constexpr const char* kUnknownStructure =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nUnknown sensor configuration structure";
inline constexpr const char* kNoKind = "No sensor configuration selected";
inline constexpr const char* kManyKinds = "Many sensor configurations selected together";
inline constexpr const char* kKindNotKnown = "Sensor configuration not known by the ECU";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kFormatUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nSensor configuration table format "
    "unknown\nAction canceled";
inline constexpr const char* kAnotherAction =
    "This function can not be executed\nAn other action is running on this machine";
inline constexpr const char* kReportTitle = "RPM sensors configuration errors ECU-1";
inline constexpr const char* kHelpKind =
    "The ECU can give you the choice between Hall effect and inductive sensors.\nSelect the type following the "
    "engine equipment.";

// The sensor kind dialog and its controls.
inline constexpr int32_t kKindDialog = 1009;
inline constexpr int32_t kInductive = 1078;
inline constexpr int32_t kHall = 1079;
inline constexpr int32_t kPicture = 1082;
inline constexpr int32_t kWarningNote = 1083;
inline constexpr int32_t kTuningNote = 1084;

// The code datum's values.
inline constexpr int32_t kCodeFailed = 0xFFFF;

using devhost::Failing;

class SrnTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // Writes the document on handle h and empties the log.
  devhost::Document& Write(const SrnDocument& document, uint32_t h = kLive);
  // The default document, written and RUN, with the log and the journal emptied.
  devhost::Document& Loaded(const SrnDocument& document = {}, uint32_t h = kLive);

  // "RUN" -> RUNSETSRN ...: the verb with the key.
  void Verb(const std::string& verb, uint32_t h, const std::string& key);
  void Run(uint32_t h = kLive) { Verb("RUN", h, kRunKey); }
  void Close(uint32_t h = kLive) { Verb("CLS", h, kRunKey); }
  bool Save(uint32_t h = kLive);
  void Begin(const std::string& key, uint32_t h = kLive) { Verb("DEB", h, key); }
  // A change notice for a datum whose value the test has changed: its change count goes up.
  void Changed(devhost::Document& doc, const std::string& name, uint32_t h = kLive);

  void ExpectBox(const std::string& text);
  std::vector<std::string> ReportRows();
  bool ReportShown();

  // The int values written to a datum, in order.
  std::vector<int32_t> WrittenInts(const std::string& name);
  // The tables written to a datum, in order.
  std::vector<devhost::Words> WrittenTables(const std::string& name);

  devhost::Plugin* plugin = nullptr;
};

}  // namespace srntest
