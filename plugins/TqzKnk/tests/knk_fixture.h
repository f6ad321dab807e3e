// The scene of the knock detection tests: the plug-in loaded and greeted, a document built by
// KnkDocument on a handle, and short ways to send its verbs and see what a person would see.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host_fixture.h"
#include "knk_document.h"
#include "plat/ui/test.h"

namespace knktest {

using devhost::Boxed;
using devhost::kMachine;
inline constexpr uint32_t kLive = 8;     // a handle with a machine
inline constexpr uint32_t kOffline = 3;  // a handle that never has one


inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nKnock management homogeneity control "
    "aborted.\nContact Velqor";
inline constexpr const char* kNotKnown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nKnock configuration not known by the ECU";
inline constexpr const char* kWindowStart = "Starting angle of knock window measurement out of allowed range";
inline constexpr const char* kFrequency = "Frequency of knock signal filtering out of the allowed range";
inline constexpr const char* kFaultWithoutDetection = "Sensor error configuration without detection configuration";
inline constexpr const char* kCoefficient = "Cylinder per cylinder correction coefficient out of the allowed range";
inline constexpr const char* kSensor2Cylinders = "Not existing cylinders affected to knoc sensor 2";
inline constexpr const char* kMapIncorrect = "Incorrect map, correct it so that the knock detection can operate";
inline constexpr const char* kMapTooBig =
    "Map size too big, suppress some lines and/or columns so that the knock detection can operate";
inline constexpr const char* kMapNotRising = "Map scales not increasing, correct it so that the knock detection can operate";
inline constexpr const char* kInternalError = "Action canceled\nTolmira internal error";
inline constexpr const char* kDataError = "Action canceled\nDll data error";

// The report windows by their titles, and the map size window.
inline constexpr const char* kKnockReport = "Knock configuration errors";
inline constexpr const char* kMapReport = "Errors of main injection phase knock correction map";
inline constexpr const char* kSizeWindow = "Size of main injection phase knock correction map";

using devhost::Lines;

using devhost::Failing;

class KnkTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // Writes the document on handle h and empties the log.
  devhost::Document& Write(const KnkDocument& document, uint32_t h = kLive);
  devhost::Document& Doc(uint32_t h = kLive) { return host.Doc(int32_t(h)); }

  // "RUN" -> RUNSETKNK, "MAPEDI" -> MAPEDIKNK ...: the verb with the key.
  void Verb(const std::string& verb, const std::string& key, uint32_t h = kLive);
  void Run(uint32_t h = kLive) { Verb("RUNSET", kRunKey, h); }
  void Close(uint32_t h = kLive) { Verb("CLSSET", kRunKey, h); }
  bool Save(uint32_t h = kLive);
  // RUN, then the log and the journal emptied.
  void Loaded(uint32_t h = kLive);
  // The document written and loaded.
  void Loaded(const KnkDocument& document, uint32_t h = kLive);

  // The next box the person sees: its text.
  void ExpectBox(const std::string& text);

  // A window of the machine ("<title> ECU-1"): whether it exists and is shown, and its rows.
  bool WindowExists(const std::string& title);
  bool ReportShown(const std::string& title);
  std::vector<std::string> ReportRows(const std::string& title);

  // The names and values of the calls of a code, in order.
  std::vector<std::pair<std::string, int32_t>> Sent(int32_t code);
  // The data written with ACT_WRITE_DATA as word tables, by name, in order.
  std::vector<devhost::Words> WrittenTables(const std::string& name);

  devhost::Plugin* plugin = nullptr;
};

}  // namespace knktest
