// The scene of the calibration tests: the plug-in loaded and greeted, a document built by
// CalDocument on a handle, and short ways to send its verbs and see what a person would see.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cal_document.h"
#include "host_fixture.h"
#include "plat/ui/test.h"

namespace caltest {

using devhost::Boxed;
using devhost::Failing;
using devhost::kMachine;

inline constexpr uint32_t kLive = 9;     // a handle with a machine
inline constexpr uint32_t kOffline = 3;  // a handle that never has one

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of calibrations "
    "configurations aborted.\nContact Velqor";
inline constexpr const char* kAnotherCalibration =
    "This function can not be executed\nAn other calibration is running on this machine";
inline constexpr const char* kStructureNotKnown =
    "Potentiometer calibration configuration not known by the ECU : You have to calibrate the potentiometer";
inline constexpr const char* kWrongValues =
    "Unknown potentiometre calibration table structure : You have to calibrate the potentiometer";
inline constexpr const char* kDataError = "Action canceled\nDll data error";

inline constexpr const char* kReportTitle = "Potentiometers calibration configuration errors";
inline constexpr int32_t kReportList = 1105;

// The tick-over dialog and its controls.
inline constexpr const char* kRacKey = "ACT_SETRAC";
inline constexpr int32_t kRacDialog = 1009;
inline constexpr int32_t kBaseEdit = 1067;
inline constexpr int32_t kCutoffEdit = 1068;
inline constexpr int32_t kPositionDisplay = 1072;
inline constexpr int32_t kPedalEdit = 1074;
inline constexpr int32_t kRecordButton = 1076;
inline constexpr int32_t kProgress = 1078;

// The heading the report gives item i: its table's label in capitals.
std::string ItemHeading(std::size_t i);

class CalTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // Writes the document on handle h and empties the log.
  devhost::Document& Write(const CalDocument& document, uint32_t h = kLive);

  // "RUN" -> RUNSETCAL ...: a verb of the session's SET object; "DEB" -> DEBSETRAC ...: one of the
  // tick-over tuning.
  void Verb(const std::string& verb, const std::string& key, uint32_t h = kLive);
  void Rac(const std::string& verb, const std::string& key, uint32_t h = kLive);
  void Run(uint32_t h = kLive) { Verb("RUN", kRunKey, h); }
  // RUN, then the log and the journal emptied.
  void Loaded(uint32_t h = kLive);
  bool Save(uint32_t h = kLive);
  void Close(uint32_t h = kLive) { Verb("CLS", kRunKey, h); }
  // A TIMSETCAL tick with the machine clock at `ms`.
  void Tick(uint32_t ms, const std::string& key = kRacKey, uint32_t h = kLive);

  // What the person will answer.
  void ExpectBox(const std::string& text, int answer = plat::ui::IDOK, std::function<void()> whileUp = {});
  // What the person does in the next tick-over dialog.
  void InRacDialog(std::vector<plat::ui::test::Step> steps);

  // Every box shown so far has the error icon.
  bool AllBoxesAreErrors() {
    for (const auto& e : plat::ui::test::Journal::Instance().Boxes())
      if (e.icon != plat::ui::Icon::Error) return false;
    return true;
  }

  // The report window: whether it is shown, and its rows.
  bool ReportShown();
  std::vector<std::string> ReportRows();

  devhost::Plugin* plugin = nullptr;
};

// Looks at the open dialog: the text of control `id`, the position of the progress bar.
std::string TextOf(plat::ui::Wnd& dialog, int32_t id);
int32_t ProgressOf(plat::ui::Wnd& dialog);

}  // namespace caltest
