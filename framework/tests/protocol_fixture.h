// The scene of the setting verb tests: the fixture plug-in loaded and greeted, documents holding
// its descriptor and table, and short ways to send verbs and read back the session's state
// through the plug-in's formatter.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "plat/ui/test.h"

namespace protocol {

inline constexpr const char* kRunKey = "DESC_FIX";
inline constexpr const char* kTable = "TAB_FIX";
inline constexpr const char* kAction = "ACT_FIX";
inline constexpr const char* kRpm = "ENGINE_RPMMES_0";
inline constexpr int32_t kTableId = 0x20001;
inline constexpr uint16_t kSignature = 0x4658;

using devhost::Boxed;
using devhost::kMachine;

struct TableWords {
  uint16_t reset = 0;  // non-zero: a written change needs a machine reset
  uint16_t value = 3;
  uint16_t limit = 10;
};

class ProtocolTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // Handle h's document with the descriptor, the table and the action that edits it; handles of
  // 8 and more get a live machine (link 1) whose engine stands still.
  devhost::Document& Setting(uint32_t h, TableWords words = {});
  // The table as the document now holds it.
  std::vector<uint16_t> DocumentTable(uint32_t h);

  // "RUN" -> RUNSETFIX.
  void Verb(const std::string& verb, uint32_t h, const std::string& key);
  void Run(uint32_t h) { Verb("RUN", h, kRunKey); }
  // RUN, then the log and the journal emptied.
  void Loaded(uint32_t h);
  bool Save(uint32_t h, const std::string& key = kRunKey);

  // The session's state, through the fixture's formatter.
  int32_t Flags(uint32_t h) { return Number(h, 3); }
  int32_t Checks(uint32_t h) { return Number(h, 2); }
  int32_t CheckState(uint32_t h) { return Number(h, 4); }
  int32_t TableSize(uint32_t h) { return Number(h, 5); }
  int32_t EditOpen(uint32_t h) { return Number(h, 6); }

  // The icon of every box so far (their texts: BoxTexts).
  std::vector<plat::ui::Icon> BoxIcons();
  std::vector<int32_t> Transmitted(int32_t mode);  // handles of the transmissions of that mode
  // The fixture's report window ("Fixture configuration errors ECU-1"): whether it exists, is
  // shown, and its rows.
  bool ReportExists();
  bool ReportShown();
  std::vector<std::string> ReportRows();
  // What the person answers in the fixture's edit box (its "dialog"), and host code run while it
  // is up.
  void ExpectEdit(int answer, std::function<void()> whileUp = {});
  void ExpectBox(const std::string& text, int answer = plat::ui::IDOK, std::function<void()> whileUp = {});

  devhost::Plugin* plugin = nullptr;

 private:
  int32_t Number(uint32_t h, int32_t datumId);
};

// Texts of the fixture's resources.
inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of fixture "
    "settings aborted.\nContact Velqor";
inline constexpr const char* kAnotherAction =
    "This function can not be executed\nAn other action is running on this machine";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kFormatUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nFixture table format unknown\nAction "
    "canceled";
inline constexpr const char* kResetQuestion =
    "The machine must be reset to activate this configuration\nDo you want that Tolmira do it now ?";
inline constexpr const char* kSwitchOff =
    "The machine must be switched off and engine stopped to activate this configuration";
inline constexpr const char* kResetFailed = "Machine reset failed\nSorry, you have to switch off machine by hand";
inline constexpr const char* kEditBox = "Fixture table ECU-1\nApply the edited value?";

}  // namespace protocol
