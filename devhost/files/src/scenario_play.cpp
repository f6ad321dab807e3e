// Playing a scenario and printing, after each step, what a person would have seen: boxes,
// dialogs, report windows and their rows, error marks, save refusals, what was written and sent.
#include <map>
#include <ostream>

#include "devhost/files/code_names.h"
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
  } else if (e.kind == "title") {
    out << "  title \"" << ToUtf8(e.text) << "\"\n";
  } else if (e.kind == "help-popup") {
    out << "  help popup:\n";
    PrintLines(out, e.text, "    ");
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

// What the step did to the document and the machine, from the call log.
void PrintEffects(std::ostream& out, const std::vector<CallLogEntry>& calls, std::size_t from) {
  for (std::size_t i = from; i < calls.size(); ++i) {
    const CallLogEntry& c = calls[i];
    if (c.result != 0) continue;
    if (c.code == fw::ACT_WRITE_DATA) out << "  written " << c.name << " = " << c.sent.Describe() << "\n";
    if (c.code == fw::ACT_TRANSMIT) {
      int32_t mode = c.sent.Int();
      const char* what = mode == -1 ? (c.name == "VSYS_RSTMAC" ? "machine reset" : "transmitted")
                         : mode == 1 ? "released"
                         : mode == 3 ? "requested"
                         : mode == 4 ? "level data requested"
                                     : "sent with an unknown mode";
      out << "  " << c.name << " " << what << "\n";
    }
    if (c.code == fw::ACT_ENABLE_FUNCTION || c.code == fw::ACT_ENABLE_ACTION || c.code == fw::ACT_ENABLE_DATA) {
      const char* kind = c.code == fw::ACT_ENABLE_FUNCTION ? "function" : c.code == fw::ACT_ENABLE_ACTION ? "action" : "datum";
      out << "  " << kind << " " << c.name << (c.sent.Int() ? " enabled" : " disabled") << "\n";
    }
    if (c.code == fw::ACT_END_ACTION) out << "  end of action \"" << c.name << "\"\n";
    if (c.code == fw::ACT_MAP_RESHAPE) out << "  " << c.name << " handed back to be reshaped\n";
  }
}

}  // namespace

Player::Player(Host& host_, std::ostream& out_, const PlayOptions& options_)
    : host(host_), out(out_), options(options_) {}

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
    std::size_t eventsBefore = journal.Events().size();
    std::size_t callsBefore = host.Calls().size();
    try {
      step.run(player);
      // Between two steps the host's message loop is idle: invalid windows are painted and the
      // scripts of shown modeless windows run.
      ut::Idle();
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
    PrintEffects(out, host.Calls(), callsBefore);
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
