// What the person does in a dialog, step by step; the host's own steps may come in between, as
// the host re-enters the plug-in while the dialog is up.
#include "scenario_kinds.h"

#include <string>
#include <vector>

#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"

namespace devhost::files {
namespace {

namespace ut = plat::ui::test;

ut::Step SpinStep(Fields& f) {
  int32_t id = f.RequiredInt("spin");
  std::string dir = f.Text("direction", "up");
  if (dir != "up" && dir != "down") f.Fail(f.PlaceOf("direction"), "expected \"up\" or \"down\"");
  return ut::Spin(id, dir == "up" ? ut::SpinDirection::Up : ut::SpinDirection::Down);
}

// A right click on a tab opens its context menu; the person picks the item of that text, or
// dismisses the menu when the text is empty. Without `menu`, no menu may come.
ut::Step TabMenuStep(Fields& f) {
  int32_t id = f.RequiredInt("rightClickTab");
  int32_t index = f.RequiredInt("index");
  std::optional<std::string> item = f.Text("menu");
  ut::Step click = ut::RightClickTab(id, index);
  if (!item) return click;
  return {click.what + " -> " + (item->empty() ? "menu dismissed" : "\"" + *item + "\""), [click, item](ut::StepTarget& t) {
            if (item->empty()) ut::Script::Instance().MenuNone();
            else ut::Script::Instance().Menu(*item);
            click.act(t);
          }};
}

// What the person reads in a list view: its column headings (when it has any) and its rows, each
// a line of its cells joined by " | ", printed in turn with the other events.
ut::Step RowsStep(Fields& f) {
  const int32_t id = f.RequiredInt("rows");
  ut::Step look = ut::Inspect([id](plat::ui::Wnd& w) {
    ut::Event e("list-rows", u"");
    e.id = id;
    auto joined = [](const std::vector<std::u16string>& cells) {
      std::u16string line;
      for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? u" | " : u"") + cells[i];
      return line;
    };
    if (plat::ui::Wnd* list = w.Child(id)) {
      plat::ui::ListView view(*list);
      std::vector<std::u16string> headings;
      bool named = false;
      for (const auto& c : view.Columns()) {
        headings.push_back(c.caption);
        named = named || !c.caption.empty();
      }
      if (named) e.detail = joined(headings);
      for (const auto& row : view.Cells()) e.items.push_back(joined(row));
    }
    ut::Journal::Instance().Add(std::move(e));
  });
  look.what = "rows of list " + std::to_string(id);
  return look;
}

const KindTable<ut::Step>& PersonSteps() {
  static const KindTable<ut::Step> table{
      {"setText", [](Fields& f) { int32_t id = f.RequiredInt("setText"); return ut::SetText(id, f.RequiredText("text")); }},
      {"pick",
       [](Fields& f) {
         int32_t id = f.RequiredInt("pick");
         return f.Has("text") ? ut::Pick(id, f.RequiredText("text")) : ut::Pick(id, f.RequiredInt("index"));
       }},
      {"check", [](Fields& f) { int32_t id = f.RequiredInt("check"); return ut::Check(id, f.Bool("checked", true)); }},
      {"click", [](Fields& f) { return ut::Click(f.RequiredInt("click")); }},
      {"spin", SpinStep},
      {"track", [](Fields& f) { int32_t id = f.RequiredInt("track"); return ut::MoveTrack(id, f.RequiredInt("pos")); }},
      {"tab", [](Fields& f) { int32_t id = f.RequiredInt("tab"); return ut::SelectTab(id, f.RequiredInt("index")); }},
      {"rightClickTab", TabMenuStep},
      {"cell",
       [](Fields& f) {
         int32_t id = f.RequiredInt("cell");
         int32_t row = f.RequiredInt("row");
         return ut::ClickCell(id, row, f.Int("column", 0));
       }},
      {"help", [](Fields& f) { return ut::Help(f.RequiredInt("help")); }},
      {"rows", RowsStep},
  };
  return table;
}

ut::Step NamedStep(const std::string& s, const std::string& place, const std::string& file) {
  if (s == "ok") return ut::PressOK();
  if (s == "cancel") return ut::PressCancel();
  if (s == "enter") return ut::Enter();
  if (s == "escape") return ut::Escape();
  if (s == "close") return ut::CloseBox();
  throw FileError(file, place, "unknown dialog step \"" + s + "\"");
}

}  // namespace

ut::Step ReadDialogStep(const Json& json, const std::string& place, const std::string& file) {
  if (json.is_string()) return NamedStep(json.get_ref<const std::string&>(), place, file);
  Fields f(json, place, file);
  if (KindOf(PersonSteps(), f)) return ReadKind(PersonSteps(), json, place, file, "unknown dialog step");
  if (!KindOf(HostSteps(), f)) f.Fail(place, "unknown dialog step");
  // The player is only known when the dialog runs; the step finds it then.
  ScenarioStep host = ReadHostStep(json, place, file);
  return ut::Host([run = host.run] { run(*Player::Current()); });
}

}  // namespace devhost::files
