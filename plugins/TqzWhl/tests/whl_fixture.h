// The scene of the driving wheels tests: the plug-in loaded and greeted, a document built by
// WhlDocument on a handle, and short ways to send its verbs and see what a person would see.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "plat/ui/test.h"
#include "whl_document.h"

namespace whltest {

using devhost::Boxed;
using devhost::kMachine;
using Rows = std::vector<std::string>;
using Keys = std::vector<std::string>;
namespace step = plat::ui::test;

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of driving "
    "wheels configuration aborted.\nContact Velqor";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kAnotherAction =
    "This function can not be executed\nAn other action is running on this machine";
inline constexpr const char* kDataError = "Action canceled\nDll data error";

// The lines of the findings after their two heading lines.
inline constexpr const char* kHeading1 = "MAPFOLIO MAJOR ERROR";
inline constexpr const char* kHeading2 = "This Mapfolio cannot be used and cannot be saved:";
inline constexpr const char* kNotKnown = "Driving wheels configuration not known by the ECU";
inline constexpr const char* kSeveralDriving = "Several driving wheels configurations requested";
inline constexpr const char* kSeveralNonDriving = "Several non-driving wheels configurations requested";
inline constexpr const char* kIncompatible =
    "Incompatible configurations of driving and non-driving wheels are requested";
inline constexpr const char* kNotMeasured = "Some configurations are requested on non-existing measurements";
inline constexpr const char* kAgainDriving = "Configure again the driving wheels";
inline constexpr const char* kAgainNonDriving = "Configure again the non-driving wheels";

inline constexpr const char* kSetKey = "ACT_SETWHL";
inline constexpr int32_t kWheelsDialog = 1021;
inline constexpr const char* kDialogTitle = "Driving wheels configuration - ECU-1";

// The dialog's radios.
inline constexpr int32_t kDrivingNone = 1039, kDrivingFront = 1034, kDrivingRear = 1035, kDrivingFrontRear = 1036,
                         kDrivingSpeed = 1037, kDrivingEngine = 1038;
inline constexpr int32_t kNonDrivingNone = 1044, kNonDrivingFront = 1040, kNonDrivingRear = 1041,
                         kNonDrivingSpeed = 1042, kNonDrivingCalculated = 1043;
inline const std::vector<int32_t>& Radios() {
  static const std::vector<int32_t> ids{kDrivingNone,    kDrivingFront,    kDrivingRear,    kDrivingFrontRear,
                                        kDrivingSpeed,   kDrivingEngine,   kNonDrivingNone, kNonDrivingFront,
                                        kNonDrivingRear, kNonDrivingSpeed, kNonDrivingCalculated};
  return ids;
}

// Every input measured but the rear wheels.
inline WhlDocument WithoutRearWheels() {
  WhlDocument d;
  d.inputs = {{kFrontLeftId}, {kFrontRightId}, {kVehicleSpeedId}, {kGearPositionId}};
  return d;
}
// No input of the wheels measured.
inline WhlDocument WithoutInputs() {
  WhlDocument d;
  d.inputs = {{kOtherInputId}};
  return d;
}

class WhlTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // Writes the document on handle h and empties the log.
  devhost::Document& Write(const WhlDocument& document, uint32_t h = kLive);
  // A verb export by its full name.
  void Call(const std::string& exportName, const std::string& key, uint32_t h = kLive);
  void Run(uint32_t h = kLive) { Call("RUNSETWHL", kRunKey, h); }
  void Deb(uint32_t h = kLive, const std::string& key = kSetKey) { Call("DEBSETWHL", key, h); }
  // RUN, then the log and the journal emptied.
  void Loaded(uint32_t h = kLive);
  // Writes the document and loads it.
  devhost::Document& Load(const WhlDocument& document, uint32_t h = kLive);
  bool Save(uint32_t h = kLive);
  // The mask gets a new value and the host tells the plug-in with VAL (change count `count`).
  void ChangeMask(int32_t mask, uint32_t h = kLive, int32_t count = 1);
  // The sensor configuration table gets new words and the host tells the plug-in with SEN.
  void ChangeSensors(const devhost::Words& words, uint32_t h = kLive, int32_t count = 1);

  // What the person answers to the next box.
  void ExpectBox(const std::string& text, int answer = plat::ui::IDOK, std::function<void()> whileUp = {});
  // What the person does in the driving wheels dialog.
  void OnWheels(std::vector<step::Step> steps);

  // The report window "Driving wheels configuration errors ECU-1": whether it is shown, and its rows.
  bool ReportShown();
  Rows ReportRows();

  // The last int written into a datum (the command word, the mask), or nothing.
  std::vector<int32_t> Written(const std::string& name) const;
  // The enabled state of a datum and of the wheel speed action as the document holds them.
  int32_t Enabled(devhost::Document& doc, const std::string& name) { return doc.At(name).enabled; }
  int32_t ActionEnabled() { return host.settings.actions[kWheelAction].enabled; }
  // The data requested from the machine (ACT_TRANSMIT mode 3), in order.
  std::vector<std::string> Requested() const { return TransmittedNames(3); }

  devhost::Plugin* plugin = nullptr;
};

}  // namespace whltest
