// Default message handling of window objects, and attaching objects to existing controls.
#include "plat/ui/window_object.h"
#include "ui_internal.h"

namespace plat::ui {

WindowObject::WindowObject() = default;

WindowObject::~WindowObject() {
  if (wnd_) WndAccess::Detach(*wnd_);
}

void WindowObject::OnEnable(bool) {}
std::optional<Brush> WindowObject::CtlColor(DcState&) { return std::nullopt; }
bool WindowObject::OnPaint(DcState&) { return false; }
bool WindowObject::OnEraseBkgnd(DcState&) { return false; }
bool WindowObject::OnLButtonDown(Point) { return false; }
bool WindowObject::OnSetCursor() { return false; }
std::optional<int32_t> WindowObject::OnChildNotify(Notify&) { return std::nullopt; }
bool WindowObject::OnHelp(const HelpInfo&) { return false; }
void WindowObject::OnGetMinMaxInfo(MinMaxInfo&) {}
void WindowObject::OnSize(uint32_t, int32_t, int32_t) {}
void WindowObject::OnSizing(uint32_t, Rect&) {}
void WindowObject::OnVScroll(uint32_t, int32_t) {}
void WindowObject::OnDestroy() {}
void WindowObject::PostNcDestroy() {}

void WindowObject::AttachWindow(Wnd& w) { WndAccess::Attach(w, *this); }

void WindowObject::DetachWindow() {
  if (wnd_) WndAccess::Detach(*wnd_);
}

bool ControlObject::SubclassDlgItem(int32_t id, WindowObject& parent) {
  Wnd* p = parent.GetWnd();
  if (!p) return false;
  Wnd* w = p->Child(id);
  if (!w) w = p->Control(id);
  if (!w) {
    Fail(Describe(p) + " has no control " + std::to_string(id) + " to attach an object to");
    return false;
  }
  return SubclassWindow(*w);
}

bool ControlObject::SubclassWindow(Wnd& w) {
  if (Exists() || w.Object()) return false;
  AttachWindow(w);
  PreSubclassWindow();
  return true;
}

void ControlObject::UnsubclassWindow() { DetachWindow(); }

void ControlObject::PreSubclassWindow() {}

}  // namespace plat::ui
