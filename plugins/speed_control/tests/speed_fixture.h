// The scene of the speed control tests: one plug-in of the design loaded and greeted, a document
// built by SpeedDocument on a handle, and short ways to send its verbs and see what a person
// would see.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host_fixture.h"
#include "plat/ui/test.h"
#include "speed_document.h"

namespace speedtest {

using devhost::Boxed;
using devhost::kMachine;
using Rows = std::vector<std::string>;
using Keys = std::vector<std::string>;
namespace step = plat::ui::test;

inline constexpr const char* kHeading1 = "MAPFOLIO MAJOR ERROR";
inline constexpr const char* kHeading2 = "This Mapfolio cannot be used and cannot be saved:";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kFormatUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nCommand format unknown\nAction canceled";
inline constexpr const char* kAnotherAction =
    "This function can not be executed\nAn other action is running on this machine";
inline constexpr const char* kSpeedAgain = "Configure again the vehicle speed control";
inline constexpr const char* kSeveralSources = "Several vehicle speed configurations requested";
inline constexpr const char* kUnknownSource = "Vehicle speed is requested on unknown measurements";
inline constexpr const char* kNotMeasured = "Vehicle speed is requested on a non-existing measurement";
inline constexpr const char* kSignature = "Unknown configuration table structure";

// The dialogs.
inline constexpr int32_t kMapDialog = 1011;
inline constexpr int32_t kVerticalCombo = 1021;
inline constexpr int32_t kHorizontalCombo = 1022;
inline constexpr int32_t kSpeedDialog = 1012;
inline constexpr int32_t kNoSpeed = 1026, kNonDrivingSpeed = 1027, kDrivingSpeed = 1028, kSpeedNote = 1030;

// The key of a map scale action on map m: one character, then the map's name.
inline std::string MapKey(const Variant& v, std::size_t m) { return "x" + v.MapName(m); }
inline constexpr const char* kSpeedKey = "ACT_SPD";

// A draft that a RUN must refuse, named for the test.
struct RunFailure {
  const char* what;
  void (*change)(SpeedDocument&);
};
inline void PrintTo(const RunFailure& c, std::ostream* os) { *os << c.what; }

// The rows of a finding that begins with the two heading lines.
inline Rows Finding(const std::string& line, const std::string& again) { return {kHeading1, kHeading2, line, again}; }

class SpeedTest : public devhost::HostTest {
 protected:
  explicit SpeedTest(const Variant& variant) : v(variant) {}
  void SetUp() override;

  SpeedDocument Draft() const { return SpeedDocument(v); }
  // Writes the document on handle h and empties the log.
  devhost::Document& Write(const SpeedDocument& document, uint32_t h = kLive);
  // A verb by its three letters ("RUN" sends RUNSET<code>).
  void Call(const std::string& verb, const std::string& key, uint32_t h = kLive);
  void Run(uint32_t h = kLive) { Call("RUN", RunKey(v), h); }
  // RUN, then the log and the journal emptied.
  void Loaded(uint32_t h = kLive);
  devhost::Document& Load(const SpeedDocument& document, uint32_t h = kLive);
  bool Save(uint32_t h = kLive);
  // A datum of the document gets new words or a new value and the host tells the plug-in with
  // the verb (change count 1).
  void ChangeTable(const devhost::Words& words, uint32_t h = kLive);
  void ChangeSensors(const devhost::Words& words, uint32_t h = kLive);
  void ChangeWheels(int32_t word, uint32_t h = kLive);

  void ExpectBox(const std::string& text, int answer = plat::ui::IDOK, std::function<void()> whileUp = {});
  void OnMapDialog(std::vector<step::Step> steps);
  void OnSpeedDialog(std::vector<step::Step> steps);

  // The report window "<title> ECU-1".
  bool ReportShown();
  Rows ReportRows();
  // The major error of a failed RUN.
  std::string MajorError() const;

  // The maps' inputs as the document holds them, in table order: vertical, horizontal, ...
  std::vector<int32_t> MapInputs(devhost::Document& doc) const;
  // The inputs set by the host calls since the log was emptied, in order.
  std::vector<int32_t> InputsSent() const;
  // The values sent for the script's names and the design's action since the log was emptied.
  std::vector<int32_t> ActionSwitches() const;
  std::vector<int32_t> ScriptSwitches() const;
  // The data transmitted (mode -1) and requested from the machine (mode 3) since the log was
  // emptied, in order.
  std::vector<std::string> Transmitted(int32_t mode = -1) const;
  std::vector<std::string> Requested() const { return Transmitted(3); }
  // The tables written into the configuration table.
  std::vector<devhost::Words> TablesWritten() const;

  const Variant& v;
  devhost::Plugin* plugin = nullptr;
};

// The combo's rows and its selected text.
Rows ComboRows(plat::ui::Wnd& dialog, int32_t id);
std::string Selected(plat::ui::Wnd& dialog, int32_t id);

}  // namespace speedtest
