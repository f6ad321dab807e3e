// The scene of the modification groups tests: the plug-in loaded and greeted, a document built by
// MdsDocument on a handle, and short ways to send its verbs and see what a person would see.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "mds_document.h"
#include "plat/ui/test.h"

namespace mdstest {

using devhost::Boxed;
using devhost::kMachine;
using Rows = std::vector<std::string>;
using Keys = std::vector<std::string>;
namespace step = plat::ui::test;

inline constexpr uint32_t kLive = 8;     // a handle with a machine
inline constexpr uint32_t kOffline = 3;  // a handle that never has one

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of supplementary "
    "modifications calibration aborted.\nContact Velqor";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kAnotherAction =
    "This function can not be executed\nAn other calibration is running on this machine";
inline constexpr const char* kLimitsCrossed =
    "The activation minimum value must not be higher than the activation maximum value";
inline constexpr const char* kActionError = "Action canceled\nDll action error";  // a call failing with 3
inline constexpr const char* kNotEnabled = "MODIFICATION NOT ENABLED";

// The report's rows.
inline constexpr const char* kHeading1 = "MAPFOLIO MAJOR ERROR";
inline constexpr const char* kHeading2 = "This Mapfolio cannot be used and cannot be saved:";
inline constexpr const char* kSizeUnknown = "RPM supplementary modifications configuration not known by the ECU";
inline constexpr const char* kSignatureUnknown = "Unknown modifications configuration table structure";
inline constexpr const char* kVariableUnknown = "Modification management data not known by the ECU";
inline constexpr const char* kLimitsWrong = "Error in selected activation values of modification";
inline std::string GroupHeading(int n) { return "Supplementary modification #" + std::to_string(n) + " configuration"; }

inline constexpr const char* kSetKey = "ACT_SETMDS";
inline constexpr int32_t kEditor = 1010;
inline constexpr const char* kEditorTitle = "Supplementary modifications configuration ECU-1";

// The editor's controls.
inline constexpr int32_t kVariableCombo = 1072, kMinText = 1074, kMinSpin = 1076, kMinTrack = 1077,
                         kMaxText = 1080, kMaxSpin = 1082, kMaxTrack = 1083, kSameVariable = 1084,
                         kTabs = 1086, kNote = 1088;
// The controls greyed while the group has no variable to choose limits of.
inline const std::vector<int32_t>& LimitControls() {
  static const std::vector<int32_t> ids{kMinSpin, kMinTrack, kMaxSpin, kMaxTrack, kSameVariable};
  return ids;
}

// One group's id words and limits, as the table holds them.
inline devhost::Words GroupWords(const devhost::Words& t, int g) {
  return {t[std::size_t(5 + 2 * g)], t[std::size_t(6 + 2 * g)], t[std::size_t(11 + 2 * g)],
          t[std::size_t(12 + 2 * g)]};
}

// What a person sees of the open editor, for the test's checks.
struct EditorView {
  int32_t tab = -1;
  std::vector<std::string> tabs;
  std::vector<std::string> entries;
  std::string selected;
  std::string minText;
  std::string maxText;
  int32_t minPos = 0, maxPos = 0, rangeMin = 0, rangeMax = 0;
  int32_t sameVariable = -1;
  std::vector<bool> limitControlsEnabled;
  std::string note;
};

class MdsTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // Writes the document on handle h and empties the log.
  devhost::Document& Write(const MdsDocument& document, uint32_t h = kLive);
  // A verb export by its full name.
  void Call(const std::string& exportName, const std::string& key, uint32_t h = kLive);
  void Run(uint32_t h = kLive) { Call("RUNSETMDS", kRunKey, h); }
  void Deb(uint32_t h = kLive, const std::string& key = kSetKey) { Call("DEBSETMDS", key, h); }
  void Rst(uint32_t h = kLive, const std::string& key = kSetKey) { Call("RSTSETMDS", key, h); }
  // RUN, then the log and the journal emptied.
  void Loaded(uint32_t h = kLive);
  // Writes the document and loads it.
  devhost::Document& Load(const MdsDocument& document, uint32_t h = kLive);
  bool Save(uint32_t h = kLive);
  // The activation table gets new words and the host tells the plug-in with VAL.
  void ChangeTable(const devhost::Words& words, uint32_t h = kLive, int32_t count = 1);
  // A datum gets a new label and the host tells the plug-in with TIT.
  void ChangeLabel(const std::string& name, const std::string& label, uint32_t h = kLive);

  void ExpectBox(const std::string& text, int answer = plat::ui::IDOK, std::function<void()> whileUp = {});
  // What the person does in the activation editor.
  void OnEditor(std::vector<step::Step> steps);
  // A look at the open editor.
  static step::Step Look(EditorView& view);

  bool ReportShown();
  Rows ReportRows();

  // The texts written into the description datum, in order.
  std::vector<std::string> Descriptions() const;
  // The activation tables written, in order.
  std::vector<devhost::Words> TablesWritten() const;

  devhost::Plugin* plugin = nullptr;
};

}  // namespace mdstest
