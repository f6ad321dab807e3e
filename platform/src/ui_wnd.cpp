// The window registry and what every window does: text, state, geometry, focus, destruction.
#include <algorithm>

#include "plat/text.h"
#include "plat/ui/notify.h"
#include "plat/ui/styles.h"
#include "plat/ui/test.h"
#include "plat/ui/wnd.h"
#include "ui_internal.h"

namespace plat::ui {
namespace {

std::vector<Wnd*>& Registry() {
  static auto* windows = new std::vector<Wnd*>;
  return *windows;
}

Frame FrameOf(const Wnd& w) { return w.IsDialog() ? DialogFrame(w.Style()) : Frame{}; }

Point ClientOriginOnScreen(const Wnd& w) {
  Rect r = w.ScreenRect();
  Frame f = FrameOf(w);
  return {r.left + f.border, r.top + f.border + f.caption};
}

void InvalidateTree(Wnd& w, bool erase) {
  w.Invalidate(erase);
  for (Wnd* c : w.Children()) InvalidateTree(*c, erase);
}

Wnd* FindIn(const Wnd& w, int32_t id, bool shownOnly) {
  for (Wnd* c : w.Children()) {
    if (c->Id() == id && (!shownOnly || c->IsShown())) return c;
    if (Wnd* deeper = FindIn(*c, id, shownOnly)) return deeper;
  }
  return nullptr;
}

}  // namespace

void Fail(const std::string& why) { test::Script::Instance().Fail(why); }

Frame DialogFrame(uint32_t style) {
  Frame f;
  const Metrics& m = CurrentMetrics();
  if ((style & (WS_THICKFRAME | WS_DLGFRAME | WS_BORDER)) != 0 || (style & DS_MODALFRAME) != 0) f.border = m.frameWidth;
  if ((style & WS_CAPTION) == WS_CAPTION) f.caption = m.captionHeight;
  return f;
}

std::string Describe(const Wnd* w) {
  if (!w) return "no window";
  if (w->IsDialog()) {
    std::string s = "dialog " + std::to_string(w->TemplateId());
    std::u16string title = w->GetText();
    if (!title.empty()) s += " \"" + text::ToUtf8(title) + "\"";
    return s;
  }
  return "control " + std::to_string(w->Id());
}

std::u16string OwnerTitle(const void* owner) {
  Wnd* w = Wnd::FromHandle(owner);
  return w ? w->TopLevel()->GetText() : u"";
}

// ---- registry -------------------------------------------------------------------------------

Wnd* WndAccess::Create(const WndInit& init) {
  Wnd* w = new Wnd;
  w->id_ = init.id;
  w->kind_ = init.kind;
  w->className_ = init.className;
  w->text_ = init.text;
  w->style_ = init.style;
  w->exStyle_ = init.exStyle;
  w->rect_ = init.rect;
  w->parent_ = init.parent;
  w->owner_ = init.owner;
  w->isDialog_ = init.isDialog;
  w->templateId_ = init.templateId;
  w->enabled_ = (init.style & WS_DISABLED) == 0;
  w->visible_ = (init.style & WS_VISIBLE) != 0;
  w->module_ = init.parent ? nullptr : Current();
  Registry().push_back(w);
  if (init.parent) init.parent->children_.push_back(w);
  return w;
}

void WndAccess::Attach(Wnd& w, WindowObject& object) {
  w.object_ = &object;
  object.wnd_ = &w;
}

void WndAccess::Detach(Wnd& w) {
  if (w.object_) w.object_->wnd_ = nullptr;
  w.object_ = nullptr;
}

void WndAccess::SetState(Wnd& w, bool enabled, bool visible) {
  w.enabled_ = enabled;
  w.visible_ = visible;
  if (visible) InvalidateTree(w, true);
}

void WndAccess::SetRectQuiet(Wnd& w, const Rect& r) { w.rect_ = r; }

void WndAccess::ClearFocus(Wnd& top, Wnd& gone) {
  if (top.focus_ == &gone) top.focus_ = nullptr;
}

Dialog* WndAccess::DialogOf(Wnd* w) {
  if (!w || !w->object_ || w->object_->ObjectRole() != WindowObject::Role::Dialog) return nullptr;
  return static_cast<Dialog*>(w->object_);
}

Wnd& WndAccess::Sink() {
  static Wnd* sink = new Wnd;
  sink->text_.clear();
  sink->state_ = ControlState{};
  sink->enabled_ = false;
  sink->visible_ = false;
  return *sink;
}

Wnd* Wnd::FromHandle(const void* p) {
  if (!p) return nullptr;
  for (Wnd* w : Registry())
    if (w == p) return w;
  return nullptr;
}

std::vector<Wnd*> Wnd::All() { return Registry(); }

ModuleState* Wnd::Module() const { return TopLevel()->module_; }

// ---- identity and text ----------------------------------------------------------------------

void Wnd::ModifyStyle(uint32_t remove, uint32_t add) {
  style_ = (style_ & ~remove) | add;
  Invalidate(true);
}

void Wnd::ModifyExStyle(uint32_t remove, uint32_t add) { exStyle_ = (exStyle_ & ~remove) | add; }

std::u16string Wnd::GetText() const {
  if (kind_ == res::ControlKind::DropDownList && (style_ & CBS_TYPEMASK) == CBS_DROPDOWNLIST) {
    if (state_.curSel < 0 || state_.curSel >= int32_t(state_.items.size())) return u"";
    return state_.items[state_.curSel];
  }
  return text_;
}

void Wnd::SetText(const std::u16string& text) {
  bool changed = text != text_;
  text_ = text;
  if (changed && isDialog_ && !parent_) {
    test::Event e;
    e.kind = "title";
    e.text = text;
    e.id = templateId_;
    test::Journal::Instance().Add(std::move(e));
  }
  Invalidate(true);
}

// ---- state ------------------------------------------------------------------------------------

void Wnd::Enable(bool enable) {
  if (enable == enabled_) return;
  enabled_ = enable;
  Invalidate(true);
  if (object_) {
    WndScope scope(this);
    object_->OnEnable(enable);
  }
}

bool Wnd::IsShown() const {
  for (const Wnd* w = this; w; w = w->parent_)
    if (!w->visible_) return false;
  return true;
}

void Wnd::Show(bool show) {
  if (show == visible_) return;
  visible_ = show;
  if (show) InvalidateTree(*this, true);
}

// ---- geometry ---------------------------------------------------------------------------------

Rect Wnd::ScreenRect() const {
  if (!parent_) return rect_;
  Point o = ClientOriginOnScreen(*parent_);
  return rect_.Offset(o.x, o.y);
}

Rect Wnd::ClientRect() const {
  Frame f = FrameOf(*this);
  int32_t w = std::max(0, rect_.Width() - 2 * f.border);
  int32_t h = std::max(0, rect_.Height() - 2 * f.border - f.caption);
  return {0, 0, w, h};
}

void Wnd::Move(const Rect& rect, bool repaint) {
  Rect r = rect;
  // As the system does, only resizable and overlapped windows are kept within the tracking sizes.
  bool tracked = (style_ & WS_THICKFRAME) || (style_ & (WS_POPUP | WS_CHILD)) == 0;
  if (!parent_ && isDialog_ && object_ && tracked) {
    MinMaxInfo info;
    const Metrics& m = CurrentMetrics();
    int32_t border = FrameOf(*this).border;
    info.maxSize = {m.desktopWidth + 2 * border, m.desktopHeight + 2 * border};
    info.maxPosition = {-border, -border};
    info.minTrackSize = {m.minTrackWidth, m.minTrackHeight};
    info.maxTrackSize = info.maxSize;
    {
      WndScope scope(this);
      object_->OnGetMinMaxInfo(info);
    }
    r.right = r.left + std::clamp(r.Width(), info.minTrackSize.x, std::max(info.minTrackSize.x, info.maxTrackSize.x));
    r.bottom = r.top + std::clamp(r.Height(), info.minTrackSize.y, std::max(info.minTrackSize.y, info.maxTrackSize.y));
  }
  Rect oldClient = ClientRect();
  rect_ = r;
  if (repaint) InvalidateTree(*this, true);
  if (!(ClientRect() == oldClient)) SendSize(*this);
}

void Wnd::SetPos(int32_t x, int32_t y) { Move(rect_.Offset(x - rect_.left, y - rect_.top)); }

void Wnd::SetSize(int32_t cx, int32_t cy) { Move({rect_.left, rect_.top, rect_.left + cx, rect_.top + cy}); }

Point Wnd::ClientToScreen(Point p) const {
  Point o = ClientOriginOnScreen(*this);
  return {p.x + o.x, p.y + o.y};
}

Point Wnd::ScreenToClient(Point p) const {
  Point o = ClientOriginOnScreen(*this);
  return {p.x - o.x, p.y - o.y};
}

Rect Wnd::ScreenToClient(const Rect& r) const {
  Point o = ClientOriginOnScreen(*this);
  return r.Offset(-o.x, -o.y);
}

// ---- painting -------------------------------------------------------------------------------

void Wnd::Invalidate(bool erase) {
  dirty_ = true;
  eraseNext_ = eraseNext_ || erase;
}

void Wnd::UpdateNow() {
  if (dirty_ && IsShown()) WndAccess::Paint(*this);
}

void FlushPaint() {
  // A paint may invalidate other windows; a window that keeps invalidating itself is a fault.
  for (int pass = 0; pass < 64; ++pass) {
    bool painted = false;
    for (Wnd* w : Wnd::All()) {
      if (Wnd::FromHandle(w) && w->NeedsPaint() && w->IsShown()) {
        WndAccess::Paint(*w);
        painted = true;
      }
    }
    if (!painted) return;
  }
  Fail("painting never ends: windows invalidate each other while they paint");
}

// ---- tree ---------------------------------------------------------------------------------------

Wnd* Wnd::Child(int32_t id) const {
  for (Wnd* c : children_)
    if (c->id_ == id) return c;
  return nullptr;
}

Wnd* Wnd::Control(int32_t id) const {
  if (Wnd* shown = FindIn(*this, id, true)) return shown;
  return FindIn(*this, id, false);
}

Wnd* Wnd::TopLevel() {
  Wnd* w = this;
  while (w->parent_) w = w->parent_;
  return w;
}

const Wnd* Wnd::TopLevel() const {
  const Wnd* w = this;
  while (w->parent_) w = w->parent_;
  return w;
}

void Wnd::Destroy() {
  if (!FromHandle(this) || destroying_) return;
  destroying_ = true;
  ModuleState* module = Module();
  auto inModule = [module](auto&& fn) {
    if (module) {
      ModuleScope scope(*module);
      fn();
    } else {
      fn();
    }
  };
  if (object_) {
    WindowObject* o = object_;
    inModule([o] { o->OnDestroy(); });
  }
  // A child's handlers may destroy its siblings: only live ones are destroyed here.
  std::vector<Wnd*> kids = children_;
  for (Wnd* k : kids)
    if (FromHandle(k)) k->Destroy();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    WndAccess::ClearFocus(*TopLevel(), *this);
  }
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  if (object_) {
    WindowObject* o = object_;
    WndAccess::Detach(*this);
    inModule([o] { o->PostNcDestroy(); });
  }
  delete this;
}

