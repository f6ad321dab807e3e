// Message routing: notifications and commands go to the parent's object, help requests up the
// parent chain, size changes to the window's own object; each runs in the window's module.
#include "plat/ui/test.h"
#include "ui_internal.h"

namespace plat::ui {

std::optional<int32_t> SendNotify(Notify& n) {
  Wnd* parent = n.from ? n.from->Parent() : nullptr;
  if (!parent || !parent->Object()) return std::nullopt;
  WndScope scope(parent);
  return parent->Object()->OnChildNotify(n);
}

void SendCommand(Wnd& control) {
  Notify n;
  n.id = control.Id();
  n.code = BN_CLICKED;
  n.from = &control;
  SendNotify(n);
}

bool SendHelp(Wnd& control, Point screenPt) {
  auto& journal = test::Journal::Instance();
  test::Event e;
  e.kind = "help";
  e.id = control.Id();
  e.x = screenPt.x;
  e.y = screenPt.y;
  journal.Add(std::move(e));
  std::size_t entry = journal.Events().size() - 1;

  HelpInfo info{control.Id(), &control, screenPt};
  bool handled = false;
  for (Wnd* w = &control; w && !handled; w = w->Parent()) {
    if (!w->Object()) continue;
    WndScope scope(w);
    handled = w->Object()->OnHelp(info);
  }
  journal.SetHandled(entry, handled);
  return handled;
}

void SendSize(Wnd& w) {
  if (!w.Object()) return;
  Rect c = w.ClientRect();
  WndScope scope(&w);
  w.Object()->OnSize(SIZE_RESTORED, c.Width(), c.Height());
}

}  // namespace plat::ui
