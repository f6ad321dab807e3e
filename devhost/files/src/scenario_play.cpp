// Playing a scenario and printing, after each step, what a person would have seen: boxes,
// dialogs, menus, report windows and their rows, error marks, save refusals; and what the plug-in
// did to the document and the machine (values, texts and lists written whole, scale inputs,
// requests and releases), the host's own answers and the answers that found no export.
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <system_error>

#include "devhost/code_names.h"
#include "devhost/files/scenario.h"
#include "plat/text.h"
#include "plat/ui/test.h"
#include "plat/ui/wnd.h"

namespace devhost::files {
namespace {

namespace ut = plat::ui::test;
using plat::text::ToUtf8;

Player* g_current = nullptr;

const char* AnswerName(int answer) {
  switch (answer) {
    case plat::ui::IDOK: return "OK";
    case plat::ui::IDCANCEL: return "Cancel";
    case plat::ui::IDYES: return "Yes";
    case plat::ui::IDNO: return "No";
    default: return "?";
  }
}

void PrintLines(std::ostream& out, const std::u16string& text, const char* indent) {
  std::string s = ToUtf8(text);
  std::size_t start = 0;
  while (true) {
    std::size_t nl = s.find('\n', start);
    out << indent << "| " << s.substr(start, nl == std::string::npos ? std::string::npos : nl - start) << "\n";
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
}

void PrintEvent(std::ostream& out, const ut::Event& e) {
  if (e.kind == "box") {
    out << "  box (" << plat::ui::IconName(e.icon) << "), answered " << AnswerName(e.answer) << ":\n";
    PrintLines(out, e.text, "    ");
  } else if (e.kind == "dialog-open") {
    out << "  dialog \"" << ToUtf8(e.text) << "\" opens\n";
  } else if (e.kind == "dialog-close") {
    out << "  dialog \"" << ToUtf8(e.text) << "\" closes";
    if (e.answer == plat::ui::IDOK || e.answer == plat::ui::IDCANCEL) out << " with " << AnswerName(e.answer);
    out << "\n";
  } else if (e.kind == "list-rows") {
    out << "  list " << e.id << " shows " << e.items.size() << " row(s):\n";
    if (!e.detail.empty()) out << "    [" << ToUtf8(e.detail) << "]\n";
    for (const auto& row : e.items) out << "    | " << ToUtf8(row) << "\n";
  } else if (e.kind == "title") {
    out << "  title \"" << ToUtf8(e.text) << "\"\n";
  } else if (e.kind == "help-popup") {
    out << "  help popup:\n";
    PrintLines(out, e.text, "    ");
  } else if (e.kind == "menu") {
    out << "  menu [";
    for (std::size_t i = 0; i < e.items.size(); ++i) out << (i ? ", " : "") << "\"" << ToUtf8(e.items[i]) << "\"";
    out << "]: " << (e.text.empty() ? "dismissed" : "picked \"" + ToUtf8(e.text) + "\"") << "\n";
  } else if (e.kind == "missing-string") {
    out << "  (missing string " << e.id << ")\n";
  } else {
    out << "  " << e.kind << (e.text.empty() ? "" : ": " + ToUtf8(e.text)) << "\n";
  }
}

struct ReportSnapshot {
  bool shown = false;
  std::vector<std::string> rows;
  bool operator==(const ReportSnapshot&) const = default;
};

// The rows of a window's lists, then the texts of its statics (a window that shows lines of text
// without a list).
std::vector<std::string> ListRows(const plat::ui::Wnd& w) {
  std::vector<std::string> rows;
  for (const plat::ui::Wnd* child : w.Children()) {
    if (child->Kind() != plat::res::ControlKind::ListView) continue;
    for (const auto& row : child->State().rows) rows.push_back(row.cells.empty() ? "" : ToUtf8(row.cells[0]));
  }
  for (const plat::ui::Wnd* child : w.Children())
    if (child->Kind() == plat::res::ControlKind::Static && child->IsVisible()) rows.push_back(ToUtf8(child->GetText()));
  for (const plat::ui::Wnd* child : w.Children()) {
    auto nested = ListRows(*child);
    rows.insert(rows.end(), nested.begin(), nested.end());
  }
  return rows;
}

// Modeless windows by title: report windows and the like.
std::map<std::string, ReportSnapshot> Modeless() {
  std::map<std::string, ReportSnapshot> out;
  for (plat::ui::Wnd* w : ut::Desktop::TopLevel()) {
    ReportSnapshot s{w->IsShown(), ListRows(*w)};
    out[ToUtf8(w->GetText())] = s;
  }
  return out;
}

std::map<std::string, bool> ErrorMarks(Document& doc) {
  std::map<std::string, bool> marks;
  for (const auto& d : doc.data) marks[d.name] = d.errorMark;
  return marks;
}

void PrintCall(std::ostream& out, const CallLogEntry& c) {
  out << "  > " << CodeName(c.code) << " h=" << c.handle << " \"" << c.name << "\" " << c.sent.Describe() << " -> "
      << c.result << " " << c.answered.Describe() << "\n";
}

const char* ModeName(int32_t mode, const std::string& name) {
  switch (mode) {
    case -1: return name == "VSYS_RSTMAC" ? "machine reset" : "transmitted";
    case 1: return "released";
    case 3: return "requested";
    case 4: return "level data requested";
    default: return "sent with an unknown mode";
  }
}

std::string NamesOf(const RecordCopy& r) {
  std::string out = "[";
  std::vector<std::string> names = r.Names();
  for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ", \"" : "\"") + RecordCopy::Escaped(names[i]) + "\"";
  return out + "]";
}

std::string InputOf(const RecordCopy& r) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", uint32_t(r.Int()));
  return r.Int() == -1 ? "none" : buf;
}

// One line for a successful call that changed the document or the machine.
using EffectLine = std::string (*)(const CallLogEntry& c);

const std::map<int32_t, EffectLine>& Effects() {
  static const std::map<int32_t, EffectLine> effects{
      {fw::ACT_WRITE_DATA, [](const CallLogEntry& c) { return "written " + c.name + " = " + c.sent.Describe(); }},
      {fw::ACT_TRANSMIT, [](const CallLogEntry& c) { return c.name + " " + ModeName(c.sent.Int(), c.name); }},
      {fw::ACT_ENABLE_FUNCTION,
       [](const CallLogEntry& c) { return "function " + c.name + (c.sent.Int() ? " enabled" : " disabled"); }},
      {fw::ACT_ENABLE_ACTION,
       [](const CallLogEntry& c) { return "action " + c.name + (c.sent.Int() ? " enabled" : " disabled"); }},
      {fw::ACT_ENABLE_DATA,
       [](const CallLogEntry& c) { return "datum " + c.name + (c.sent.Int() ? " enabled" : " disabled"); }},
      {fw::ACT_END_ACTION, [](const CallLogEntry& c) { return "end of action \"" + c.name + "\""; }},
      {fw::ACT_SET_COMMENT_TEXT,
       [](const CallLogEntry& c) { return "comment of " + c.name + " = \"" + RecordCopy::Escaped(c.sent.Text()) + "\""; }},
      {fw::ACT_SET_TITLE_PREFIX, [](const CallLogEntry& c) { return "title prefixes of " + c.name + " = " + NamesOf(c.sent); }},
      {fw::ACT_SET_TITLE_TEXTS, [](const CallLogEntry& c) { return "titles of " + c.name + " = " + NamesOf(c.sent); }},
      {fw::ACT_SET_HELP_TEXTS, [](const CallLogEntry& c) { return "help texts of " + c.name + " = " + NamesOf(c.sent); }},
      {fw::ACT_SET_TEXT_LIST, [](const CallLogEntry& c) { return "text list of " + c.name + " = " + NamesOf(c.sent); }},
      {fw::ACT_CLEAR_TEXT_LIST, [](const CallLogEntry& c) { return "text list of " + c.name + " cleared"; }},
      {fw::ACT_SET_MAP_VINPUT,
       [](const CallLogEntry& c) { return "vertical scale input of " + c.name + " = " + InputOf(c.sent); }},
      {fw::ACT_SET_MAP_HINPUT,
       [](const CallLogEntry& c) { return "horizontal scale input of " + c.name + " = " + InputOf(c.sent); }},
      {fw::ACT_MAP_RESHAPE,
       [](const CallLogEntry& c) {
         Ints in = c.sent.Ints();
         char buf[64];
         std::snprintf(buf, sizeof buf, " reshaped onto 0x%X, 0x%X", uint32_t(in.size() > 0 ? in[0] : 0),
                       uint32_t(in.size() > 1 ? in[1] : 0));
         return "map " + c.name + buf;
       }},
      {fw::ACT_SET_DATA_STATUS,
       [](const CallLogEntry& c) { return "status of " + c.name + " = " + std::to_string(c.sent.Int()); }},
  };
  return effects;
}

// What the step did to the document and the machine, from the call log, in time order with the
// host's own answers and those that found no export.
void PrintEffects(std::ostream& out, const Host& host, const LogMarks& from) {
  const auto& calls = host.Calls();
  const auto& exports = host.Exports();
  const auto& unrouted = host.Unrouted();
  std::size_t e = from.exports, u = from.unrouted;
  for (std::size_t i = from.calls; i <= calls.size(); ++i) {
    for (; e < exports.size() && exports[e].callsBefore <= i; ++e)
      if (exports[e].byHost)
        out << "  the host calls " << exports[e].name << "(\"" << exports[e].key << "\") on handle " << exports[e].handle
            << "\n";
    for (; u < unrouted.size() && unrouted[u].callsBefore <= i; ++u)
      out << "  nothing answers " << unrouted[u].verb << "(\"" << unrouted[u].key << "\") on handle "
          << unrouted[u].handle << ": " << unrouted[u].why << "\n";
    if (i == calls.size() || calls[i].result != 0) continue;
    auto it = Effects().find(calls[i].code);
    if (it != Effects().end()) out << "  " << it->second(calls[i]) << "\n";
  }
}

}  // namespace

