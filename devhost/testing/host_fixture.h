// The test fixture of every end-to-end test: a fresh host, a fresh scripted user and journal, and
// at the end of each test the checks a person could not make: no leaked or double-freed block, no
// broken ownership rule, no unexpected box, no expectation left unmet.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devhost/host.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/wnd.h"

namespace devhost {

// Absolute path of a built plug-in: PluginPath("TqzFix") -> ".../plugins/TqzFix.so".
std::string PluginPath(const std::string& name);

// What a person sees of a modeless window such as a report: shown and enabled, and the rows of
// its list `listId` (none when the window or the list is not there).
bool WindowShown(const plat::ui::Wnd* window);
std::vector<std::string> ListRows(const plat::ui::Wnd* window, int32_t listId);

// What a person sees of control `id` of a dialog, or of a page inside it (the first control of
// that id among all the window's descendants, a shown one preferred): its text ("<missing>"
// without such a control), a drop-down list's entries or a tab control's labels, whether it is
// enabled and shown, and a button's check (-1 without such a control).
std::string ControlText(const plat::ui::Wnd& window, int32_t id);
std::vector<std::string> ControlItems(const plat::ui::Wnd& window, int32_t id);
bool ControlEnabled(const plat::ui::Wnd& window, int32_t id);
bool ControlShown(const plat::ui::Wnd& window, int32_t id);
int32_t ButtonCheck(const plat::ui::Wnd& window, int32_t id);

// A text split at its line breaks, as a report shows it (a final line break gives a last empty
// line).
std::vector<std::string> Lines(const std::string& text);

// A host call of `code` (on the datum `name`, when given) that fails with `result`.
inline Fault Failing(int32_t code, const std::string& name = "", bool once = false, int32_t result = 1) {
  Fault f;
  f.code = code;
  if (!name.empty()) f.name = name;
  f.result = result;
  f.once = once;
  return f;
}

// The machine name of a document that names none: the first line of every box about its handle.
inline constexpr const char* kMachine = kDefaultMachineName;
// A box's text about such a handle: the machine name, a line break, the message.
inline std::string Boxed(const std::string& text) { return std::string(kMachine) + "\n" + text; }

// Reports every problem the host, the allocator and the scripted user recorded as a test failure,
// then clears them.
void ExpectClean(Host& host);

// A map input the plug-in set: the call's code (vertical or horizontal), the map and the id.
struct MapInputSet {
  int32_t code;
  std::string map;
  int32_t id;
  bool operator==(const MapInputSet&) const = default;
};
void PrintTo(const MapInputSet& s, std::ostream* os);

// A box as a person sees it: the whole text (UTF-8), its icon and its buttons.
struct ShownBox {
  std::string text;
  plat::ui::Icon icon = plat::ui::Icon::None;
  plat::ui::Buttons buttons = plat::ui::Buttons::Ok;
  bool operator==(const ShownBox&) const = default;
};
void PrintTo(const ShownBox& b, std::ostream* os);

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads a plug-in or fails the test.
  Plugin& LoadPlugin(const std::string& name);
  // The keys of the ends of action sent so far, in order.
  std::vector<std::string> EndKeys() const;
  // The data transmitted so far in `mode` (-1: the final transmissions of edit actions), in order.
  std::vector<std::string> TransmittedNames(int32_t mode = -1) const;
  // The text (UTF-8) of every box shown so far, in order.
  std::vector<std::string> BoxTexts() const;
  // Every box shown so far, whole, in order.
  std::vector<ShownBox> ShownBoxes() const;
  // The values sent with ACT_SET_DATA_ERROR for a datum, in order.
  std::vector<int32_t> MarksSent(const std::string& name) const;
  // The int values sent with a code for a datum, in order.
  std::vector<int32_t> SentInts(int32_t code, const std::string& name) const;
  // The map inputs set so far, vertical and horizontal in the order sent, on `map` when given.
  std::vector<MapInputSet> MapInputsSent(const std::string& map = "") const;
  // The calls of a code, for a datum when a name is given.
  std::size_t CallCount(int32_t code, const std::string& name = "") const;

  Host host;
};

}  // namespace devhost
