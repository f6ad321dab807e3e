#include "dialog_steps.h"

#include <utility>

#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/wnd.h"

namespace fuzz {
namespace {

namespace ui = plat::ui;
namespace step = plat::ui::test;

// A control of the dialog, or of a page inside it, that a person can reach: shown, and enabled
// with every window that holds it.
ui::Wnd* Reachable(step::StepTarget& t, int32_t id) {
  ui::Wnd* c = t.window ? t.window->Control(id) : nullptr;
  if (!c || !c->IsShown()) return nullptr;
  for (const ui::Wnd* w = c; w; w = w->Parent())
    if (!w->IsEnabled()) return nullptr;
  return c;
}

}  // namespace

step::Step OnReachable(int32_t id, step::Step inner) {
  return {inner.what, [id, act = std::move(inner.act)](step::StepTarget& t) {
            if (Reachable(t, id)) act(t);
          }};
}

step::Step PickReachable(int32_t id, int32_t index) {
  return {"pick", [id, index](step::StepTarget& t) {
            ui::Wnd* c = Reachable(t, id);
            if (c && index < ui::Combo(*c).Count()) step::Pick(id, index).act(t);
          }};
}

step::Step TabReachable(int32_t id, int32_t index) {
  return {"tab", [id, index](step::StepTarget& t) {
            ui::Wnd* c = Reachable(t, id);
            if (c && index < ui::Tab(*c).Count()) step::SelectTab(id, index).act(t);
          }};
}

step::Step CellReachable(int32_t listId, int32_t row, int32_t column) {
  return {"cell", [=](step::StepTarget& t) {
            ui::Wnd* c = Reachable(t, listId);
            if (c && row < ui::ListView(*c).Count() && column < ui::ListView(*c).ColumnCount())
              step::ClickCell(listId, row, column).act(t);
          }};
}

step::Step HostVerb(const Target& target, const std::string& verb, const std::string& key) {
  return step::Host([target, verb, key] { PluginUnderTest(target).Verb(verb, PlayedHandle(), key); });
}

void Close(std::vector<step::Step>& steps, Input& in) {
  steps.push_back(in.Bool() ? OnReachable(ui::IDOK, step::PressOK()) : OnReachable(ui::IDCANCEL, step::PressCancel()));
  // A dialog that refused its OK ends with Cancel; one whose Cancel is disabled, with OK.
  steps.push_back(OnReachable(ui::IDCANCEL, step::PressCancel()));
  steps.push_back(OnReachable(ui::IDOK, step::PressOK()));
}

}  // namespace fuzz
