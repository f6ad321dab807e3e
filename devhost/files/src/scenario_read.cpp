// Reading a scenario: every step is checked and turned into what it does before the first runs.
#include <cstring>
#include <filesystem>
#include <regex>

#include "devhost/code_names.h"
#include "plat/text.h"
#include "scenario_kinds.h"

namespace devhost::files {
namespace {

namespace ut = plat::ui::test;

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

ScenarioStep HandshakeStep(Fields& f) {
  std::string name = f.RequiredText("handshake");
  std::string exportName =
      f.Text("export", plat::text::Narrow1252(plat::text::ToUpper(plat::text::Widen1252(name))) + "100");
  auto handle = f.Int("handle");
  std::string record = f.Text("record", "handle");
  if (record != "handle" && record != "none") f.Fail(f.PlaceOf("record"), "expected \"handle\" or \"none\"");
  const bool withHandle = record == "handle";
  return {"handshake " + exportName + (withHandle ? "" : " with a kind-0 record"),
          [exportName, handle, withHandle](Player& p) {
            std::optional<int32_t> h;
            if (withHandle) h = handle.value_or(p.handle);
            HandshakeAnswer a = p.PluginFor(exportName).Handshake(exportName, h);
            p.out << "  answered version " << ((a.version >> 16) & 0xFFFF) << "." << (a.version & 0xFFFF)
                  << ", language " << a.language << "\n";
          }};
}

ScenarioStep SaveStep(Fields& f) {
  std::string exportName = f.RequiredText("save");
  std::string key = f.Text("key", "");
  auto handle = f.Int("handle");
  return {"save " + exportName + "(" + Quoted(key) + ")", [exportName, key, handle](Player& p) {
            p.lastSaveVetoed = p.PluginFor(exportName).Save(exportName, uint32_t(handle.value_or(p.handle)), key);
            p.out << (p.lastSaveVetoed ? "  the save is refused\n" : "  the document is saved\n");
          }};
}

// The next box: its text contains `box`; while it is up the host may first take its own steps.
ScenarioStep BoxStep(Fields& f) {
  std::string text = f.RequiredText("box");
  int answer = BoxAnswer(f, "answer");
  std::function<void(Player&)> whileUp;
  if (const Json* d = f.Array("do")) whileUp = ReadHostSteps(*d, f.PlaceOf("do"), f.File());
  return {"the next box (" + Quoted(text) + ") is answered" + (whileUp ? " after host steps" : ""),
          [text, answer, whileUp](Player&) {
            std::function<void()> before;
            if (whileUp) before = [whileUp] { whileUp(*Player::Current()); };
            ut::Script::Instance().Box(text, answer, before);
          }};
}

ScenarioStep DialogStep(Fields& f) {
  const Json* d = f.Any("dialog");
  ut::DialogMatch match;
  if (d->is_string()) {
    match = ut::DialogMatch::Title(d->get<std::string>());
    try {
      std::regex check(match.titleRegex);
    } catch (const std::regex_error&) {
      f.Fail(f.PlaceOf("dialog"), "not a valid regular expression");
    }
  } else {
    match = ut::DialogMatch::Template(IntValue(*d, f.PlaceOf("dialog"), f.File()));
  }
  std::vector<ut::Step> steps;
  if (const Json* list = f.Array("do")) {
    for (std::size_t i = 0; i < list->size(); ++i)
      steps.push_back(ReadDialogStep((*list)[i], f.PlaceOf("do") + "/" + std::to_string(i), f.File()));
  }
  std::string which = match.templateId ? "template " + std::to_string(match.templateId) : Quoted(match.titleRegex);
  return {"in the dialog " + which + " the person does " + std::to_string(steps.size()) + " thing(s)",
          [match, steps](Player&) { ut::Script::Instance().OnDialog(match, steps); }};
}

// The file the person chooses in the next file dialog: a path relative to the scenario's folder,
// made absolute so that the dialog's own initial folder does not change it; or, `in` "temp", a
// path in the run's temporary folder, for what the plug-in writes.
ScenarioStep FileStep(Fields& f) {
  std::string path = f.RequiredText("file");
  const std::string in = f.Text("in", "scenario");
  if (in == "temp") {
    if (std::filesystem::path(path).is_absolute())
      f.Fail(f.PlaceOf("file"), "expected a path relative to the temporary folder, found \"" + path + "\"");
    return {"the next file dialog chooses " + path + " in the run's temporary folder", [path](Player& p) {
              ut::Script::Instance().File((std::filesystem::path(p.TempFolder()) / path).lexically_normal().string());
            }};
  }
  if (in != "scenario") f.Fail(f.PlaceOf("in"), "expected \"scenario\" or \"temp\", found \"" + in + "\"");
  std::string chosen =
      std::filesystem::absolute(std::filesystem::path(f.File()).parent_path() / path).lexically_normal().string();
  return {"the next file dialog chooses " + path, [chosen](Player&) { ut::Script::Instance().File(chosen); }};
}

ScenarioStep FileCancelStep(Fields& f) {
  if (!f.Bool("fileCancel", false)) f.Fail(f.PlaceOf("fileCancel"), "expected true");
  return {"the next file dialog is cancelled", [](Player&) { ut::Script::Instance().FileCancel(); }};
}

// The answer to the next question whether a chosen file may be replaced.
ScenarioStep OverwriteStep(Fields& f) {
  std::string a = f.RequiredText("overwrite");
  if (a != "yes" && a != "no") f.Fail(f.PlaceOf("overwrite"), "expected \"yes\" or \"no\", found \"" + a + "\"");
  return {"the question whether a file may be replaced is answered " + a,
          [yes = a == "yes"](Player&) { ut::Script::Instance().ConfirmOverwrite(yes); }};
}

ScenarioStep TransmissionStep(Fields& f) {
  Fields tf(*f.Object("transmission"), f.PlaceOf("transmission"), f.File());
  TransmitOutcome outcome = ReadOutcome(tf);
  Delivery when = ReadDelivery(tf, "when", Delivery::Queued);
  tf.Done();
  return {std::string("the next transmission ends ") + (outcome.failed ? "in error" : "well"),
          [outcome, when](Player& p) { p.host.ScriptTransmission(outcome, when); }};
}

// A malformed answer, by its name in the scenario format.
std::optional<RawAnswer> ReadMalformed(Fields& f) {
  auto form = f.Text("answer");
  if (!form) return std::nullopt;
  if (*form == "int") return RawAnswer::Int(f.Int("value", 0));
  if (*form == "text") {
    std::string t = f.Text("text", "");
    return RawAnswer::Bytes(int32_t(t.size() + 1), std::vector<uint8_t>(t.c_str(), t.c_str() + t.size() + 1));
  }
  if (*form == "intOfKind4") return RawAnswer::IntOfKind4(f.Int("value", 0));
  if (*form == "intWithNullData") return RawAnswer::IntWithNullData();
  if (*form == "textWithoutNul") return RawAnswer::TextWithoutNul(f.Text("text", "text"));
  if (*form == "tableOfOddSize") return RawAnswer::WordTableOddKind();
  if (*form == "word0NotTheSize") return RawAnswer::WordTableWord0Mismatch();
  if (*form == "intTableNotMultipleOf4") return RawAnswer::IntTableNotMultipleOf4();
  if (*form == "namesWithoutNul") return RawAnswer::NameListWithoutNul(f.Text("text", "name"));
  if (*form == "pairOfSize") return RawAnswer::PairOfSize(f.Int("kind", 4));
  f.Fail(f.PlaceOf("answer"),
         "expected \"int\", \"text\", \"intOfKind4\", \"intWithNullData\", \"textWithoutNul\", \"tableOfOddSize\", "
         "\"word0NotTheSize\", \"intTableNotMultipleOf4\", \"namesWithoutNul\" or \"pairOfSize\", found \"" + *form + "\"");
}

// A host code that fails, or answers malformed, for a datum and handle, once or every time.
ScenarioStep FaultStep(Fields& f) {
  Fault fault;
  fault.code = ReadCode(f, "fault");
  if (auto n = f.Text("name")) fault.name = *n;
  if (auto h = f.Int("handle")) fault.handle = *h;
  fault.answer = ReadMalformed(f);
  fault.result = f.Int("result", 0);
  if (fault.result == 0 && !fault.answer) f.Fail(f.Place(), "a fault fails with a non-zero result or gives an answer");
  std::string times = f.Text("times", "once");
  if (times != "once" && times != "always") f.Fail(f.PlaceOf("times"), "expected \"once\" or \"always\"");
  fault.once = times == "once";
  std::string title = CodeName(fault.code) + (fault.name ? " of " + *fault.name : "") +
                      (fault.answer ? " answers malformed" : " fails with " + std::to_string(fault.result)) +
                      (fault.once ? " once" : " every time");
  return {title, [fault](Player& p) { p.host.Inject(fault); }};
}

// How the ends of action are answered from now on.
ScenarioStep EndsStep(Fields& f) {
  Delivery when = ReadDelivery(f, "ends", Delivery::Queued);
  if (when == Delivery::Never) f.Fail(f.PlaceOf("ends"), "an end of action is answered: queued, atOnce or held");
  std::string how = when == Delivery::AtOnce ? "at once" : when == Delivery::Held ? "when released" : "after the export";
  return {"ends of action are answered " + how, [when](Player& p) { p.host.settings.endActions = when; }};
}

// Whether, and when, a plug-in's write is followed by the datum's change notices from now on.
ScenarioStep NoticesStep(Fields& f) {
  Delivery when = ReadDelivery(f, "notices", Delivery::Never);
  std::string how = when == Delivery::Never   ? "not sent"
                    : when == Delivery::AtOnce ? "sent at once"
                    : when == Delivery::Held   ? "held"
                                               : "sent after the export";
  return {"change notices after a write are " + how, [when](Player& p) { p.host.settings.changeNotices = when; }};
}

// A datum formatter (handle, datum, raw, relative) or a state formatter (raw, relative).
ScenarioStep FormatStep(Fields& f) {
  std::string exportName = f.RequiredText("format");
  std::string shape = f.Text("shape", "datum");
  if (shape != "datum" && shape != "state") f.Fail(f.PlaceOf("shape"), "expected \"datum\" or \"state\"");
  int32_t raw = f.Int("raw", 0), relative = f.Int("relative", 0);
  if (shape == "state") {
    return {exportName + "(raw " + std::to_string(raw) + ")", [exportName, raw, relative](Player& p) {
              p.lastText = p.PluginFor(exportName).FormatState(exportName, raw, relative);
              p.out << "  shows \"" << p.lastText << "\"\n";
            }};
  }
  int32_t datum = f.Int("datum", 0);
  auto handle = f.Int("handle");
  return {exportName + "(datum " + std::to_string(datum) + ", raw " + std::to_string(raw) + ")",
          [exportName, handle, datum, raw, relative](Player& p) {
            p.lastText = p.PluginFor(exportName).Format(exportName, uint32_t(handle.value_or(p.handle)), datum, raw, relative);
            p.out << "  shows \"" << p.lastText << "\"\n";
          }};
}

ScenarioStep ExpectStep(Fields& f) {
  Fields ef(*f.Object("expect"), f.PlaceOf("expect"), f.File());
  std::vector<Check> checks;
  for (const auto& kind : Checks())
    if (ef.Has(kind.key)) checks.push_back(kind.read(ef));
  ef.Done();
  return {"expect", [checks](Player& p) {
            for (const auto& c : checks) c(p);
            p.sinceExpect = p.Now();
          }};
}

const KindTable<ScenarioStep>& TopSteps() {
  static const KindTable<ScenarioStep> table = [] {
    KindTable<ScenarioStep> t{
        {"handshake", HandshakeStep}, {"save", SaveStep},   {"box", BoxStep},     {"dialog", DialogStep},
        {"transmission", TransmissionStep}, {"fault", FaultStep}, {"ends", EndsStep}, {"notices", NoticesStep},
        {"format", FormatStep},
        {"file", FileStep}, {"fileCancel", FileCancelStep}, {"overwrite", OverwriteStep},
        {"expect", ExpectStep},
    };
    t.insert(t.end(), HostSteps().begin(), HostSteps().end());
    return t;
  }();
  return table;
}

}  // namespace

int32_t ReadCode(Fields& f, const char* key) {
  const Json* v = f.Any(key);
  if (!v) f.Fail(f.Place(), std::string("the field \"") + key + "\" is missing");
  if (v->is_string()) {
    if (auto code = CodeByName(v->get<std::string>())) return *code;
    if (v->get_ref<const std::string&>().rfind("0x", 0) != 0)
      f.Fail(f.PlaceOf(key), "no host code is named \"" + v->get<std::string>() + "\"");
  }
  return IntValue(*v, f.PlaceOf(key), f.File());
}

RecordCopy RecordOfValue(const Value& v) {
  RecordCopy r;
  r.hasData = true;
  auto bytes = [&r](const void* p, std::size_t n) {
    r.kind = int32_t(n);
    r.bytes.assign(static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
  };
  if (const auto* i = std::get_if<int32_t>(&v)) {
    bytes(i, 4);
    r.kind = -1;
  } else if (const auto* w = std::get_if<Words>(&v)) {
    bytes(w->data(), w->size() * 2);
  } else if (const auto* n = std::get_if<Ints>(&v)) {
    bytes(n->data(), n->size() * 4);
  } else if (const auto* t = std::get_if<std::string>(&v)) {
    bytes(t->c_str(), t->size() + 1);
  } else if (const auto* l = std::get_if<Names>(&v)) {
    std::string joined;
    for (const auto& name : *l) joined.append(name).push_back('\0');
    bytes(joined.data(), joined.size());
  } else {
    r = RecordCopy{};
  }
  return r;
}

Scenario ReadScenarioFile(const std::string& path) {
  Json json = ReadJsonFile(path);
  Fields f(json, "", path);
  Scenario sc;
  sc.file = path;
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  sc.documentFile = (folder / f.RequiredText("document")).string();
  sc.plugins = f.TextArray("plugins").value_or(std::vector<std::string>{});
  if (sc.plugins.empty()) f.Fail("/plugins", "a scenario loads at least one plug-in");
  if (const Json* steps = f.Array("steps")) {
    for (std::size_t i = 0; i < steps->size(); ++i)
      sc.steps.push_back(ReadKind(TopSteps(), (*steps)[i], "/steps/" + std::to_string(i), path, "unknown step"));
  }
  f.Done();
  return sc;
}

}  // namespace devhost::files
