#include "fw/color_static.h"

#include "plat/sys.h"
#include "plat/ui/wnd.h"

namespace fw {

namespace ui = plat::ui;
using plat::sys::SysColor;
using plat::sys::SysColorId;

CColorStatic::CColorStatic()
    : textColor(SysColor(SysColorId::WindowText)),
      currentBack(SysColor(SysColorId::BtnFace)),
      enabledBack(SysColor(SysColorId::Window)),
      disabledBack(SysColor(SysColorId::BtnFace)),
      brush(ui::CreateSolidBrush(currentBack)) {}

CColorStatic::~CColorStatic() { ui::DeleteBrush(brush); }

std::optional<ui::Brush> CColorStatic::CtlColor(ui::DcState& dc) {
  dc.SetTextColor(textColor);
  bool enabled = GetWnd() && GetWnd()->IsEnabled();
  bool change = false;
  uint32_t back = currentBack;
  if (!enabled) {
    if (lastEnabled) {
      lastEnabled = false;
      back = disabledBack;
      change = true;
    }
  } else if (lastEnabled) {
    back = enabledBack;
    change = back != currentBack;
  } else {
    lastEnabled = true;
    back = enabledBack;
    change = true;
  }
  if (change) {
    currentBack = back;
    ui::DeleteBrush(brush);
    brush = ui::CreateSolidBrush(currentBack);
    dc.SetBkColor(currentBack);
    dc.Rectangle(dc.client);
  }
  return brush;
}

void CColorStatic::OnEnable(bool enabled) {
  ControlObject::OnEnable(enabled);
  if (GetWnd()) GetWnd()->Invalidate(true);
}

}  // namespace fw
