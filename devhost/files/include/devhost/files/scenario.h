// Scenarios as JSON files: which plug-ins the development host loads, which document it serves,
// and what happens step by step (handshakes, verbs, saves, changes, faults, transmissions
// answered, ticks, what the person does in each dialog and box), with expectations. Playing one
// prints what a person would have seen, and what the plug-in did to the document and the machine.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "devhost/files/document_file.h"
#include "devhost/host.h"

namespace devhost::files {

struct PlayOptions {
  std::string pluginDir;  // where the built plug-ins are
  bool trace = false;     // every ACTIONDLL call with its records
};

class Player;

// One step: what it does, and how it reads in the output.
struct ScenarioStep {
  std::string title;
  std::function<void(Player&)> run;
};

struct Scenario {
  std::string file;
  std::string documentFile;
  std::vector<std::string> plugins;
  std::vector<ScenarioStep> steps;
};

// Reads and checks the whole scenario (and its document) before anything runs.
Scenario ReadScenarioFile(const std::string& path);

// How far the logs had come at the last `expect`: its checks look at what came since.
struct LogMarks {
  std::size_t calls = 0;
  std::size_t ends = 0;
  std::size_t transmissions = 0;
  std::size_t events = 0;
  std::size_t exports = 0;
  std::size_t unrouted = 0;
};

// What playing needs and keeps.
class Player {
 public:
  Player(Host& host, std::ostream& out, const PlayOptions& options);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  Host& host;
  std::ostream& out;
  const PlayOptions& options;
  int32_t handle = 1;
  std::vector<Plugin*> plugins;
  std::string lastText;  // the last formatter answer
  bool lastSaveVetoed = false;
  std::vector<std::string> failures;  // expectations not met
  LogMarks sinceExpect;

  Plugin& PluginFor(const std::string& exportName);
  void Expect(bool ok, const std::string& what);
  // The rows of the report windows on screen, in order.
  std::vector<std::string> ShownReportRows() const;
  LogMarks Now() const;
  // A folder of this run's own in the system's temporary folder, made at the first call and
  // removed with what it holds when the run ends: where a scenario's outputs go, so that playing
  // an example never writes into the folder it comes from.
  const std::string& TempFolder();

  // The player of the scenario being played (for steps run inside dialogs and boxes).
  static Player* Current();

 private:
  std::string tempFolder_;
};

// A step that cannot go on (an export the loaded plug-ins do not have).
struct PlayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Plays a scenario file: 0 when every expectation held, 1 when one failed, 2 for a fault in the
// scenario or document file (printed to `err` as one line naming the file, place and fault) or a
// plug-in that does not load.
int PlayScenarioFile(const std::string& path, const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace devhost::files
