#include "fw/static_link.h"

#include "plat/module.h"
#include "plat/res.h"
#include "plat/ui/shell.h"
#include "plat/ui/styles.h"
#include "plat/ui/window_font.h"
#include "plat/ui/wnd.h"

namespace fw {
namespace {

namespace ui = plat::ui;

// The shell reports success with a value above 32.
constexpr int32_t kShellOpened = 32;

// The link cursor, loaded once for every link control of the plug-in: the help program's hand
// where the system has one, else the platform's own hand.
struct LinkCursor {
  ui::Cursor cursor;
  bool tried = false;
};

LinkCursor& SharedCursor() {
  static LinkCursor shared;
  return shared;
}

bool Opens(const std::u16string& target) { return !target.empty() && ui::ShellOpen(target) > kShellOpened; }

// Left, centred and right texts are drawn as links; frames, icons and pictures are not.
bool IsTextStatic(uint32_t style) { return (style & 0xFF) <= ui::SS_RIGHT; }

}  // namespace

CStaticLink::CStaticLink() = default;

CStaticLink::~CStaticLink() { ui::DeleteFont(linkFont); }

std::optional<ui::Brush> CStaticLink::CtlColor(ui::DcState& dc) {
  ui::Wnd* w = GetWnd();
  if (noLink || !w || !IsTextStatic(w->Style())) return std::nullopt;
  if (!linkFont) {
    ui::FontDesc font = ui::WindowFont(*w);
    font.underline = true;
    linkFont = ui::CreateFont(font);
  }
  dc.SelectFont(linkFont);
  dc.SetTextColor(linkColor);
  dc.SetBkMode(ui::TRANSPARENT);
  return ui::NullBrush();
}

bool CStaticLink::OnLButtonDown(ui::Point /*clientPt*/) {
  ui::Wnd* w = GetWnd();
  if (noLink || !w) return false;
  bool opened = Opens(linkTarget);
  if (!opened) {
    linkTarget = w->GetText();
    opened = Opens(linkTarget);
  }
  if (!opened) {
    linkTarget = plat::res::LoadString(plat::CurrentResources(), w->Id()).value_or(u"");
    opened = Opens(linkTarget);
  }
  if (opened) {
    linkColor = kVisitedColor;
    w->Invalidate(true);
  } else {
    ui::MessageBeep();
    noLink = true;
  }
  return true;
}

bool CStaticLink::OnSetCursor() {
  if (noLink) return false;
  LinkCursor& shared = SharedCursor();
  if (!shared.cursor && !shared.tried) {
    shared.cursor = ui::HelpProgramCursor();
    if (!shared.cursor) shared.cursor = ui::HandCursor();
    shared.tried = true;
  }
  if (!shared.cursor) return false;
  ui::SetCursor(shared.cursor);
  return true;
}

void CStaticLink::PostNcDestroy() {
  if (autoDelete) delete this;
}

}  // namespace fw
