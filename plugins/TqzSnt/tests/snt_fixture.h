// The scene of the SENT tests: the plug-in loaded and greeted, a document built by SntDocument on
// a handle, and short ways to send its verbs and see what a person would see.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "plat/ui/test.h"
#include "snt_document.h"

namespace snttest {

using devhost::Boxed;
using devhost::Failing;
using devhost::kMachine;
inline constexpr uint32_t kLive = 9;     // a handle with a machine
inline constexpr uint32_t kOffline = 3;  // a handle that never has one

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of SENT "
    "communication configurations aborted.\nContact Velqor";
inline constexpr const char* kNotKnown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nSENT communication configuration not "
    "known by the ECU";
inline constexpr const char* kFormatUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nSent communication command table "
    "format unknown\nAction canceled";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kAnotherAction =
    "This function can not be executed\nAn other action is running on this machine";
inline constexpr const char* kNoCommunication =
    "The ECU is switched off or does not communicate.\nSwitch it on then request the communication try again.";
inline constexpr const char* kEngineMustStop = "The engine must be stopped to activate this configuration";
inline constexpr const char* kResetFailed =
    "Machine reset failed\nSorry, you have to switch off the machine by hand then switch it on again";
inline constexpr const char* kReportTitle = "SENT communications configuration errors ECU-1";
inline constexpr const char* kStartTry = "Start communication try";
inline constexpr const char* kStopTry = "Stop communication try";
inline constexpr const char* kNotActivated = "NOT ACTIVATED";

// The track dialog and its controls.
inline constexpr int32_t kTrackDialog = 1011;
inline constexpr int32_t kTick = 1023;
inline constexpr int32_t kTickSpin10 = 1024;
inline constexpr int32_t kTickSpin1 = 1025;
inline constexpr int32_t kPause = 1027;
inline constexpr int32_t kNibbles = 1028;
inline constexpr int32_t kNibblesSpin = 1029;
inline constexpr int32_t kTry = 1031;
inline constexpr int32_t kFast1Type = 1033;
inline constexpr int32_t kFast1Variable = 1035;
inline constexpr int32_t kFast2Type = 1037;
inline constexpr int32_t kSerialType = 1041;
inline constexpr int32_t kSerialVariable = 1043;
inline constexpr int32_t kConfigure = 1045;

// A measure of the list after the document's own, with its conversion map when mapId is not 0.
struct Measure {
  const char* name;
  int32_t id;
  int32_t kind;
  const char* label;
  const char* map;
  int32_t mapId;
};
// What every conversion map holds before a sensor dialog writes one.
inline const devhost::Words kExistingMap = {28, 1, 2, 0, 11, 12, 13, 14, 15, 0, 0, 65535, 5, 6};

// The DEB key of track i (0 to 3).
inline std::string EditKey(std::size_t i) { return "x" + kTracks[i]; }

class SntTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // Writes the document on handle h and empties the log.
  devhost::Document& Write(const SntDocument& document, uint32_t h = kLive);
  // The document, written and RUN, with the log and the journal emptied.
  devhost::Document& Loaded(const SntDocument& document = {}, uint32_t h = kLive);

  // "RUN" -> RUNSETSNT ...: the verb with the key.
  void Verb(const std::string& verb, uint32_t h, const std::string& key);
  void Run(uint32_t h = kLive) { Verb("RUN", h, kRunKey); }
  void Close(uint32_t h = kLive) { Verb("CLS", h, kRunKey); }
  bool Save(uint32_t h = kLive);
  void Begin(std::size_t track, uint32_t h = kLive) { Verb("DEB", h, EditKey(track)); }
  // A track the test has changed in the document: its change count goes up, then VAL or REC.
  void Changed(devhost::Document& doc, std::size_t track, const std::string& verb = "VAL", uint32_t h = kLive);

  // Track 1 (`track`) of a document whose measure list holds `measures` after its own, RUN, its
  // dialog opened and "Configure the sensor" pressed in it: `inTrack` is what the person does
  // then (Cancel when empty), `inSensor` what they do in the sensor dialog (template
  // `sensorDialog`) and `inSensorAgain`, when given, at its second opening.
  devhost::Document& OpenSensorDialog(std::span<const Measure> measures, int32_t sensorDialog,
                                      const devhost::Words& track, std::vector<plat::ui::test::Step> inSensor,
                                      std::vector<plat::ui::test::Step> inTrack, uint32_t h,
                                      std::vector<plat::ui::test::Step> inSensorAgain = {});

  // What the person does in the next track dialog.
  void Person(std::vector<plat::ui::test::Step> steps);
  void ExpectBox(const std::string& text);
  std::vector<std::string> ReportRows();
  bool ReportShown();
  // The tables written to a datum, in order.
  std::vector<devhost::Words> WrittenTables(const std::string& name);

  devhost::Plugin* plugin = nullptr;
};

}  // namespace snttest
