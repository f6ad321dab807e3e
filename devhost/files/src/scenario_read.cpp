// Reading a scenario: every step is checked and turned into what it does before the first runs.
#include <filesystem>
#include <map>
#include <optional>
#include <regex>

#include "devhost/files/scenario.h"
#include "plat/text.h"
#include "plat/ui/test.h"

namespace devhost::files {
namespace {

namespace ut = plat::ui::test;

int AnswerOf(Fields& f, const char* key) {
  std::string a = f.Text(key, "ok");
  if (a == "ok") return plat::ui::IDOK;
  if (a == "yes") return plat::ui::IDYES;
  if (a == "no") return plat::ui::IDNO;
  if (a == "cancel") return plat::ui::IDCANCEL;
  f.Fail(f.PlaceOf(key), "expected \"ok\", \"yes\", \"no\" or \"cancel\", found \"" + a + "\"");
}

TransmitOutcome OutcomeOf(Fields& f) {
  std::string end = f.RequiredText("end");
  if (end == "done") return TransmitOutcome::Done();
  if (end != "error") f.Fail(f.PlaceOf("end"), "expected \"done\" or \"error\", found \"" + end + "\"");
  return TransmitOutcome::Error(f.Int("code", 1), f.Text("text", ""));
}

// A verb call, as a step and inside a dialog or box (re-entry).
std::function<void(Player&)> VerbCall(Fields& f, std::string& title) {
  std::string exportName = f.RequiredText("verb");
  std::string key = f.Text("key", "");
  auto handle = f.Int("handle");
  title = exportName + "(\"" + key + "\")";
  return [exportName, key, handle](Player& p) {
    p.PluginFor(exportName).Verb(exportName, uint32_t(handle.value_or(p.handle)), key);
  };
}

// A change the host makes in the document on its own, as a step and inside a dialog: the plug-in
// learns of it only from the notice a later step sends.
std::function<void(Player&)> SetCall(Fields& f, const std::string& place, std::string& title) {
  std::string name = f.RequiredText("set");
  auto handle = f.Int("handle");
  Datum value;
  if (!ReadDatumValue(f, value)) f.Fail(place, "a set step gives one value: int, table, words, intTable, ints, text or names");
  title = "the document's " + name + " gets a new value";
  return [name, handle, value](Player& p) {
    Datum* d = p.host.Doc(handle.value_or(p.handle)).Find(name);
    p.Expect(d != nullptr, "a datum " + name + " in the document");
    if (!d) return;
    d->value = value.value;
    if (d->countsChanges) ++d->changeCount;
  };
}

ut::Step DialogStep(const Json& json, const std::string& place, const std::string& file) {
  if (json.is_string()) {
    const std::string& s = json.get_ref<const std::string&>();
    if (s == "ok") return ut::PressOK();
    if (s == "cancel") return ut::PressCancel();
    if (s == "enter") return ut::Enter();
    if (s == "escape") return ut::Escape();
    if (s == "close") return ut::CloseBox();
    throw FileError(file, place, "unknown dialog step \"" + s + "\"");
  }
  Fields f(json, place, file);
  ut::Step step;
  if (f.Has("setText")) {
    int32_t id = f.RequiredInt("setText");
    step = ut::SetText(id, f.RequiredText("text"));
  } else if (f.Has("pick")) {
    int32_t id = f.RequiredInt("pick");
    if (f.Has("text")) step = ut::Pick(id, f.RequiredText("text"));
    else step = ut::Pick(id, f.RequiredInt("index"));
  } else if (f.Has("check")) {
    int32_t id = f.RequiredInt("check");
    step = ut::Check(id, f.Bool("checked", true));
  } else if (f.Has("click")) {
    step = ut::Click(f.RequiredInt("click"));
  } else if (f.Has("spin")) {
    int32_t id = f.RequiredInt("spin");
    std::string dir = f.Text("direction", "up");
    if (dir != "up" && dir != "down") f.Fail(f.PlaceOf("direction"), "expected \"up\" or \"down\"");
    step = ut::Spin(id, dir == "up" ? ut::SpinDirection::Up : ut::SpinDirection::Down);
  } else if (f.Has("track")) {
    int32_t id = f.RequiredInt("track");
    step = ut::MoveTrack(id, f.RequiredInt("pos"));
  } else if (f.Has("tab")) {
    int32_t id = f.RequiredInt("tab");
    step = ut::SelectTab(id, f.RequiredInt("index"));
  } else if (f.Has("cell")) {
    int32_t id = f.RequiredInt("cell");
    int32_t row = f.RequiredInt("row");
    step = ut::ClickCell(id, row, f.Int("column", 0));
  } else if (f.Has("help")) {
    step = ut::Help(f.RequiredInt("help"));
  } else if (f.Has("verb") || f.Has("set")) {
    std::string title;
    auto call = f.Has("verb") ? VerbCall(f, title) : SetCall(f, place, title);
    // The player is only known when the dialog runs; the step finds it then.
    step = ut::Host([call] { call(*Player::Current()); });
  } else {
    f.Fail(place, "unknown dialog step");
  }
  f.Done();
  return step;
}

ScenarioStep ReadStep(const Json& json, const std::string& place, const std::string& file) {
  Fields f(json, place, file);
  ScenarioStep s;
  if (f.Has("handshake")) {
    std::string name = f.RequiredText("handshake");
    std::string exportName = f.Text("export", plat::text::Narrow1252(plat::text::ToUpper(plat::text::Widen1252(name))) + "100");
    auto handle = f.Int("handle");
    s.title = "handshake " + exportName;
    s.run = [exportName, handle](Player& p) {
      HandshakeAnswer a = p.PluginFor(exportName).Handshake(exportName, handle.value_or(p.handle));
      p.out << "  answered version " << ((a.version >> 16) & 0xFFFF) << "." << (a.version & 0xFFFF) << ", language "
            << a.language << "\n";
    };
  } else if (f.Has("save")) {
    std::string exportName = f.RequiredText("save");
    std::string key = f.Text("key", "");
    s.title = "save " + exportName + "(\"" + key + "\")";
    s.run = [exportName, key](Player& p) {
      p.lastSaveVetoed = p.PluginFor(exportName).Save(exportName, uint32_t(p.handle), key);
      p.out << (p.lastSaveVetoed ? "  the save is refused\n" : "  the document is saved\n");
    };
  } else if (f.Has("verb")) {
    s.run = VerbCall(f, s.title);
  } else if (f.Has("box")) {
    std::string text = f.RequiredText("box");
    int answer = AnswerOf(f, "answer");
    s.title = "the next box (\"" + text + "\") is answered";
    s.run = [text, answer](Player&) { ut::Script::Instance().Box(text, answer); };
  } else if (f.Has("dialog")) {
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
      match = ut::DialogMatch::Template(IntValue(*d, f.PlaceOf("dialog"), file));
    }
    std::vector<ut::Step> steps;
    if (const Json* list = f.Array("do")) {
      for (std::size_t i = 0; i < list->size(); ++i)
        steps.push_back(DialogStep((*list)[i], f.PlaceOf("do") + "/" + std::to_string(i), file));
    }
    std::string which = match.templateId ? "template " + std::to_string(match.templateId) : "\"" + match.titleRegex + "\"";
    s.title = "in the dialog " + which + " the person does " + std::to_string(steps.size()) + " thing(s)";
    s.run = [match, steps](Player&) { ut::Script::Instance().OnDialog(match, steps); };
  } else if (f.Has("file")) {
    // A path relative to the scenario's folder, made absolute so that the dialog's own initial
    // folder does not change it.
    std::string path = f.RequiredText("file");
    std::string chosen = std::filesystem::absolute(std::filesystem::path(file).parent_path() / path).lexically_normal().string();
    s.title = "the next file dialog chooses " + path;
    s.run = [chosen](Player&) { ut::Script::Instance().File(chosen); };
  } else if (f.Has("fileCancel")) {
    if (!f.Bool("fileCancel", false)) f.Fail(f.PlaceOf("fileCancel"), "expected true");
    s.title = "the next file dialog is cancelled";
    s.run = [](Player&) { ut::Script::Instance().FileCancel(); };
  } else if (f.Has("overwrite")) {
    std::string a = f.RequiredText("overwrite");
    if (a != "yes" && a != "no") f.Fail(f.PlaceOf("overwrite"), "expected \"yes\" or \"no\", found \"" + a + "\"");
    s.title = "the question whether a file may be replaced is answered " + a;
    s.run = [yes = a == "yes"](Player&) { ut::Script::Instance().ConfirmOverwrite(yes); };
  } else if (f.Has("transmission")) {
    const Json* t = f.Object("transmission");
    Fields tf(*t, f.PlaceOf("transmission"), file);
    TransmitOutcome outcome = OutcomeOf(tf);
    Delivery when = ReadDelivery(tf, "when", Delivery::Queued);
    tf.Done();
    s.title = std::string("the next transmission ends ") + (outcome.failed ? "in error" : "well");
    s.run = [outcome, when](Player& p) { p.host.ScriptTransmission(outcome, when); };
  } else if (f.Has("answer")) {
    const Json* t = f.Object("answer");
    Fields tf(*t, f.PlaceOf("answer"), file);
    TransmitOutcome outcome = OutcomeOf(tf);
    tf.Done();
    s.title = std::string("the machine answers the last transmission ") + (outcome.failed ? "with an error" : "done");
    s.run = [outcome](Player& p) { p.Expect(p.host.AnswerLastTransmission(outcome), "a transmission to answer"); };
  } else if (f.Has("tick")) {
    std::string exportName = f.RequiredText("tick");
    int32_t advance = f.Int("advance", 0);
    s.title = "tick " + exportName + " (+" + std::to_string(advance) + " ms)";
    s.run = [exportName, advance](Player& p) {
      p.host.Doc(p.handle).clockMs += advance;
      p.PluginFor(exportName).Verb(exportName, uint32_t(p.handle), "");
    };
  } else if (f.Has("set")) {
    s.run = SetCall(f, place, s.title);
  } else if (f.Has("format")) {
    std::string exportName = f.RequiredText("format");
    int32_t datum = f.Int("datum", 0), raw = f.Int("raw", 0), relative = f.Int("relative", 0);
    s.title = exportName + "(datum " + std::to_string(datum) + ", raw " + std::to_string(raw) + ")";
    s.run = [exportName, datum, raw, relative](Player& p) {
      p.lastText = p.PluginFor(exportName).Format(exportName, uint32_t(p.handle), datum, raw, relative);
      p.out << "  shows \"" << p.lastText << "\"\n";
    };
  } else if (f.Has("expect")) {
    const Json* e = f.Object("expect");
    Fields ef(*e, f.PlaceOf("expect"), file);
    auto veto = ef.Bool("saveRefused");
    auto text = ef.Text("shows");
    auto endActions = ef.Int("endActions");
    std::map<std::string, bool> marks;
    if (const Json* m = ef.Object("errorMarks")) {
      for (auto it = m->begin(); it != m->end(); ++it) {
        if (!it->is_boolean()) ef.Fail(ef.PlaceOf("errorMarks") + "/" + it.key(), "expected true or false");
        marks[it.key()] = it->get<bool>();
      }
    }
    std::optional<std::vector<std::string>> rows = ef.TextArray("reportRows");
    ef.Done();
    s.title = "expect";
    s.run = [veto, text, endActions, marks, rows](Player& p) {
      if (veto) p.Expect(p.lastSaveVetoed == *veto, std::string("the save ") + (*veto ? "refused" : "allowed"));
      if (text) p.Expect(p.lastText == *text, "the value shown as \"" + *text + "\", not \"" + p.lastText + "\"");
      if (endActions)
        p.Expect(int32_t(p.host.EndActions().size()) == *endActions, std::to_string(*endActions) + " end(s) of action");
      for (const auto& [name, set] : marks) {
        Datum* d = p.host.Doc(p.handle).Find(name);
        p.Expect(d && d->errorMark == set, name + (set ? " marked in error" : " not marked in error"));
      }
      if (rows) p.Expect(p.ShownReportRows() == *rows, "the report rows");
    };
  } else {
    f.Fail(place, "unknown step");
  }
  f.Done();
  return s;
}

}  // namespace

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
      sc.steps.push_back(ReadStep((*steps)[i], "/steps/" + std::to_string(i), path));
  }
  f.Done();
  return sc;
}

}  // namespace devhost::files
