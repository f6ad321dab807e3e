// The scene of the RPM limiter tests: the plug-in loaded and greeted, a document on a handle, and
// short ways to send its verbs and see what a person would see.
#pragma once

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "lim_document.h"
#include "plat/ui/test.h"

namespace limtest {

inline constexpr const char* kMachine = "ECU-1";
inline constexpr uint32_t kLive = 9;     // a handle with a machine when the document has a link
inline constexpr uint32_t kOffline = 3;  // a handle that never has one
inline constexpr const char* kActionKey = "ACT_SETLIM";
inline constexpr const char* kOtherKey = "ACT_SETLIM_2";

inline constexpr int32_t kDialog = 1006;
inline constexpr int32_t kLaunchBox = 1074;
inline constexpr int32_t kRaceEdit = 1034;
inline constexpr int32_t kBandEdit = 1050;
// The edits of the launch limiter, which follow its check box.
inline constexpr int32_t kLaunchEdits[] = {1036, 1040, 1043, 1046, 1049};

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of RPM limiter "
    "calibration aborted.\nContact Velqor";
inline constexpr const char* kFormatUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nConfig table format unknown\nAction "
    "canceled";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kBusy =
    "This function can not be executed\nAn other calibration is running on this machine";

// A box's text about the handle: the machine name, a line break, the message.
inline std::string Boxed(const std::string& text) { return std::string(kMachine) + "\n" + text; }

// A test's name from its case's `what`.
inline constexpr auto CaseName = [](const auto& info) {
  std::string name;
  for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
};

// A host call of `code` (on the datum `name`, when given) that fails with `result`.
devhost::Fault Failing(int32_t code, const std::string& name = "", int32_t result = 1);

class LimTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // Writes the document on handle h and empties the log.
  devhost::Document& Write(const LimDocument& document, uint32_t h = kLive);
  // Writes it and runs it, then empties the log and the journal.
  devhost::Document& Load(const LimDocument& document, uint32_t h = kLive);

  // "RUN" -> RUNSETLIM ...: the verb of the SET object with the key.
  void Verb(const std::string& verb, uint32_t h, const std::string& key);
  void Run(uint32_t h = kLive) { Verb("RUN", h, kRunKey); }
  bool Save(uint32_t h = kLive);
  void Begin(uint32_t h = kLive, const std::string& key = kActionKey) { Verb("DEB", h, key); }
  // What the person does in the limiter dialog.
  void InDialog(std::vector<plat::ui::test::Step> steps);

  // What the person saw and answered.
  std::vector<std::string> BoxTexts();
  void ExpectBox(const std::string& text, std::function<void()> whileUp = {});

  // The report window: shown, and its rows.
  bool ReportExists();
  bool ReportShown();
  std::vector<std::string> ReportRows();

  // Calls of a code with a name, and the int values they sent.
  std::vector<int32_t> SentInts(int32_t code, const std::string& name);
  std::size_t CallCount(int32_t code, const std::string& name = "");
  // The tables written into the limiter table, in order.
  std::vector<devhost::Words> WrittenTables();

  devhost::Plugin* plugin = nullptr;
};

}  // namespace limtest
