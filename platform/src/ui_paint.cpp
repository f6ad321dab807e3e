// One paint of one window: colour requests of statics, custom draw of track bars and list views.
// What a paint leaves is recorded on the window.
#include "plat/sys.h"
#include "plat/ui/notify.h"
#include "ui_internal.h"

namespace plat::ui {
namespace {

using res::ControlKind;

bool AsksForColour(ControlKind k) {
  switch (k) {
    case ControlKind::Static:
    case ControlKind::GroupBox:
    case ControlKind::Custom:
    case ControlKind::Edit:
    case ControlKind::CheckBox:
    case ControlKind::AutoCheckBox:
    case ControlKind::Radio:
    case ControlKind::AutoRadio:
      return true;
    default:
      return false;
  }
}

uint32_t DefaultBackground(ControlKind k) {
  bool field = k == ControlKind::Edit || k == ControlKind::ListView || k == ControlKind::DropDownList;
  return sys::SysColor(field ? sys::SysColorId::Window : sys::SysColorId::BtnFace);
}

Notify DrawNotify(Wnd& w, uint32_t stage) {
  Notify n;
  n.id = w.Id();
  n.code = NM_CUSTOMDRAW;
  n.from = &w;
  n.drawStage = stage;
  n.textColor = sys::SysColor(sys::SysColorId::WindowText);
  n.textBackColor = sys::SysColor(sys::SysColorId::Window);
  return n;
}

void PaintList(Wnd& w) {
  Notify pre = DrawNotify(w, CDDS_PREPAINT);
  int32_t wants = SendNotify(pre).value_or(CDRF_DODEFAULT);
  uint32_t plain = sys::SysColor(sys::SysColorId::WindowText);
  std::size_t columns = std::max<std::size_t>(1, w.State().columns.size());
  auto& rows = w.State().rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::vector<uint32_t> colors(columns, plain);
    if (wants & CDRF_NOTIFYITEMDRAW) {
      uint32_t state = 0;
      if (rows[i].state & LVIS_SELECTED) state |= CDIS_SELECTED;
      if ((rows[i].state & LVIS_FOCUSED) && w.HasFocus()) state |= CDIS_FOCUS;
      Notify item = DrawNotify(w, CDDS_ITEMPREPAINT);
      item.item = int32_t(i);
      item.itemState = state;
      int32_t itemWants = SendNotify(item).value_or(CDRF_DODEFAULT);
      // As in the list itself, a colour set for one sub-item stays for the next ones.
      uint32_t color = item.textColor;
      for (std::size_t c = 0; c < columns && i < rows.size(); ++c) {
        if (itemWants & CDRF_NOTIFYSUBITEMDRAW) {
          Notify sub = DrawNotify(w, CDDS_ITEMPREPAINT | CDDS_SUBITEM);
          sub.item = int32_t(i);
          sub.subItem = int32_t(c);
          sub.itemState = state;
          sub.textColor = color;
          SendNotify(sub);
          color = sub.textColor;
        }
        colors[c] = color;
      }
    }
    if (i < rows.size()) rows[i].colors = std::move(colors);
  }
}

}  // namespace

void WndAccess::Paint(Wnd& w) {
  w.dirty_ = false;
  bool erase = w.eraseNext_;
  w.eraseNext_ = false;
  WndScope scope(&w);

  DcState dc;
  dc.client = w.ClientRect();
  dc.textColor = sys::SysColor(sys::SysColorId::WindowText);
  dc.backColor = DefaultBackground(w.kind_);
  Brush brush;
  uint32_t brushColor = dc.backColor;

  WindowObject* o = w.object_;
  if (o && erase) o->OnEraseBkgnd(dc);
  bool painted = o && w.object_ == o && o->OnPaint(dc);
  if (!painted && !w.isDialog_) {
    if (o && AsksForColour(w.kind_)) {
      if (auto b = o->CtlColor(dc)) {
        brush = *b;
        brushColor = BrushColor(*b);
      }
    } else if (w.kind_ == ControlKind::TrackBar) {
      Notify n = DrawNotify(w, CDDS_PREPAINT);
      SendNotify(n);
    } else if (w.kind_ == ControlKind::ListView) {
      PaintList(w);
    }
  }
  // The handlers may have destroyed the window.
  if (!Wnd::FromHandle(&w)) return;
  PaintRecord& rec = w.painted_;
  ++rec.count;
  rec.erased = erase;
  rec.dc = std::move(dc);
  rec.brush = brush;
  rec.brushColor = brushColor;
}

}  // namespace plat::ui
