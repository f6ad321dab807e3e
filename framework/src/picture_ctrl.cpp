#include "fw/picture_ctrl.h"

#include <algorithm>

#include "plat/module.h"
#include "plat/res.h"
#include "plat/sys.h"
#include "plat/ui/geometry.h"
#include "plat/ui/wnd.h"

namespace fw {
namespace {

namespace ui = plat::ui;

}  // namespace

CPictureCtrl::CPictureCtrl() = default;

CPictureCtrl::~CPictureCtrl() = default;

bool CPictureCtrl::LoadPicture(int32_t id) {
  if (!plat::res::FindImage(plat::CurrentResources(), id)) return false;
  // Bytes that hold no picture leave the control without one, as a failed load of a file does.
  picture.reset();
  picture = ui::LoadImageResource(id);
  return true;
}

bool CPictureCtrl::LoadPictureFromFile(const std::vector<uint8_t>& bytes) {
  picture.reset();
  picture = ui::LoadPicture(bytes);
  return true;
}

PixelSize CPictureCtrl::GetPictureSize(const ui::DcState* /*dc*/) const {
  if (!picture) return {};
  // Every device context of this system, the screen's included, has the screen's resolution.
  const int32_t dpi = ui::ScreenDpi();
  return {ui::HimetricToPixels(picture->widthHimetric, dpi), ui::HimetricToPixels(picture->heightHimetric, dpi)};
}

void CPictureCtrl::RenderPicture(ui::DcState& dc, int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  if (!picture) return;
  ui::Rect target{left, top, right, bottom};
  if (left == 0 && top == 0 && right == 0 && bottom == 0) {
    const PixelSize size = GetPictureSize(&dc);
    target = {0, 0, size.cx, size.cy};
  }
  ui::RenderPicture(dc, *picture, target);
}

void CPictureCtrl::AttachFitted(int32_t id, ui::WindowObject& dialog) {
  linkTarget.clear();
  SubclassDlgItem(id, dialog);
  ui::Wnd* w = GetWnd();
  if (!w) return;
  const PixelSize size = GetPictureSize();
  const ui::Rect client = w->ClientRect();
  w->SetSize(std::min(client.Width(), size.cx), std::min(client.Height(), size.cy));
  w->Invalidate(true);
}

bool CPictureCtrl::OnPaint(ui::DcState& dc) {
  if (!picture) return true;
  const PixelSize size = GetPictureSize();
  const ui::Rect target = ui::Intersect({0, 0, size.cx, size.cy}, dc.client);
  // An empty control shows nothing: the all-zero rectangle would mean the picture's own size.
  if (target.Width() > 0 && target.Height() > 0)
    RenderPicture(dc, target.left, target.top, target.right, target.bottom);
  return true;
}

bool CPictureCtrl::OnEraseBkgnd(ui::DcState& dc) {
  const PixelSize size = picture ? GetPictureSize() : PixelSize{};
  const ui::Rect& client = dc.client;
  ui::Brush background = ui::CreateSolidBrush(plat::sys::SysColor(plat::sys::SysColorId::BtnFace));
  // The client area less the picture's rectangle: the strip to its right and the one below it.
  const ui::Rect right{std::max(client.left, size.cx), client.top, client.right, client.bottom};
  const ui::Rect below{client.left, std::max(client.top, size.cy), std::min(client.right, size.cx), client.bottom};
  for (const ui::Rect& r : {right, below})
    if (r.Width() > 0 && r.Height() > 0) dc.FillRect(r, background);
  ui::DeleteBrush(background);
  return true;
}

void CPictureCtrl::PreSubclassWindow() {
  ui::Wnd* w = GetWnd();
  if (!w) return;
  if (loadFromId && w->Id() > 0 && !picture) {
    w->Invalidate(true);
    LoadPicture(w->Id());
  }
  noLink = !plat::res::LoadString(plat::CurrentResources(), w->Id()).has_value();
}

}  // namespace fw
