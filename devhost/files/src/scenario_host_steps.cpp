// The steps the host takes on its own, wherever a scenario can say them: at the top level, among
// a dialog's steps (the host re-enters the plug-in while the dialog is up) and while a box is up.
#include "scenario_kinds.h"

namespace devhost::files {
namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

ScenarioStep VerbStep(Fields& f) {
  std::string exportName = f.RequiredText("verb");
  std::string key = f.Text("key", "");
  auto handle = f.Int("handle");
  std::string title = exportName + "(" + Quoted(key) + ")" + (handle ? " on handle " + std::to_string(*handle) : "");
  return {title, [exportName, key, handle](Player& p) {
            p.PluginFor(exportName).Verb(exportName, uint32_t(handle.value_or(p.handle)), key);
          }};
}

// The host's timer: each tick advances the handle's machine clock, then calls the TIM export.
ScenarioStep TickStep(Fields& f) {
  std::string exportName = f.RequiredText("tick");
  std::string key = f.Text("key", "");
  auto handle = f.Int("handle");
  int32_t advance = f.Int("advance", 0);
  int32_t times = f.Int("times", 1);
  if (times < 1) f.Fail(f.PlaceOf("times"), "at least one tick");
  std::string title = (times == 1 ? "tick " : std::to_string(times) + " ticks ") + exportName + "(" + Quoted(key) +
                      ") (+" + std::to_string(advance) + " ms each)";
  return {title, [exportName, key, handle, advance, times](Player& p) {
            const int32_t h = handle.value_or(p.handle);
            Plugin& plugin = p.PluginFor(exportName);
            for (int32_t i = 0; i < times; ++i) {
              p.host.Doc(h).clockMs += advance;
              plugin.Verb(exportName, uint32_t(h), key);
            }
          }};
}

// The person changes a datum: its value (the change notices follow), its label (the title
// notices follow), or both.
ScenarioStep ChangeStep(Fields& f) {
  std::string name = f.RequiredText("change");
  auto handle = f.Int("handle");
  std::optional<std::string> label = f.Text("label");
  std::optional<Value> value = ReadValue(f);
  if (!value && !label)
    f.Fail(f.Place(), "a change gives the datum its new value (int, table, words, intTable, ints, text or names) or its "
                      "new label");
  std::string title = "the host changes " + name + (label ? (value ? " and its label" : "'s label") : "");
  return {title, [name, handle, value, label](Player& p) {
            const int32_t h = handle.value_or(p.handle);
            if (!p.host.Doc(h).Find(name)) throw PlayError("no datum " + name + " on handle " + std::to_string(h));
            if (value) p.host.Change(h, name, *value);
            if (label) p.host.ChangeLabel(h, name, *label);
          }};
}

// A change the host makes in the document on its own: the plug-in learns of it only from the
// notice a later step sends.
ScenarioStep SetStep(Fields& f) {
  std::string name = f.RequiredText("set");
  auto handle = f.Int("handle");
  std::optional<Value> value = ReadValue(f);
  if (!value) f.Fail(f.Place(), "a set step gives one value: int, table, words, intTable, ints, text or names");
  return {"the document's " + name + " gets a new value", [name, handle, value = *value](Player& p) {
            const int32_t h = handle.value_or(p.handle);
            Datum* d = p.host.Doc(h).Find(name);
            p.Expect(d != nullptr, "a datum " + name + " in the document");
            if (!d) return;
            d->value = value;
            if (d->countsChanges) ++d->changeCount;
          }};
}

ScenarioStep ReleaseStep(Fields& f) {
  if (!f.Bool("release", true)) f.Fail(f.PlaceOf("release"), "only true releases the held answers");
  return {"the host delivers the answers it held", [](Player& p) { p.host.ReleaseHeld(); }};
}

// The machine answers the last transmission still awaiting its answer, or the last one of the
// datum `name` (again, after an ERR with code 0 left its action open).
ScenarioStep AnswerStep(Fields& f) {
  Fields af(*f.Object("answer"), f.PlaceOf("answer"), f.File());
  TransmitOutcome outcome = ReadOutcome(af);
  std::optional<std::string> name = af.Text("name");
  af.Done();
  std::string what = name ? "the last transmission of " + *name : "the last transmission";
  return {"the machine answers " + what + (outcome.failed ? " with an error" : " done"), [outcome, name, what](Player& p) {
            if (!name) {
              p.Expect(p.host.AnswerLastTransmission(outcome), "a transmission to answer");
              return;
            }
            const auto& sent = p.host.Transmissions();
            for (std::size_t i = sent.size(); i-- > 0;) {
              if (sent[i].name == *name && sent[i].mode == -1) {
                p.host.AnswerTransmission(i, outcome);
                return;
              }
            }
            p.Expect(false, what + " to answer");
          }};
}

}  // namespace

TransmitOutcome ReadOutcome(Fields& f) {
  std::string end = f.RequiredText("end");
  if (end == "done") return TransmitOutcome::Done();
  if (end != "error") f.Fail(f.PlaceOf("end"), "expected \"done\" or \"error\", found \"" + end + "\"");
  return TransmitOutcome::Error(f.Int("code", 1), f.Text("text", ""));
}

const KindTable<ScenarioStep>& HostSteps() {
  static const KindTable<ScenarioStep> table{
      {"verb", VerbStep}, {"tick", TickStep}, {"change", ChangeStep}, {"set", SetStep}, {"release", ReleaseStep}, {"answer", AnswerStep},
  };
  return table;
}

ScenarioStep ReadHostStep(const Json& json, const std::string& place, const std::string& file) {
  return ReadKind(HostSteps(), json, place, file, "unknown host step");
}

std::function<void(Player&)> ReadHostSteps(const Json& list, const std::string& place, const std::string& file) {
  if (!list.is_array()) throw FileError(file, place, "expected an array of host steps");
  std::vector<ScenarioStep> steps;
  for (std::size_t i = 0; i < list.size(); ++i) steps.push_back(ReadHostStep(list[i], place + "/" + std::to_string(i), file));
  return [steps](Player& p) {
    for (const auto& s : steps) s.run(p);
  };
}

int BoxAnswer(Fields& f, const char* key) {
  std::string a = f.Text(key, "ok");
  if (a == "ok") return plat::ui::IDOK;
  if (a == "yes") return plat::ui::IDYES;
  if (a == "no") return plat::ui::IDNO;
  if (a == "cancel") return plat::ui::IDCANCEL;
  f.Fail(f.PlaceOf(key), "expected \"ok\", \"yes\", \"no\" or \"cancel\", found \"" + a + "\"");
}

}  // namespace devhost::files
