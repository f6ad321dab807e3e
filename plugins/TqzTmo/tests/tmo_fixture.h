// The scene of the command tests: the plug-in loaded and greeted, a document on a handle, and
// short ways to send its verbs and to see what a person and the machine would see.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "plat/ui/test.h"
#include "tmo_document.h"

namespace tmotest {

using devhost::Boxed;
using devhost::Failing;
using devhost::kMachine;

inline constexpr uint32_t kLive = 8;     // a handle with a machine
inline constexpr uint32_t kOffline = 3;  // a handle that never has one
inline constexpr const char* kAction = "ACT_SETTMO";

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of engine "
    "commands tests calibration aborted.\nContact Velqor";
inline constexpr const char* kNotKnownByEcu =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nEngine commands tests configuration "
    "not known by the ECU";
inline constexpr const char* kConfigError = "Error in engine commands tests configuration";
inline constexpr const char* kUnknownType = "Unknown engine commands tests configuration type";
inline constexpr const char* kLinkOff = "Machine connection switch off\nCalibration aborted";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kFormatUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nConfig table format unknown\nAction "
    "canceled";
inline constexpr const char* kAnotherAction =
    "This function can not be executed\nAn other calibration is running on this machine";
inline constexpr const char* kReportTitle = "Engine commands  tests configuration errors ECU-1";
inline constexpr const char* kTestTitle = "Engine commands tests execution ECU-1";

// The test dialog and its controls.
inline constexpr int32_t kTestDialog = 1010;
inline constexpr int32_t kExit = 1;
inline constexpr int32_t kWaiting = 1045;
inline constexpr int32_t kFirstRadio = 1021;  // + n for channel n
inline constexpr int32_t kRunStop = 1040;
inline constexpr int32_t kPicture = 1043;
inline constexpr int32_t kWarningNote = 1044;
inline constexpr int32_t kHelpNote = 1042;

class TmoTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // Writes the document on handle h and empties the log.
  devhost::Document& Write(const TmoDocument& document = {}, uint32_t h = kLive);
  // The document written and RUN, with the log and the journal emptied.
  devhost::Document& Loaded(const TmoDocument& document = {}, uint32_t h = kLive);

  // "RUN" -> RUNSETTMO ...: the verb with the key.
  void Verb(const std::string& verb, uint32_t h, const std::string& key);
  void Run(uint32_t h = kLive) { Verb("RUN", h, kRunKey); }
  bool Save(uint32_t h = kLive);
  void Begin(uint32_t h = kLive, const std::string& key = kAction) { Verb("DEB", h, key); }
  // The machine sent the datum back with this value.
  void Received(devhost::Document& doc, const devhost::Words& value, uint32_t h = kLive);

  void ExpectBox(const std::string& text, int answer = plat::ui::IDOK);
  void Person(std::vector<plat::ui::test::Step> steps);
  std::vector<std::string> ReportRows();
  bool ReportShown();

  // The tables written to the datum, in order.
  std::vector<devhost::Words> Written();

  devhost::Plugin* plugin = nullptr;
};

}  // namespace tmotest
