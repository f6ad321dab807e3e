#include "fw/scrollable_dialog.h"

#include "plat/ui/notify.h"
#include "plat/ui/wnd.h"

namespace fw {
namespace {

namespace ui = plat::ui;

// A template up to this many times the screen's height can be created.
constexpr int32_t kCreationHeightFactor = 4;

bool IsLeftEdge(uint32_t edge) {
  return edge == ui::WMSZ_LEFT || edge == ui::WMSZ_TOPLEFT || edge == ui::WMSZ_BOTTOMLEFT;
}
bool IsRightEdge(uint32_t edge) {
  return edge == ui::WMSZ_RIGHT || edge == ui::WMSZ_TOPRIGHT || edge == ui::WMSZ_BOTTOMRIGHT;
}
bool IsTopEdge(uint32_t edge) { return edge == ui::WMSZ_TOP || edge == ui::WMSZ_TOPLEFT || edge == ui::WMSZ_TOPRIGHT; }
bool IsBottomEdge(uint32_t edge) {
  return edge == ui::WMSZ_BOTTOM || edge == ui::WMSZ_BOTTOMLEFT || edge == ui::WMSZ_BOTTOMRIGHT;
}

}  // namespace

ScrollableDialog::ScrollableDialog(int32_t templateId, const void* owner) : Dialog(templateId, owner) {}

bool ScrollableDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  ui::Wnd* w = GetWnd();
  initialRect = w->WindowRect();
  contentHeight = w->ClientRect().Height();
  const int32_t limit = (ui::DesktopRect().Height() * 3) / 4;
  if (limit < initialRect.Height()) w->Move({initialRect.left, initialRect.top, initialRect.right, initialRect.top + limit});
  return true;
}

void ScrollableDialog::OnGetMinMaxInfo(ui::MinMaxInfo& info) {
  if (contentHeight == 0) {
    info.maxSize.y *= kCreationHeightFactor;
    info.maxTrackSize.y *= kCreationHeightFactor;
  }
  Dialog::OnGetMinMaxInfo(info);
}

void ScrollableDialog::OnSize(uint32_t type, int32_t cx, int32_t cy) {
  Dialog::OnSize(type, cx, cy);
  pageHeight = cy;
  int32_t d = 0;
  ui::ScrollInfo bar;
  if (cy < contentHeight) {
    bar.max = contentHeight - 1;
    bar.page = cy;
    // Grown while scrolled down: what was below the content's end comes back into view.
    if (scrollPos > contentHeight - cy) {
      d = (contentHeight - cy) - scrollPos;
      scrollPos = contentHeight - cy;
    }
  } else {
    // Everything fits: back to the top, and the bar goes.
    d = -scrollPos;
    scrollPos = 0;
  }
  bar.pos = scrollPos;
  if (!Exists()) return;
  GetWnd()->SetScrollInfo(bar, true);
  if (d != 0) GetWnd()->ScrollWindow(0, -d);
}

void ScrollableDialog::OnSizing(uint32_t edge, ui::Rect& rect) {
  const int32_t width = initialRect.Width();
  const int32_t height = initialRect.Height();
  if (IsLeftEdge(edge)) rect.right = rect.left + width;
  if (IsRightEdge(edge)) rect.left = rect.right - width;
  if (rect.Height() > height) {
    if (IsTopEdge(edge)) rect.bottom = rect.top + height;
    if (IsBottomEdge(edge)) rect.top = rect.bottom - height;
  }
  Dialog::OnSizing(edge, rect);
}

void ScrollableDialog::OnVScroll(uint32_t code, int32_t thumb) {
  int32_t d = 0;
  if (code == thumbCode) {
    d = thumb - scrollPos;
  } else {
    switch (code) {
      case ui::SB_LINEUP: d = -lineStep; break;
      case ui::SB_LINEDOWN: d = lineStep; break;
      case ui::SB_PAGEUP: d = -pageHeight; break;
      case ui::SB_PAGEDOWN: d = pageHeight; break;
      default: return;  // the other thumb code and the end of scrolling move nothing more
    }
  }
  const int32_t largest = contentHeight - pageHeight;
  if (scrollPos + d < 0) {
    d = -scrollPos;
  } else if (scrollPos + d > largest) {
    d = largest - scrollPos;
  }
  ScrollContent(d);
}

void ScrollableDialog::ScrollContent(int32_t d) {
  if (d == 0 || !Exists()) return;
  scrollPos += d;
  ui::ScrollInfo bar = GetWnd()->GetScrollInfo();
  bar.pos = scrollPos;
  GetWnd()->SetScrollInfo(bar, true);
  GetWnd()->ScrollWindow(0, -d);
}

}  // namespace fw