Player::Player(Host& host_, std::ostream& out_, const PlayOptions& options_)
    : host(host_), out(out_), options(options_) {}

Player::~Player() {
  std::error_code ignored;
  if (!tempFolder_.empty()) std::filesystem::remove_all(tempFolder_, ignored);
}

const std::string& Player::TempFolder() {
  if (!tempFolder_.empty()) return tempFolder_;
  // A name no other run holds: runs of the same scenario may play side by side.
  std::error_code fault;
  const std::filesystem::path base = std::filesystem::temp_directory_path(fault);
  if (fault) throw PlayError("there is no temporary folder: " + fault.message());
  std::random_device random;
  for (;;) {
    char name[32];
    std::snprintf(name, sizeof name, "devhost-%08x", unsigned(random()));
    const std::filesystem::path folder = base / name;
    if (std::filesystem::create_directory(folder, fault)) {
      tempFolder_ = folder.string();
      return tempFolder_;
    }
    if (fault) throw PlayError("cannot make a folder in " + base.string() + ": " + fault.message());
  }
}

Player* Player::Current() { return g_current; }

Plugin& Player::PluginFor(const std::string& exportName) {
  for (Plugin* p : plugins)
    if (p->HasExport(exportName)) return *p;
  throw PlayError("no loaded plug-in exports " + exportName);
}

