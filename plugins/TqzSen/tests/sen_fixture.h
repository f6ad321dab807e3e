// The scene of the measurement inputs tests: the plug-in loaded and greeted, a document built by
// SenDocument on a handle, and short ways to send its verbs and see what a person would see.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "plat/ui/test.h"
#include "sen_document.h"

namespace sentest {

using devhost::Boxed;
using devhost::kMachine;
inline constexpr uint32_t kLive = 8;     // a handle with a machine
inline constexpr uint32_t kOffline = 3;  // a handle that never has one

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of measurement "
    "inputs management aborted\nContact Velqor";
inline constexpr const char* kInternalError = "Action canceled\nTolmira internal error";
inline constexpr const char* kDataError = "Action canceled\nDll data error";
inline constexpr const char* kMapFormatUnknown = "Conversion map format unknown : You have to reload this map";
inline constexpr const char* kNotOnOff =
    "Map datas are not only ON-OFF : on this hyteresis map, all the non zero values are considered as ON and zero "
    "values as OFF";
inline constexpr const char* kLinesStrategy =
    "Map with more than one line : Error strategies are not allowed directly on this map, you have to define them "
    "in the input configuration";
inline constexpr const char* kLinesSpeed =
    "Map with more than one line : Speed conversion strategies with lines scale variable are not allowed on this "
    "configuration";
inline constexpr const char* kAverageUnknown =
    "Unknown average configuration structure : you have to configure the average map vertical scale variable";
inline constexpr const char* kAverageVariableUnknown =
    "Unknown average map vertical scale variable : you have to configure the average map vertical scale variable";

// The key of the inputs action, and the dialogs the edit actions open with the controls the
// tests drive.
inline constexpr const char* kSetKey = "ACT_SETSEN";
inline constexpr int32_t kInputsDialog = 1013;
inline constexpr int32_t kMeasurementList = 1089;
inline constexpr int32_t kSpeedList = 1090;
inline constexpr int32_t kScaleDialog = 1012;
inline constexpr int32_t kScaleVertical = 1083;

// The three report windows by their titles.
inline constexpr const char* kInputsReport = "Inputs configuration errors";
inline constexpr const char* kConversionReport = "Sensors maps conversion errors";
inline constexpr const char* kAverageReport = "Inputs average maps configuration errors";

// The headings the reports give input i: the labels of its measurement, conversion map and
// average configuration in capitals.
std::string MeasurementHeading(std::size_t i);
std::string ConversionMapHeading(std::size_t i);
std::string AverageConfigHeading(std::size_t i);

using devhost::Failing;

class SenTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // Writes the document on handle h and empties the log.
  devhost::Document& Write(const SenDocument& document, uint32_t h = kLive);

  // "RUN" -> RUNSETSEN; "MAP" -> MAPSETSEN ...: the verb of the SET object with the key.
  void Verb(const std::string& verb, uint32_t h, const std::string& key);
  void Run(uint32_t h = kLive) { Verb("RUN", h, kRunKey); }
  // RUN, then the log and the journal emptied.
  void Loaded(uint32_t h = kLive);
  bool Save(uint32_t h = kLive);
  void Close(uint32_t h = kLive) { Verb("CLS", h, kRunKey); }

  // What the person saw and answered.
  void ExpectBox(const std::string& text, int answer = plat::ui::IDOK, std::function<void()> whileUp = {});

  // A report window ("<title> ECU-1"): whether it exists and is shown, and its rows.
  bool ReportExists(const std::string& title);
  bool ReportShown(const std::string& title);
  std::vector<std::string> ReportRows(const std::string& title);

  devhost::Plugin* plugin = nullptr;
};

}  // namespace sentest
