// The scene of the configuration display tests: the plug-in loaded and greeted, the host's masks
// of the two tables set, and short ways to send its verbs and to read the two lists as a person
// sees them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "eta_document.h"
#include "host_fixture.h"
#include "plat/ui/test.h"

namespace etatest {

using devhost::Boxed;
using devhost::kMachine;
using Keys = std::vector<std::string>;
// A list as a person sees it: each row's cells, column 0 first.
using Cells = std::vector<std::vector<std::string>>;
namespace step = plat::ui::test;

inline constexpr const char* kAnotherAction =
    "This function can not be executed\nAn other action is running on this machine";

inline constexpr int32_t kEtaTemplate = 1010;
inline constexpr int32_t kEtaList = 1074;
inline constexpr int32_t kLstTemplate = 1011;
inline constexpr int32_t kLstList = 1076;

class EtaTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  devhost::Document& Doc(uint32_t h = kLive) { return host.Doc(int32_t(h)); }
  // A verb export by its full name.
  void Call(const std::string& exportName, const std::string& key, uint32_t h = kLive);
  void DebEta(uint32_t h = kLive, const std::string& key = kEtaKey) { Call("DEBSETETA", key, h); }
  void DebLst(uint32_t h = kLive, const std::string& key = kLstKey) { Call("DEBSETLST", key, h); }
  void RstEta(uint32_t h = kLive, const std::string& key = kEtaKey) { Call("RSTSETETA", key, h); }
  void RstLst(uint32_t h = kLive, const std::string& key = kLstKey) { Call("RSTSETLST", key, h); }

  // What the person does in each list.
  void OnEta(std::vector<step::Step> steps);
  void OnLst(std::vector<step::Step> steps);
  // A look at an open list that keeps its cells in `into`.
  static step::Step ReadList(int32_t listId, Cells& into);
  // Opens the machine configuration list, reads it and closes it with OK.
  Cells EtaRows(uint32_t h = kLive);
  // The same for the tuning configuration list.
  Cells LstRows(uint32_t h = kLive);
  // The rows of the engine's groups: those before the load calculation row, which every machine
  // list shows; and the rows of the groups after them, from that row on.
  static Cells EngineRows(Cells rows);
  static Cells MachineRows(Cells rows);

  // What the person answers to the next box.
  void ExpectBox(const std::string& text, int answer = plat::ui::IDOK, std::function<void()> whileUp = {});
  // How many times a dialog of the template opened so far.
  static std::size_t Openings(int32_t templateId);

  devhost::Plugin* plugin = nullptr;
};

}  // namespace etatest
