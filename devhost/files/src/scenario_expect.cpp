// The checks of an `expect` step. Lists are checked whole and in order against what happened
// since the previous `expect` (ends of action, writes, transmissions, boxes, the host's answers,
// answers that found no export, host calls); the others look at the state now.
#include <sstream>

#include "devhost/code_names.h"
#include "plat/text.h"
#include "scenario_kinds.h"

namespace devhost::files {
namespace {

namespace ut = plat::ui::test;

// Each element of the array `key` read by `read`, with its own Fields.
template <class T, class Read>
std::vector<T> Each(Fields& f, const char* key, Read read) {
  std::vector<T> out;
  const Json* list = f.Array(key);
  for (std::size_t i = 0; list && i < list->size(); ++i) {
    Fields e((*list)[i], f.PlaceOf(key) + "/" + std::to_string(i), f.File());
    out.push_back(read(e));
    e.Done();
  }
  return out;
}

template <class T>
std::string Listed(const std::vector<T>& items) {
  std::ostringstream os;
  os << "[";
  for (std::size_t i = 0; i < items.size(); ++i) os << (i ? ", " : "") << items[i].Describe();
  os << "]";
  return os.str();
}

// A check of what happened since the last expect: the list read from `key`, element by element
// with `read`, compared whole and in order with what `seen` collects from the player.
template <class T, class Read, class Seen>
Check ListCheck(Fields& f, const char* key, const char* what, Read read, Seen seen) {
  std::vector<T> expected = Each<T>(f, key, read);
  return [expected, what, seen](Player& p) {
    const std::vector<T> actual = seen(p);
    bool same = expected.size() == actual.size();
    for (std::size_t i = 0; same && i < expected.size(); ++i) same = expected[i].Matches(actual[i]);
    p.Expect(same, std::string(what) + " " + Listed(expected) + ", not " + Listed(actual));
  };
}

// ---- the lists ----

struct End {
  std::string key;
  std::optional<int32_t> handle;  // expected: none for the scenario's handle; seen: always
  int32_t scenarioHandle = 0;
  std::string Describe() const { return "\"" + key + "\"" + (handle ? " on " + std::to_string(*handle) : ""); }
  bool Matches(const End& e) const { return key == e.key && handle.value_or(e.scenarioHandle) == e.handle; }
};

struct Written {
  std::string name;
  std::optional<RecordCopy> value;
  std::string Describe() const { return name + (value ? " = " + value->Describe() : ""); }
  bool Matches(const Written& w) const {
    return name == w.name && (!value || (value->kind == w.value->kind && value->bytes == w.value->bytes));
  }
};

struct Sent {
  std::string name;
  int32_t mode;
  std::string Describe() const { return name + " mode " + std::to_string(mode); }
  bool Matches(const Sent& s) const { return name == s.name && mode == s.mode; }
};

struct Box {
  std::string text;
  std::optional<std::string> icon;
  std::string Describe() const { return "\"" + RecordCopy::Escaped(text) + "\"" + (icon ? " (" + *icon + ")" : ""); }
  bool Matches(const Box& b) const { return text == b.text && (!icon || *icon == *b.icon); }
};

struct Answer {
  std::string verb;
  std::optional<std::string> key;
  std::string Describe() const { return verb + (key ? "(\"" + *key + "\")" : ""); }
  bool Matches(const Answer& a) const { return verb == a.verb && (!key || *key == *a.key); }
};

struct HostCall {
  int32_t code;
  std::optional<std::string> name;
  std::string Describe() const { return CodeName(code) + (name ? " \"" + *name + "\"" : ""); }
  bool Matches(const CallLogEntry& c) const { return c.code == code && (!name || c.name == *name); }
};

Answer ReadAnswer(Fields& e) { return Answer{e.RequiredText("verb"), e.Text("key")}; }

Check EndsCheck(Fields& f) {
  return ListCheck<End>(
      f, "ends", "ends of action", [](Fields& e) { return End{e.RequiredText("key"), e.Int("handle")}; },
      [](Player& p) {
        std::vector<End> seen;
        const auto& ends = p.host.EndActions();
        for (std::size_t i = p.sinceExpect.ends; i < ends.size(); ++i)
          seen.push_back({ends[i].key, ends[i].handle, p.handle});
        return seen;
      });
}

Check WrittenCheck(Fields& f) {
  return ListCheck<Written>(
      f, "written", "written",
      [](Fields& e) {
        std::string name = e.RequiredText("name");
        std::optional<Value> v = ReadValue(e);
        return Written{name, v ? std::optional<RecordCopy>(RecordOfValue(*v)) : std::nullopt};
      },
      [](Player& p) {
        std::vector<Written> seen;
        const auto& calls = p.host.Calls();
        for (std::size_t i = p.sinceExpect.calls; i < calls.size(); ++i)
          if (calls[i].code == fw::ACT_WRITE_DATA && calls[i].result == 0) seen.push_back({calls[i].name, calls[i].sent});
        return seen;
      });
}

Check TransmittedCheck(Fields& f) {
  return ListCheck<Sent>(
      f, "transmitted", "transmitted", [](Fields& e) { return Sent{e.RequiredText("name"), e.Int("mode", -1)}; },
      [](Player& p) {
        std::vector<Sent> seen;
        const auto& sent = p.host.Transmissions();
        for (std::size_t i = p.sinceExpect.transmissions; i < sent.size(); ++i) seen.push_back({sent[i].name, sent[i].mode});
        return seen;
      });
}

Check BoxesCheck(Fields& f) {
  return ListCheck<Box>(
      f, "boxes", "boxes",
      [](Fields& e) {
        Box b{e.RequiredText("text"), e.Text("icon")};
        if (b.icon && *b.icon != "error" && *b.icon != "information" && *b.icon != "question" && *b.icon != "warning" &&
            *b.icon != "none")
          e.Fail(e.PlaceOf("icon"), "expected \"error\", \"information\", \"question\", \"warning\" or \"none\"");
        return b;
      },
      [](Player& p) {
        std::vector<Box> seen;
        const auto& events = ut::Journal::Instance().Events();
        for (std::size_t i = p.sinceExpect.events; i < events.size(); ++i)
          if (events[i].kind == "box")
            seen.push_back({plat::text::ToUtf8(events[i].text), plat::ui::IconName(events[i].icon)});
        return seen;
      });
}

Check HostVerbsCheck(Fields& f) {
  return ListCheck<Answer>(f, "hostVerbs", "the host's own verbs", ReadAnswer, [](Player& p) {
    std::vector<Answer> seen;
    const auto& exports = p.host.Exports();
    for (std::size_t i = p.sinceExpect.exports; i < exports.size(); ++i)
      if (exports[i].byHost) seen.push_back({exports[i].name, exports[i].key});
    return seen;
  });
}

Check UnroutedCheck(Fields& f) {
  return ListCheck<Answer>(f, "unrouted", "answers sent nowhere", ReadAnswer, [](Player& p) {
    std::vector<Answer> seen;
    const auto& unrouted = p.host.Unrouted();
    for (std::size_t i = p.sinceExpect.unrouted; i < unrouted.size(); ++i) seen.push_back({unrouted[i].verb, unrouted[i].key});
    return seen;
  });
}

// Whether each host code was called (for its datum) since the last expect.
Check CallsCheck(Fields& f, const char* key, bool called) {
  auto expected = Each<HostCall>(f, key, [](Fields& e) { return HostCall{ReadCode(e, "code"), e.Text("name")}; });
  return [expected, called](Player& p) {
    const auto& calls = p.host.Calls();
    for (const HostCall& c : expected) {
      bool found = false;
      for (std::size_t i = p.sinceExpect.calls; i < calls.size() && !found; ++i) found = c.Matches(calls[i]);
      p.Expect(found == called, c.Describe() + (called ? " called" : " not called"));
    }
  };
}

// ---- the state now ----

Check SaveCheck(Fields& f) {
  bool veto = *f.Bool("saveRefused");
  return [veto](Player& p) { p.Expect(p.lastSaveVetoed == veto, std::string("the save ") + (veto ? "refused" : "allowed")); };
}

Check ShowsCheck(Fields& f) {
  std::string text = *f.Text("shows");
  return [text](Player& p) { p.Expect(p.lastText == text, "the value shown as \"" + text + "\", not \"" + p.lastText + "\""); };
}

Check EndCountCheck(Fields& f) {
  int32_t n = *f.Int("endActions");
  return [n](Player& p) { p.Expect(int32_t(p.host.EndActions().size()) == n, std::to_string(n) + " end(s) of action"); };
}

Check MarksCheck(Fields& f) {
  std::map<std::string, bool> marks;
  const Json* m = f.Object("errorMarks");
  for (auto it = m->begin(); it != m->end(); ++it) {
    if (!it->is_boolean()) f.Fail(f.PlaceOf("errorMarks") + "/" + it.key(), "expected true or false");
    marks[it.key()] = it->get<bool>();
  }
  return [marks](Player& p) {
    for (const auto& [name, set] : marks) {
      Datum* d = p.host.Doc(p.handle).Find(name);
      p.Expect(d && d->errorMark == set, name + (set ? " marked in error" : " not marked in error"));
    }
  };
}

Check RowsCheck(Fields& f) {
  std::vector<std::string> rows = *f.TextArray("reportRows");
  return [rows](Player& p) { p.Expect(p.ShownReportRows() == rows, "the report rows"); };
}

}  // namespace

const KindTable<Check>& Checks() {
  static const KindTable<Check> table{
      {"saveRefused", SaveCheck},
      {"shows", ShowsCheck},
      {"endActions", EndCountCheck},
      {"errorMarks", MarksCheck},
      {"reportRows", RowsCheck},
      {"ends", EndsCheck},
      {"written", WrittenCheck},
      {"transmitted", TransmittedCheck},
      {"boxes", BoxesCheck},
      {"hostVerbs", HostVerbsCheck},
      {"unrouted", UnroutedCheck},
      {"called", [](Fields& f) { return CallsCheck(f, "called", true); }},
      {"notCalled", [](Fields& f) { return CallsCheck(f, "notCalled", false); }},
  };
  return table;
}

}  // namespace devhost::files
