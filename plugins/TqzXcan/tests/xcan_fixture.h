// The scene of the X-CAN tests: the plug-in loaded and greeted, a document built by XcanDocument
// on a handle, and short ways to send its verbs and see what a person would see.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "plat/ui/test.h"
#include "xcan_document.h"

namespace xcantest {

using devhost::Boxed;
using devhost::Failing;
using devhost::kMachine;
inline constexpr uint32_t kLive = 8;     // a handle with a machine
inline constexpr uint32_t kOffline = 3;  // a handle that never has one

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of auxiliary "
    "X-CAN aborted.\nContact Velqor";
inline constexpr const char* kNotReceived =
    "Auxiliairy X-CAN configuration has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kAnotherAction =
    "This function can not be executed\nAn other action is running on this machine";
inline constexpr const char* kReportTitle = "Auxiliary X-CAN configuration errors ECU-1";
inline constexpr int32_t kReportList = 1001;

// The plug-in a test drives: its library, the letters of its exports, its formatter.
struct CanBuild {
  const char* library;
  const char* letters;
  const char* formatter;
  int32_t fullEditor;  // the editors' templates
  int32_t busEditor;
  const char* editorTitle;
  int32_t busTypes;  // every bus type the plug-in's records may allow
};
inline constexpr CanBuild kXcanBuild{"TqzXcan", "XCA", "VALXCAN", 1011, 1010, "Auxiliary X-CAN setting ECU-1", 0xFF00};
inline constexpr CanBuild kZcanBuild{"TqzZcan", "ZCA", "VALZCAN", 1012, 1011, "Auxiliary Z-CAN setting ECU-1", 0xF800};

class XcanTest : public devhost::HostTest {
 protected:
  explicit XcanTest(const CanBuild& build_ = kXcanBuild) : build(build_) {}
  void SetUp() override;
  // A document of the plug-in under test.
  XcanDocument Draft() const;

  // Writes the document on handle h and empties the log.
  devhost::Document& Write(const XcanDocument& document, uint32_t h = kLive);
  // The document written and RUN, with the log and the journal emptied.
  devhost::Document& Loaded(const XcanDocument& document, uint32_t h = kLive);
  devhost::Document& Loaded() { return Loaded(Draft()); }

  // "RUN" -> RUNSETXCA ...: the verb with the key.
  void Verb(const std::string& verb, uint32_t h, const std::string& key);
  void Run(uint32_t h = kLive) { Verb("RUN", h, kRunKey); }
  void Close(uint32_t h = kLive) { Verb("CLS", h, kRunKey); }
  bool Save(uint32_t h = kLive);
  void Begin(const std::string& key, uint32_t h = kLive) { Verb("DEB", h, key); }
  // The host's new value of a table, its change count raised, and its notice (VAL or VER).
  void ChangeTable(const std::string& verb, const std::string& name, const devhost::Words& value,
                   uint32_t h = kLive);
  std::string Format(uint32_t h, int32_t id, int32_t raw, int32_t relative = 0);

  void ExpectBox(const std::string& text);
  // The user cancels the next full frame editor.
  void CancelNextEditor();
  std::vector<std::string> ReportRows();
  bool ReportShown();

  // The tables written to a datum, in order.
  std::vector<devhost::Words> WrittenTables(const std::string& name);
  // The int values sent with ACT_ENABLE_DATA for a datum, in order.
  std::vector<int32_t> Enabled(const std::string& name) const;

  const CanBuild& build;
  devhost::Plugin* plugin = nullptr;
};

}  // namespace xcantest
