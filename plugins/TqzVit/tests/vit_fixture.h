// The scene of the speed measurement tests: the plug-in loaded and greeted, a document built by
// VitDocument on a handle, and short ways to send its verbs and see what a person would see.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "plat/ui/test.h"
#include "vit_document.h"

namespace vittest {

using devhost::Boxed;
using devhost::kMachine;
using Rows = std::vector<std::string>;
using Keys = std::vector<std::string>;
using Names = std::vector<std::string>;
namespace step = plat::ui::test;

inline constexpr uint32_t kLive = 8;     // a handle with a machine
inline constexpr uint32_t kOffline = 3;  // a handle that never has one

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of speed "
    "measurements configurations aborted.\nContact Velqor";
inline constexpr const char* kFormatUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nCommand table format unknown\nAction "
    "canceled";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
// The host error box of a datum the host cannot read.
inline constexpr const char* kTargetError = "Action canceled\nDll target error";
inline constexpr const char* kAnotherAction =
    "This function can not be executed\nAn other action is running on this machine";

// The findings of an entry.
inline constexpr const char* kHeading1 = "MAPFOLIO MAJOR ERROR";
inline constexpr const char* kHeading2 = "This Mapfolio cannot be used and cannot be saved:";
inline constexpr const char* kNotKnown = "Speed measurement configuration not known by the ECU";
inline constexpr const char* kUnknownStructure = "Unknown configuration table structure";
inline constexpr const char* kMinVertical = "Vertical scale variable of minimum speed limit map unknown";
inline constexpr const char* kMinHorizontal = "Horizontal scale variable of minimum speed limit map unknown";
inline constexpr const char* kMaxVertical = "Vertical scale variable of maximum speed limit map unknown";
inline constexpr const char* kMaxHorizontal = "Horizontal scale variable of maximum speed limit map unknown";

inline constexpr int32_t kMapDialog = 1012;
inline constexpr int32_t kVerticalCombo = 1022;
inline constexpr int32_t kHorizontalCombo = 1023;

using InputSet = devhost::MapInputSet;

class VitTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // Writes the document on handle h and empties the log.
  devhost::Document& Write(const VitDocument& document, uint32_t h = kLive);
  // A verb export by its full name.
  void Call(const std::string& exportName, const std::string& key, uint32_t h = kLive);
  void Run(uint32_t h = kLive) { Call("RUNSETVIT", kRunKey, h); }
  // RUN, then the log and the journal emptied.
  void Loaded(uint32_t h = kLive);
  devhost::Document& Load(const VitDocument& document, uint32_t h = kLive);
  // A RUN that fails: its box answered.
  void FailedRun(uint32_t h = kLive);
  bool Save(uint32_t h = kLive);
  // Entry e's table gets new words and the host tells the plug-in with VAL.
  void ChangeTable(int e, const devhost::Words& words, uint32_t h = kLive);
  // A datum gets a new int value, and the host sends `verb` about it.
  void ChangeInt(const std::string& name, int32_t value, const std::string& verb, uint32_t h = kLive);
  void BeginScale(const std::string& map, uint32_t h = kLive) { Call("DEBECHVIT", ScaleKey(map), h); }

  // What the person answers to the next box.
  void ExpectBox(const std::string& text, int answer = plat::ui::IDOK, std::function<void()> whileUp = {});
  // What the person does in the map scale dialog.
  void OnMapDialog(std::vector<step::Step> steps);

  // The report window "Speed measurement configuration errors ECU-1": whether it is shown, its rows.
  bool ReportShown();
  Rows ReportRows();

  // The tables written into a datum, in order.
  std::vector<devhost::Words> TablesWritten(const std::string& name) const;
  // The ints written into a datum, in order.
  std::vector<int32_t> IntsWritten(const std::string& name) const;
  // The names of the data written with ints, in order.
  Names IntWrites() const;
  // The data enabled or disabled, in order, and the value sent for each.
  std::vector<std::pair<std::string, int32_t>> Enables() const;
  // The data sent since the log was last emptied with ACT_TRANSMIT in `mode` (-1: transmitted, 3:
  // requested from the machine), in order.
  Names Transmitted(int32_t mode = -1) const;
  Names Requested() const { return Transmitted(3); }

  devhost::Plugin* plugin = nullptr;
};


}  // namespace vittest
