// The scene of the gearbox tests: the plug-in loaded and greeted, a document built by GeaDocument
// on a handle, and short ways to send its verbs and see what a person would see.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gea_document.h"
#include "host_fixture.h"
#include "plat/ui/test.h"

namespace geatest {

using devhost::Boxed;
using devhost::kMachine;

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of gearbox "
    "calibration aborted.\nContact Velqor";
inline constexpr const char* kNotReceived =
    "Gearbox configuration has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kFormatUnknown =
    "Gearbox configuration format unknown\nYou first have to configure the gearbox\nAction canceled";
inline constexpr const char* kAnotherAction =
    "This function can not be executed\nAn other action is running on this machine";
inline constexpr const char* kDataError = "Action canceled\nDll data error";

// The findings of the check, one report row each.
inline constexpr const char* kNoGear = "No gear in the gearbox configuration, gear box is to be configured";
inline constexpr const char* kLayoutUnknown = "Gearbox configuration not known by the ECU, gear box is to be configured";
inline constexpr const char* kTooManyGears = "Too many gears in the gearbox configuration, gear box is to be configured";
inline constexpr const char* kGearNames = "Error in gear names, gear box is to be configured";
inline constexpr const char* kGearPositions = "Error in gear positions measurements, gear box is to be configured";
inline constexpr const char* kChangeValues = "Error in gear changing configuration values, gear box is to be configured";
inline constexpr const char* kNoSwitch = "No gear shift signal switch configuration, gear box is to be configured";
inline constexpr const char* kTwoSwitches =
    "More than one gear shift signal switch configuration, gear box is to be configured";
inline constexpr const char* kSwitchNotKnown =
    "Gear shift signal switch configuration not known by the ECU, gear box is to be configured";
inline constexpr const char* kInvalidSwitch = "Invalid gear shift signal switch configuration, gear box is to be configured";

inline constexpr const char* kSetKey = "ACT_SETGEA";
inline constexpr int32_t kMapDialog = 1010;
inline constexpr int32_t kVerticalCombo = 1071;
inline constexpr int32_t kHorizontalCombo = 1073;
// The key of a map scale action on map m: a prefix, "_" and the map's name.
inline std::string MapKey(std::size_t m) { return "ECH_" + Map(m); }

class GeaTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // Writes the document on handle h and empties the log.
  devhost::Document& Write(const GeaDocument& document, uint32_t h = kLive);
  // A verb export by its full name.
  void Call(const std::string& exportName, const std::string& key, uint32_t h = kLive);
  void Run(uint32_t h = kLive) { Call("RUNSETGEA", kRunKey, h); }
  // RUN, then the log and the journal emptied.
  void Loaded(uint32_t h = kLive);
  // Writes the document and loads it.
  devhost::Document& Load(const GeaDocument& document, uint32_t h = kLive);
  bool Save(uint32_t h = kLive);
  // The gearbox table gets new words and the host tells the plug-in (change count 1).
  void ChangeGearbox(const devhost::Words& words, uint32_t h = kLive);

  // What the person answers to the next box.
  void ExpectBox(const std::string& text, int answer = plat::ui::IDOK, std::function<void()> whileUp = {});

  // The report window "Gearbox configuration errors ECU-1": whether it exists and is shown, and
  // its rows.
  bool ReportShown();
  std::vector<std::string> ReportRows();

  // The scale inputs of map m as the document holds them.
  std::pair<int32_t, int32_t> MapInputs(devhost::Document& doc, std::size_t m);

  devhost::Plugin* plugin = nullptr;
};

}  // namespace geatest
