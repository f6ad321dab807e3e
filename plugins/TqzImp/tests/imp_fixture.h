// The scene of the importation watch tests: the plug-in loaded and greeted, a document built by
// ImpDocument on a handle, an importation played as the host plays one, and short ways to see what
// a person would see and what was written into the document.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host_fixture.h"
#include "imp_document.h"
#include "plat/ui/test.h"

namespace imptest {

using devhost::Boxed;
using devhost::Failing;
using devhost::kMachine;
using testdoc::kLive;
using Rows = std::vector<std::string>;

inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nImportation monitoring aborted.\n"
    "Contact Velqor";
inline constexpr const char* kReportTitle = "Data importation errors ECU-1";
inline constexpr const char* kDataError = "Action canceled\nDll data error";
inline constexpr const char* kMotorPidRefused =
    "DANGEROUS OPERATION:\nThe data importation has tried to modify the electric motor of positioning management "
    "PID.\nThe modification of the tuning of this PID has been refused because the electric motor positioning "
    "management is not validated.";
inline constexpr const char* kBank1FuelPressure =
    "DANGEROUS OPERATION:\nThe data importation has tried to modify the configuration of the bank 1 fuel pressure "
    "command.\nThis configuration is not completed and you must verify it:\nNotably the high pressure pump command "
    "phase and the scales variables of this command.";
inline constexpr const char* kBank2FuelPressure =
    "DANGEROUS OPERATION:\nThe data importation has tried to modify the configuration of the bank 2 fuel pressure "
    "command.\nThis configuration is not completed and you must verify it:\nNotably the high pressure pump command "
    "phase and the scales variables of this command.";
inline constexpr const char* kFisaRemoved =
    "DANGEROUS OPERATION:\nThe data importation has removed the fuel pump FISA command.\nIf you need this command, "
    "you must put it back by hand.";

// A warning at the end of an importation: the machine name and an empty line head it.
inline std::string Warning(const std::string& text) { return std::string(kMachine) + "\n\n" + text; }

// One successful document write: the datum and the value sent (a table's words, or an int).
struct Write {
  std::string name;
  devhost::Value value;
  bool operator==(const Write&) const = default;
};
void PrintTo(const Write& w, std::ostream* os);

class ImpTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // Writes the document on handle h and empties the log.
  devhost::Document& WriteDocument(const ImpDocument& document = {}, uint32_t h = kLive);
  // The document written and RUN, with the log and the journal emptied.
  devhost::Document& Loaded(const ImpDocument& document = {}, uint32_t h = kLive);

  // An export of the plug-in ("IMASETIMP") with the key.
  void Verb(const std::string& exportName, const std::string& key = "", uint32_t h = kLive);
  void Run(uint32_t h = kLive) { Verb("RUNSETIMP", kRunKey, h); }
  bool Save(uint32_t h = kLive);
  // IMA, the host's changes (each sends its datum's notices), EMA.
  void Import(const std::function<void()>& changes, uint32_t h = kLive);
  // The host gives the datum a new value and sends its notices.
  void Change(const std::string& name, devhost::Value value, uint32_t h = kLive);
  // The configuration of command i changes to one of that number.
  void ChangeCommand(std::size_t i, uint16_t number, uint32_t h = kLive);

  void ExpectBox(const std::string& text);
  Rows ReportRows();
  bool ReportShown();
  // The successful document writes, in order.
  std::vector<Write> Writes() const;

  devhost::Plugin* plugin = nullptr;
};

}  // namespace imptest
