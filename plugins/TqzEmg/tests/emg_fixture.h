// The scene of the engine configuration tests: the plug-in loaded and greeted, a document on a
// handle, its verbs, and what a person sees of boxes and the report.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "emg_document.h"
#include "host_fixture.h"
#include "plat/ui/test.h"

namespace emgtest {

using devhost::Boxed;
using devhost::Failing;
using devhost::kMachine;

inline constexpr uint32_t kLive = 8;     // a handle with a machine
inline constexpr uint32_t kOffline = 3;  // a handle that never has one
inline constexpr const char* kEditKey = "ACT_SETEMG";
inline constexpr int32_t kEditDialog = 1008;

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nEngine management homogeneity "
    "control aborted.\nContact Velqor";
inline constexpr const char* kFormatUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nCommand table format "
    "unknown\nAction "
    "canceled";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kUpdating =
    "The flywheel description tables are being automatically updated\nWait for some seconds and try again to "
    "run "
    "this configuration function";
inline constexpr const char* kAnotherAction =
    "This function can not be executed\nAn other action is running on this machine";
inline constexpr const char* kStaleTables =
    "Flywheel description tables are erroneous or not optimized : the engine does not run correctly or at "
    "its best";
inline constexpr const char* kInternalError = "Action canceled\nTolmira internal error";
inline constexpr const char* kDataError = "Action canceled\nDll data error";

class EmgTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // Installs the document on handle h and empties the log.
  devhost::Document& Write(const EmgDocument& document, uint32_t h = kOffline);

  // "RUN" -> RUNSETEMG ...: the verb of the SET object with the key.
  void Verb(const std::string& verb, uint32_t h, const std::string& key);
  void Run(uint32_t h = kOffline) { Verb("RUN", h, kRunKey); }
  // RUN, then the log and the journal emptied.
  void Loaded(uint32_t h = kOffline);
  // SAV: true when the plug-in vetoed the save.
  bool Save(uint32_t h = kOffline);
  void Close(uint32_t h = kOffline) { Verb("CLS", h, kRunKey); }
  void Edit(uint32_t h = kOffline) { Verb("DEB", h, kEditKey); }
  // What the person does in the next engine configuration dialog.
  void OnDialog(std::vector<plat::ui::test::Step> steps);
  // DEB whose dialog the person cancels at once.
  void CancelledEdit(uint32_t h = kOffline);
  // The document on handle h, loaded, and DEB with what the person does in its dialog.
  devhost::Document& EditIn(const EmgDocument& d, std::vector<plat::ui::test::Step> steps, uint32_t h = kOffline);

  // What the person answers to the next box.
  void ExpectBox(const std::string& text, std::function<void()> whileUp = {});

  // The report window "Engine configuration errors ECU-1".
  bool ReportExists();
  bool ReportShown();
  std::vector<std::string> ReportRows();

  // The data written so far, in order.
  std::vector<std::string> WrittenNames();

  devhost::Plugin* plugin = nullptr;
};

}  // namespace emgtest
