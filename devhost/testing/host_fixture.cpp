#include "host_fixture.h"

#include <stdexcept>

#include "fw/host_api.h"
#include "plat/mem.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/test.h"

#ifndef TQZ_PLUGIN_DIR
#error "TQZ_PLUGIN_DIR names the folder of the built plug-ins"
#endif

namespace devhost {

std::string PluginPath(const std::string& name) { return std::string(TQZ_PLUGIN_DIR) + "/" + name + ".so"; }

bool WindowShown(const plat::ui::Wnd* window) { return window && window->IsVisible() && window->IsEnabled(); }

std::vector<std::string> ListRows(const plat::ui::Wnd* window, int32_t listId) {
  std::vector<std::string> rows;
  plat::ui::Wnd* list = window ? window->Child(listId) : nullptr;
  if (!list) return rows;
  for (const auto& r : plat::ui::ListView(*list).Rows()) rows.push_back(plat::text::ToUtf8(r));
  return rows;
}

std::string ControlText(const plat::ui::Wnd& window, int32_t id) {
  const plat::ui::Wnd* w = window.Control(id);
  return w ? plat::text::ToUtf8(w->GetText()) : std::string("<missing>");
}

std::vector<std::string> ControlItems(const plat::ui::Wnd& window, int32_t id) {
  std::vector<std::string> items;
  if (const plat::ui::Wnd* w = window.Control(id))
    for (const auto& item : w->State().items) items.push_back(plat::text::ToUtf8(item));
  return items;
}

bool ControlEnabled(const plat::ui::Wnd& window, int32_t id) {
  const plat::ui::Wnd* w = window.Control(id);
  return w && w->IsEnabled();
}

bool ControlShown(const plat::ui::Wnd& window, int32_t id) {
  const plat::ui::Wnd* w = window.Control(id);
  return w && w->IsShown();
}

int32_t ButtonCheck(const plat::ui::Wnd& window, int32_t id) {
  const plat::ui::Wnd* w = window.Control(id);
  return w ? w->State().check : -1;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

void ExpectClean(Host& host) {
  host.CheckAccounting("end of test");
  for (const auto& p : host.Problems()) ADD_FAILURE() << "host: " << p;
  auto& script = plat::ui::test::Script::Instance();
  for (const auto& f : script.Failures()) ADD_FAILURE() << "user: " << f;
  for (const auto& u : script.Unmet()) ADD_FAILURE() << "user: " << u;
  // Once the plug-ins are unloaded, none of their windows may be left.
  if (!host.Loaded() && plat::ui::test::Desktop::LiveWindows() != 0)
    ADD_FAILURE() << "windows left after unloading: " << plat::ui::test::Desktop::LiveWindows();
  host.ClearProblems();
  script.Reset();
}

void HostTest::SetUp() {
  plat::mem::ClearErrors();
  plat::ui::test::Script::Instance().Reset();
  plat::ui::test::Journal::Instance().Clear();
}

void HostTest::TearDown() {
  host.UnloadAll();
  ExpectClean(host);
}

Plugin& HostTest::LoadPlugin(const std::string& name) {
  Plugin* p = host.Load(PluginPath(name));
  if (!p) {
    ADD_FAILURE() << "cannot load " << name << ": " << host.LoadError();
    throw std::runtime_error("plug-in not loaded");
  }
  return *p;
}

std::vector<std::string> HostTest::EndKeys() const {
  std::vector<std::string> keys;
  for (const auto& e : host.EndActions()) keys.push_back(e.key);
  return keys;
}

std::vector<std::string> HostTest::TransmittedNames(int32_t mode) const {
  std::vector<std::string> names;
  for (const auto& t : host.Transmissions())
    if (t.mode == mode) names.push_back(t.name);
  return names;
}

std::vector<std::string> HostTest::BoxTexts() const {
  std::vector<std::string> out;
  for (const auto& b : plat::ui::test::Journal::Instance().Boxes()) out.push_back(plat::text::ToUtf8(b.text));
  return out;
}

void PrintTo(const ShownBox& b, std::ostream* os) {
  *os << "{\"" << b.text << "\", icon " << int(b.icon) << ", buttons " << int(b.buttons) << "}";
}

std::vector<ShownBox> HostTest::ShownBoxes() const {
  std::vector<ShownBox> out;
  for (const auto& b : plat::ui::test::Journal::Instance().Boxes())
    out.push_back({plat::text::ToUtf8(b.text), b.icon, b.buttons});
  return out;
}

std::vector<int32_t> HostTest::MarksSent(const std::string& name) const {
  return SentInts(fw::ACT_SET_DATA_ERROR, name);
}

std::vector<int32_t> HostTest::SentInts(int32_t code, const std::string& name) const {
  std::vector<int32_t> values;
  for (const auto& c : host.CallsOf(code))
    if (c.name == name) values.push_back(c.sent.Int());
  return values;
}

std::size_t HostTest::CallCount(int32_t code, const std::string& name) const {
  std::size_t n = 0;
  for (const auto& c : host.CallsOf(code))
    if (name.empty() || c.name == name) ++n;
  return n;
}

void PrintTo(const MapInputSet& s, std::ostream* os) { *os << "{" << s.code << ", " << s.map << ", " << s.id << "}"; }

std::vector<MapInputSet> HostTest::MapInputsSent(const std::string& map) const {
  std::vector<MapInputSet> out;
  for (const auto& c : host.Calls())
    if ((c.code == fw::ACT_SET_MAP_VINPUT || c.code == fw::ACT_SET_MAP_HINPUT) && (map.empty() || c.name == map))
      out.push_back({c.code, c.name, c.sent.Int()});
  return out;
}

}  // namespace devhost