void Player::Expect(bool ok, const std::string& what) {
  if (ok) return;
  failures.push_back(what);
  out << "  EXPECTATION FAILED: " << what << "\n";
}

LogMarks Player::Now() const {
  return {host.Calls().size(),         host.EndActions().size(), host.Transmissions().size(),
          ut::Journal::Instance().Events().size(), host.Exports().size(), host.Unrouted().size()};
}

std::vector<std::string> Player::ShownReportRows() const {
  std::vector<std::string> rows;
  for (const auto& [title, snap] : Modeless())
    if (snap.shown) rows.insert(rows.end(), snap.rows.begin(), snap.rows.end());
  return rows;
}

int PlayScenarioFile(const std::string& path, const PlayOptions& options, std::ostream& out, std::ostream& err) {
  Scenario scenario;
  DocumentFile doc;
  try {
    scenario = ReadScenarioFile(path);
    doc = ReadDocumentFile(scenario.documentFile);
  } catch (const FileError& e) {
    err << "devhost: " << e.what() << "\n";
    return 2;
  }

  auto& script = ut::Script::Instance();
  auto& journal = ut::Journal::Instance();
  script.Reset();
  journal.Clear();
  Host host;
  host.settings = doc.settings;
  host.Doc(doc.handle) = doc.document;
  Player player(host, out, options);
  player.handle = doc.handle;
  for (std::size_t i = 0; i < scenario.plugins.size(); ++i) {
    std::string file = options.pluginDir + "/" + scenario.plugins[i] + ".so";
    Plugin* p = host.Load(file);
    if (!p) {
      err << "devhost: " << path << ": at /plugins/" << i << ": the plug-in " << scenario.plugins[i]
          << " does not load: " << host.LoadError() << "\n";
      return 2;
    }
    player.plugins.push_back(p);
  }
  g_current = &player;
  out << "scenario " << path << ": document " << scenario.documentFile << ", handle " << doc.handle << ", machine \""
      << doc.document.machineName << "\"\n";

  auto reports = Modeless();
  auto marks = ErrorMarks(host.Doc(doc.handle));
  int exitCode = 0;
  for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
    const ScenarioStep& step = scenario.steps[i];
    out << "step " << i + 1 << ": " << step.title << "\n";
    const LogMarks before = player.Now();
    const std::size_t eventsBefore = before.events, callsBefore = before.calls;  // for the trace
    try {
      step.run(player);
      // Between two steps the host's message loop is idle: invalid windows are painted, the
      // scripts of shown modeless windows run, and what the host posted meanwhile is delivered.
      ut::Idle();
      host.DeliverPosted();
    } catch (const PlayError& e) {
      out << "  cannot play: " << e.what() << "\n";
      player.failures.push_back(e.what());
      break;
    }
    const auto& events = journal.Events();
    if (options.trace) {
      for (std::size_t c = callsBefore; c < host.Calls().size(); ++c) PrintCall(out, host.Calls()[c]);
    }
    for (std::size_t e = eventsBefore; e < events.size(); ++e) PrintEvent(out, events[e]);
    PrintEffects(out, host, before);
    auto nowMarks = ErrorMarks(host.Doc(doc.handle));
    for (const auto& [name, set] : nowMarks) {
      auto it = marks.find(name);
      bool before = it != marks.end() && it->second;
      if (before != set) out << "  " << name << (set ? " is marked in error" : " is no longer marked in error") << "\n";
    }
    marks = nowMarks;
    auto nowReports = Modeless();
    for (const auto& [title, snap] : nowReports) {
      auto it = reports.find(title);
      if (it != reports.end() && it->second == snap) continue;
      if (!snap.shown) {
        if (it != reports.end() && it->second.shown) out << "  window \"" << title << "\" hidden\n";
        continue;
      }
      out << "  window \"" << title << "\" shows:\n";
      for (const auto& row : snap.rows) out << "    | " << row << "\n";
    }
    for (const auto& [title, snap] : reports)
      if (!nowReports.count(title) && snap.shown) out << "  window \"" << title << "\" closed\n";
    reports = nowReports;
    for (const auto& problem : host.Problems()) player.Expect(false, "host: " + problem);
    host.ClearProblems();
    for (const auto& failure : script.TakeFailures()) player.Expect(false, "user: " + failure);
  }
  host.UnloadAll();
  host.CheckAccounting("end of scenario");
  for (const auto& problem : host.Problems()) player.Expect(false, "host: " + problem);
  for (const auto& unmet : script.Unmet()) player.Expect(false, "user: " + unmet);
  script.Reset();
  g_current = nullptr;
  if (!player.failures.empty()) exitCode = 1;
  out << (exitCode == 0 ? "scenario passed\n" : "scenario failed: " + std::to_string(player.failures.size()) + " expectation(s)\n");
  return exitCode;
}

}  // namespace devhost::files