// ---- scrolling ----------------------------------------------------------------------------------

void Wnd::SetScrollInfo(const ScrollInfo& info, bool redraw) {
  vscroll_ = info;
  if (redraw) Invalidate(false);
}

bool Wnd::HasVScrollBar() const { return vscroll_.max > vscroll_.min && vscroll_.page <= vscroll_.max - vscroll_.min; }

void Wnd::ScrollWindow(int32_t dx, int32_t dy) {
  for (Wnd* c : children_) c->rect_ = c->rect_.Offset(dx, dy);
  InvalidateTree(*this, true);
}

// ---- focus --------------------------------------------------------------------------------------

void Wnd::SetFocus() {
  Wnd* top = TopLevel();
  if (top->focus_ == this) return;
  top->focus_ = this;
  if (kind_ == res::ControlKind::ListView && !isDialog_) {
    Notify n;
    n.id = id_;
    n.code = NM_SETFOCUS;
    n.from = this;
    SendNotify(n);
  }
}

bool Wnd::HasFocus() const { return TopLevel()->focus_ == this; }

Wnd* Wnd::FocusedChild() const { return TopLevel()->focus_; }

// ---- scopes ---------------------------------------------------------------------------------------

WndScope::WndScope(const Wnd* w) {
  ModuleState* m = w ? w->Module() : nullptr;
  if (m) scope_ = std::make_unique<ModuleScope>(*m);
}

WndScope::~WndScope() = default;

HostScope::HostScope() {
  static ModuleState* none = new ModuleState{};
  scope_ = std::make_unique<ModuleScope>(*none);
}

HostScope::~HostScope() = default;

}  // namespace plat::ui
