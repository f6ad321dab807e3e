// The scene of the plug-in's end-to-end tests: TqzCmd loaded and greeted in the development host,
// a document installed on a handle, the verbs sent through the exports, and what a person (or
// the importation watch) sees afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cmd_document.h"
#include "host_fixture.h"
#include "plat/ui/controls.h"
#include "plat/ui/test.h"
#include "plat/ui/wnd.h"

namespace cmdtest {

using devhost::Boxed;
using devhost::kMachine;
// The first handle whose document may be linked to a live machine.
inline constexpr uint32_t kLive = 8;

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of "
    "auxiliary "
    "commands configurations aborted.\nContact Velqor";
inline constexpr const char* kConfigNotKnown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nCommand configuration not "
    "known by "
    "the ECU";
inline constexpr const char* kBusy = "This function can not be executed\nAn other action is running on this machine";
inline constexpr const char* kParameter = "Parametric value out off limits";
inline constexpr const char* kNotAllowed = "Selected command configuration is not allowed";

// A combo box as a person sees it.
struct ComboSeen {
  std::vector<std::u16string> items;
  int32_t selected = -1;
  bool enabled = false;
  friend bool operator==(const ComboSeen&, const ComboSeen&) = default;
};

inline ComboSeen SeeCombo(plat::ui::Wnd& dialog, int32_t id) {
  plat::ui::Wnd* w = dialog.Child(id);
  if (!w) return {};
  plat::ui::Combo c(*w);
  return {c.Items(), c.GetCurSel(), w->IsEnabled()};
}

using devhost::Lines;

// The report rows of output i's item: its upper-cased label, its findings line by line and the
// empty row after them.
std::vector<std::string> ItemRows(const CommandDocument& d, std::size_t i,
                                  const std::vector<std::string>& findings);

class CmdTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // The document on handle h (1 unless said).
  devhost::Document& Install(const CommandDocument& d, uint32_t h = 1);
  devhost::Document& Doc(uint32_t h = 1) { return host.Doc(int32_t(h)); }

  void Verb(const std::string& verb, const std::string& key, uint32_t h = 1);
  void Run(uint32_t h = 1) { Verb("RUN", kRunKey, h); }
  void Close(uint32_t h = 1) { Verb("CLS", kRunKey, h); }
  // Whether the plug-in vetoed the save.
  bool Save(uint32_t h = 1);
  // RUN, then the log and the journal emptied.
  void Loaded(uint32_t h = 1);
  // The document on handle h (the live one unless said) linked to its machine and Loaded; `more`
  // adds data before RUN.
  void Live(const CommandDocument& d, uint32_t h = kLive, const std::function<void(devhost::Document&)>& more = {});

  // A word table of the document on handle h (the live one unless said); empty when the datum
  // holds no word table.
  devhost::Words Words(const std::string& name, uint32_t h = kLive);
  // The command list table as the document holds it.
  std::vector<uint16_t> ListTable(uint32_t h = 1) { return Words(kListTable, h); }
  // Word 0, then number, low and high half of each id, for the given numbers of the default
  // outputs 0, 1, 2 ...
  std::vector<uint16_t> ExpectedList(const CommandDocument& d, const std::vector<uint16_t>& numbers);

  // The report window of the machine: whether it is shown, and its rows.
  bool ReportExists();
  bool ReportShown();
  std::vector<std::string> ReportRows();

  void ExpectBox(const std::string& text, int answer = plat::ui::IDOK);

  devhost::Plugin* plugin = nullptr;
};

}  // namespace cmdtest
