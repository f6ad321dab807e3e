// The scene of the plug-in's end-to-end tests: TqzCmd loaded and greeted in the development host,
// a document installed on a handle, the verbs sent through the exports, and what a person (or
// the importation watch) sees afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cmd_document.h"
#include "host_fixture.h"
#include "plat/ui/test.h"

namespace cmdtest {

inline constexpr const char* kMachine = "ECU-1";

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of "
    "auxiliary "
    "commands configurations aborted.\nContact Velqor";
inline constexpr const char* kConfigNotKnown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nCommand configuration not "
    "known by "
    "the ECU";

// A text split at its line breaks, as the report shows it.
std::vector<std::string> Lines(const std::string& text);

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

  // The command list table as the document holds it.
  std::vector<uint16_t> ListTable(uint32_t h = 1);
  // Word 0, then number, low and high half of each id, for the given numbers of the default
  // outputs 0, 1, 2 ...
  std::vector<uint16_t> ExpectedList(const CommandDocument& d, const std::vector<uint16_t>& numbers);

  // The report window of the machine: whether it is shown, and its rows.
  bool ReportExists();
  bool ReportShown();
  std::vector<std::string> ReportRows();

  std::vector<std::string> BoxTexts();
  void ExpectBox(const std::string& text, int answer = plat::ui::IDOK);
  // The error mark values sent for a datum, in order.
  std::vector<int32_t> MarksSent(const std::string& name);

  devhost::Plugin* plugin = nullptr;
};

}  // namespace cmdtest
