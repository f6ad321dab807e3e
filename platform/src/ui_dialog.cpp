// Dialogs: building the window from the template of the current resource module, the modal run,
// modeless and child windows, and the class library's default handlers.
#include "plat/ui/dialog.h"

#include "plat/module.h"
#include "plat/text.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/styles.h"
#include "plat/ui/test.h"
#include "ui_internal.h"

namespace plat::ui {
namespace {

void JournalDialog(const char* kind, const Wnd& w, int result, bool shown) {
  test::Event e;
  e.kind = kind;
  e.id = w.TemplateId();
  e.text = w.GetText();
  e.answer = result;
  e.handled = shown;
  test::Journal::Instance().Add(std::move(e));
}

void SetInitialState(Wnd& control) {
  ControlState& s = control.State();
  if (control.Kind() == res::ControlKind::UpDown) {
    // An up-down's default range runs from 100 down to 0.
    s.rangeMin = 100;
    s.rangeMax = 0;
  }
}

bool Focusable(const Wnd& c) {
  return (c.Style() & WS_TABSTOP) && c.IsVisible() && c.IsEnabled() && !c.IsDialog();
}

}  // namespace

Dialog::Dialog(int32_t templateId, const void* owner) : templateId_(templateId), owner_(owner) {
  role_ = Role::Dialog;
}

Dialog::~Dialog() {
  if (Exists()) GetWnd()->Destroy();
}

bool Dialog::Build(const void* owner, Wnd* parent, bool modal) {
  const res::ResourceModule* mod = CurrentResources();
  const res::DialogTemplate* t = res::FindDialog(mod, templateId_);
  if (!t) {
    Fail("dialog template " + std::to_string(templateId_) + " is not in the current resources" +
         (mod ? " (" + mod->name + ")" : std::string(" (no module is current)")));
    return false;
  }
  bool child = (t->style & WS_CHILD) != 0 && parent;
  Rect client = DialogUnitsToPixels(t->x, t->y, t->cx, t->cy);
  Frame f = DialogFrame(t->style);
  Rect window{client.left, client.top, client.left + client.Width() + 2 * f.border,
              client.top + client.Height() + 2 * f.border + f.caption};

  WndInit init;
  init.kind = res::ControlKind::Custom;
  init.className = "#32770";
  init.text = t->caption;
  init.style = t->style & ~WS_VISIBLE;
  init.exStyle = t->exStyle;
  init.rect = {window.left, window.top, window.left, window.top};
  init.parent = child ? parent : nullptr;
  init.owner = child ? nullptr : (parent ? static_cast<const void*>(parent) : owner);
  init.isDialog = true;
  init.templateId = templateId_;
  Wnd* w = WndAccess::Create(init);
  AttachWindow(*w);
  modal_ = modal;
  // Creation: the size the system allows (WM_GETMINMAXINFO), then WM_SIZE; then the controls.
  w->Move(window, false);
  if (!Exists()) return false;
  for (const res::ControlTemplate& ct : t->controls) {
    WndInit cs;
    cs.id = ct.id;
    cs.kind = ct.kind;
    cs.className = ct.className;
    cs.text = ct.text;
    cs.style = ct.style;
    cs.exStyle = ct.exStyle;
    cs.rect = DialogUnitsToPixels(ct.x, ct.y, ct.cx, ct.cy);
    cs.parent = w;
    SetInitialState(*WndAccess::Create(cs));
  }
  return true;
}

void Dialog::Initialise() {
  Wnd* w = GetWnd();
  bool defaultFocus = OnInitDialog();
  if (!Exists() || ended_ || !defaultFocus || w->Parent()) return;
  for (Wnd* c : w->Children()) {
    if (Focusable(*c)) {
      c->SetFocus();
      break;
    }
  }
}

int Dialog::DoModal() {
  if (Exists()) {
    Fail("DoModal on dialog " + std::to_string(templateId_) + ", whose window already exists");
    return -1;
  }
  ended_ = false;
  result_ = -1;
  if (!Build(owner_, nullptr, true)) {
    modal_ = false;
    return -1;
  }
  Initialise();
  bool shown = false;
  if (Exists() && !ended_) {
    Wnd* w = GetWnd();
    WndAccess::SetState(*w, w->IsEnabled(), true);
    shown = true;
    JournalDialog("dialog-open", *w, 0, true);
    RunModalLoop(*this);
  }
  int result = result_;
  if (Exists()) {
    Wnd* w = GetWnd();
    JournalDialog("dialog-close", *w, result, shown);
    w->Destroy();
  }
  modal_ = false;
  return result;
}

bool Dialog::Create(const void* owner) {
  Wnd* parent = Wnd::FromHandle(owner);
  const res::DialogTemplate* t = res::FindDialog(CurrentResources(), templateId_);
  if (t && (t->style & WS_CHILD) && !parent) {
    Fail("child dialog " + std::to_string(templateId_) + " created without a parent window");
    return false;
  }
  if (Exists()) return false;
  ended_ = false;
  result_ = -1;
  if (!Build(owner, parent, false)) return false;
  Initialise();
  if (!Exists()) return false;
  Wnd* w = GetWnd();
  bool visible = t && (t->style & WS_VISIBLE) && !ended_;
  if (visible) WndAccess::SetState(*w, w->IsEnabled(), true);
  if (!w->Parent()) JournalDialog("dialog-open", *w, 0, visible);
  return true;
}

bool Dialog::Create(WindowObject& parent) {
  if (!parent.GetWnd()) {
    Fail("dialog " + std::to_string(templateId_) + " created under a window that does not exist");
    return false;
  }
  return Create(static_cast<const void*>(parent.GetWnd()));
}

void Dialog::EndDialog(int result) {
  ended_ = true;
  result_ = result;
  if (!modal_ && Exists()) GetWnd()->Show(false);
}

bool Dialog::DestroyWindow() {
  if (!Exists()) return false;
  if (modal_) {
    // A modal window goes when its run returns.
    EndDialog(IDCANCEL);
    return true;
  }
  Wnd* w = GetWnd();
  if (!w->Parent()) JournalDialog("dialog-close", *w, result_, w->IsShown());
  w->Destroy();
  return true;
}

bool Dialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void Dialog::OnOK() {
  if (!UpdateData(true)) return;
  EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

void Dialog::DoDataExchange(DX&) {}

bool Dialog::UpdateData(bool save) {
  DX dx(*this, save);
  DoDataExchange(dx);
  return !dx.Failed();
}

void Dialog::GotoControl(int32_t id) { Item(id).SetFocus(); }

Wnd& Dialog::Item(int32_t id) {
  if (Wnd* w = FindItem(id)) return *w;
  Fail(Describe(GetWnd()) + " has no control " + std::to_string(id) + " (dialog " +
       std::to_string(templateId_) + ")");
  return WndAccess::Sink();
}

Wnd* Dialog::FindItem(int32_t id) const { return Exists() ? GetWnd()->Child(id) : nullptr; }

void Dialog::SetWindowText(const std::u16string& text) {
  if (Exists()) GetWnd()->SetText(text);
}

std::u16string Dialog::GetWindowText() const { return Exists() ? GetWnd()->GetText() : u""; }

void Dialog::On(int32_t id, int32_t code, Handler handler) { handlers_[{id, code}] = std::move(handler); }

void Dialog::OnClicked(int32_t id, std::function<void()> handler) {
  On(id, BN_CLICKED, [h = std::move(handler)](Notify&) {
    h();
    return 0;
  });
}

void Dialog::Command(int32_t id) {
  Notify n;
  n.id = id;
  n.code = BN_CLICKED;
  n.from = FindItem(id);
  OnChildNotify(n);
}

std::optional<int32_t> Dialog::OnChildNotify(Notify& n) {
  auto it = handlers_.find({n.id, n.code});
  if (it != handlers_.end()) {
    Handler h = it->second;
    return h(n);
  }
  if (n.code == BN_CLICKED && n.id == IDOK) {
    OnOK();
    return 0;
  }
  if (n.code == BN_CLICKED && n.id == IDCANCEL) {
    OnCancel();
    return 0;
  }
  return std::nullopt;
}

}  // namespace plat::ui
