// Property sheets in child mode: a tab control over child pages, created when first activated.
#include <algorithm>

#include "plat/module.h"
#include "plat/ui/controls.h"
#include "plat/ui/property_sheet.h"
#include "plat/ui/styles.h"
#include "ui_internal.h"

namespace plat::ui {
namespace {

// Space between the tab control's border and the page it holds.
constexpr int32_t kPageInset = 2;

std::u16string PageCaption(const PropertyPage& page) {
  const res::DialogTemplate* t = res::FindDialog(CurrentResources(), page.TemplateId());
  return t ? t->caption : u"";
}

}  // namespace

PropertyPage::PropertyPage(int32_t templateId) : Dialog(templateId) {}

bool PropertyPage::OnSetActive() { return true; }

bool PropertyPage::OnKillActive() { return UpdateData(true); }

PropertySheet::PropertySheet(std::u16string caption) : caption_(std::move(caption)) { role_ = Role::PropertySheet; }

PropertySheet::~PropertySheet() {
  if (Exists()) GetWnd()->Destroy();
}

void PropertySheet::AddPage(PropertyPage& page) {
  page.sheet_ = this;
  pages_.push_back(&page);
  if (Wnd* tab = TabControl()) Tab(*tab).Insert(int32_t(pages_.size()), PageCaption(page));
}

PropertyPage* PropertySheet::Page(int32_t index) const {
  return index >= 0 && index < PageCount() ? pages_[index] : nullptr;
}

PropertyPage* PropertySheet::GetActivePage() const { return Page(active_); }

Wnd* PropertySheet::TabControl() const { return Exists() ? GetWnd()->Child(ID_SHEET_TAB_CONTROL) : nullptr; }

Rect PropertySheet::PageRect() const {
  Wnd* tab = TabControl();
  if (!tab) return {};
  Rect r = tab->WindowRect();
  return {r.left + kPageInset, r.top + CurrentMetrics().tabHeight + kPageInset, r.right - kPageInset,
          r.bottom - kPageInset};
}

bool PropertySheet::Create(WindowObject& parent, uint32_t style, uint32_t exStyle) {
  Wnd* parentWnd = parent.GetWnd();
  if (!parentWnd) {
    Fail("property sheet created under a window that does not exist");
    return false;
  }
  if (Exists()) return false;
  int32_t pageW = 0, pageH = 0;
  for (PropertyPage* p : pages_) {
    if (const res::DialogTemplate* t = res::FindDialog(CurrentResources(), p->TemplateId())) {
      pageW = std::max(pageW, DialogUnitsToPixelsX(t->cx));
      pageH = std::max(pageH, DialogUnitsToPixelsY(t->cy));
    }
  }
  Rect tabRect{0, 0, pageW + 2 * kPageInset, pageH + CurrentMetrics().tabHeight + 2 * kPageInset};

  WndInit init;
  init.kind = res::ControlKind::Custom;
  init.className = "#32770";
  init.text = caption_;
  init.style = (style | WS_CHILD) & ~WS_VISIBLE;
  init.exStyle = exStyle;
  init.rect = tabRect;
  init.parent = parentWnd;
  init.isDialog = true;
  Wnd* sheet = WndAccess::Create(init);
  AttachWindow(*sheet);

  WndInit ts;
  ts.id = ID_SHEET_TAB_CONTROL;
  ts.kind = res::ControlKind::TabControl;
  ts.className = "SysTabControl32";
  ts.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  ts.rect = tabRect;
  ts.parent = sheet;
  Wnd* tab = WndAccess::Create(ts);
  for (PropertyPage* p : pages_) Tab(*tab).Insert(Tab(*tab).Count(), PageCaption(*p));

  if (!pages_.empty()) Activate(0);
  if (style & WS_VISIBLE) WndAccess::SetState(*sheet, sheet->IsEnabled(), true);
  OnInitDialog();
  return Exists();
}

bool PropertySheet::OnInitDialog() { return true; }

bool PropertySheet::Activate(int32_t index) {
  PropertyPage* page = Page(index);
  if (!page || !Exists()) return false;
  if (PropertyPage* old = GetActivePage(); old && old != page && old->Exists()) old->GetWnd()->Show(false);
  if (!page->Exists()) {
    if (!page->Create(*this)) return false;
    page->GetWnd()->Move(PageRect(), false);
  }
  active_ = index;
  if (Wnd* tab = TabControl()) Tab(*tab).SetCurSel(index);
  page->GetWnd()->Show(true);
  page->OnSetActive();
  return true;
}

bool PropertySheet::SetActivePage(int32_t index) {
  if (!Page(index)) return false;
  if (index == active_) return true;
  if (PropertyPage* old = GetActivePage(); old && old->Exists() && !old->OnKillActive()) return false;
  return Activate(index);
}

void PropertySheet::RemovePage(int32_t index) {
  PropertyPage* page = Page(index);
  if (!page) return;
  if (page->Exists()) page->DestroyWindow();
  page->sheet_ = nullptr;
  pages_.erase(pages_.begin() + index);
  if (Wnd* tab = TabControl()) Tab(*tab).Delete(index);
  if (active_ == index) {
    active_ = -1;
    if (!pages_.empty()) Activate(std::min(index, PageCount() - 1));
  } else if (active_ > index) {
    --active_;
    if (Wnd* tab = TabControl()) Tab(*tab).SetCurSel(active_);
  }
}

std::optional<int32_t> PropertySheet::OnChildNotify(Notify& n) {
  if (n.id != ID_SHEET_TAB_CONTROL) return std::nullopt;
  if (n.code == TCN_SELCHANGING) {
    PropertyPage* old = GetActivePage();
    return (old && old->Exists() && !old->OnKillActive()) ? 1 : 0;
  }
  if (n.code == TCN_SELCHANGE) {
    if (Wnd* tab = TabControl()) Activate(Tab(*tab).GetCurSel());
    return 0;
  }
  return std::nullopt;
}

}  // namespace plat::ui
