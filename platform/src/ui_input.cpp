// The scripted user's hands: clicks, typing, picks, spins, drags and key presses, each sending
// the notifications of the fixed orders to the control's parent.
#include "ui_input.h"

#include <algorithm>

#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/notify.h"
#include "plat/ui/property_sheet.h"
#include "plat/ui/shell.h"
#include "plat/ui/styles.h"
#include "plat/ui/test.h"
#include "ui_internal.h"

namespace plat::ui::input {
namespace {

using res::ControlKind;

const char* KindName(ControlKind k) {
  switch (k) {
    case ControlKind::Static: return "static";
    case ControlKind::GroupBox: return "group box";
    case ControlKind::PushButton: return "push button";
    case ControlKind::DefPushButton: return "default push button";
    case ControlKind::CheckBox: return "check box";
    case ControlKind::AutoCheckBox: return "auto check box";
    case ControlKind::Radio: return "radio button";
    case ControlKind::AutoRadio: return "auto radio button";
    case ControlKind::Edit: return "edit";
    case ControlKind::DropDownList: return "drop-down list";
    case ControlKind::ListView: return "list view";
    case ControlKind::TabControl: return "tab";
    case ControlKind::UpDown: return "up-down";
    case ControlKind::TrackBar: return "track bar";
    case ControlKind::Progress: return "progress bar";
    case ControlKind::Custom: return "custom";
  }
  return "custom";
}

std::string What(const char* action, int32_t id) { return std::string(action) + "(" + std::to_string(id) + ")"; }

// A person can act on a control only when it is there, shown and enabled (its dialog too).
Wnd* Reach(Wnd& dialog, int32_t id, const std::string& action, std::initializer_list<ControlKind> kinds = {}) {
  Wnd* c = dialog.Control(id);
  if (!c) {
    Fail(action + ": " + Describe(&dialog) + " has no control " + std::to_string(id));
    return nullptr;
  }
  if (!c->IsShown()) {
    Fail(action + ": control " + std::to_string(id) + " of " + Describe(&dialog) + " is hidden");
    return nullptr;
  }
  for (const Wnd* w = c; w; w = w->Parent()) {
    if (!w->IsEnabled()) {
      Fail(action + ": control " + std::to_string(id) + " of " + Describe(&dialog) + " is disabled");
      return nullptr;
    }
  }
  if (kinds.size() && std::find(kinds.begin(), kinds.end(), c->Kind()) == kinds.end()) {
    Fail(action + ": control " + std::to_string(id) + " is a " + KindName(c->Kind()) + " control");
    return nullptr;
  }
  return c;
}

bool Alive(const Wnd* w) { return Wnd::FromHandle(w) != nullptr; }

std::optional<int32_t> Send(Wnd& c, int32_t code, Notify n = {}) {
  n.id = c.Id();
  n.code = code;
  n.from = &c;
  return SendNotify(n);
}

bool IsRadio(ControlKind k) { return k == ControlKind::Radio || k == ControlKind::AutoRadio; }

bool IsCheckable(ControlKind k) {
  return k == ControlKind::CheckBox || k == ControlKind::AutoCheckBox || IsRadio(k);
}

bool IsPushButton(ControlKind k) { return k == ControlKind::PushButton || k == ControlKind::DefPushButton; }

// Auto radio buttons uncheck the other radio buttons of their group: the siblings from the last
// one with WS_GROUP up to the next one with WS_GROUP.
void UncheckGroupOf(Wnd& radio) {
  Wnd* parent = radio.Parent();
  if (!parent) return;
  const auto& sibs = parent->Children();
  auto at = std::find(sibs.begin(), sibs.end(), &radio);
  if (at == sibs.end()) return;
  auto first = at;
  while (first != sibs.begin() && !((*first)->Style() & WS_GROUP)) --first;
  auto last = at + 1;
  while (last != sibs.end() && !((*last)->Style() & WS_GROUP)) ++last;
  for (auto it = first; it != last; ++it) {
    if (*it != &radio && IsRadio((*it)->Kind()) && (*it)->State().check != 0) Button(**it).SetCheck(0);
  }
}

void PointAt(const Wnd& c, Point client) { SetMessagePos(c.ClientToScreen(client)); }

// The dialog whose control has the focus (a page inside the dialog, or the dialog itself).
Wnd& HoldingDialog(Wnd& dialog) {
  Wnd* focus = dialog.FocusedChild();
  for (Wnd* w = focus ? focus->Parent() : nullptr; w; w = w->Parent())
    if (WndAccess::DialogOf(w)) return *w;
  return dialog;
}

void CommandTo(Wnd& dialogWnd, int32_t id) {
  Dialog* d = WndAccess::DialogOf(&dialogWnd);
  if (!d) return;
  WndScope scope(&dialogWnd);
  d->Command(id);
}

void SelectTabOn(Wnd& tab, int32_t index) {
  Tab view(tab);
  if (index < 0 || index >= view.Count()) {
    Fail("SelectTab: control " + std::to_string(tab.Id()) + " has no tab " + std::to_string(index));
    return;
  }
  PointAt(tab, view.ItemRect(index).Center());
  if (index == view.GetCurSel()) return;
  if (Send(tab, TCN_SELCHANGING).value_or(0) != 0) return;
  if (!Alive(&tab)) return;
  view.SetCurSel(index);
  Send(tab, TCN_SELCHANGE);
}

Wnd* FindSheet(Wnd& w) {
  for (Wnd* c : w.Children()) {
    if (c->Object() && c->Object()->ObjectRole() == WindowObject::Role::PropertySheet) return c;
    if (Wnd* deeper = FindSheet(*c)) return deeper;
  }
  return nullptr;
}

}  // namespace

void TypeText(Wnd& dialog, int32_t id, const std::u16string& text) {
  Wnd* c = Reach(dialog, id, What("SetText", id), {ControlKind::Edit, ControlKind::DropDownList});
  if (!c) return;
  if (c->Kind() == ControlKind::DropDownList && (c->Style() & CBS_TYPEMASK) == CBS_DROPDOWNLIST) {
    Fail("SetText(" + std::to_string(id) + "): a drop-down list has no edit field; use Pick");
    return;
  }
  if (c->Style() & ES_READONLY && c->Kind() == ControlKind::Edit) {
    Fail("SetText(" + std::to_string(id) + "): the edit is read-only");
    return;
  }
  c->SetFocus();
  std::u16string kept = text;
  if (c->Kind() == ControlKind::Edit && (c->Style() & ES_NUMBER)) {
    // A number edit refuses every character that is no digit, as it is typed.
    std::u16string refused;
    kept.clear();
    for (char16_t ch : text) (ch >= u'0' && ch <= u'9' ? kept : refused).push_back(ch);
    if (!refused.empty()) {
      test::Event e;
      e.kind = "refused-input";
      e.id = id;
      e.text = refused;
      test::Journal::Instance().Add(std::move(e));
    }
  }
  if (Alive(c)) c->SetText(kept);
}

void Pick(Wnd& dialog, int32_t id, int32_t index) {
  Wnd* c = Reach(dialog, id, What("Pick", id), {ControlKind::DropDownList});
  if (!c) return;
  Combo combo(*c);
  if (index < 0 || index >= combo.Count()) {
    Fail("Pick(" + std::to_string(id) + "): no entry " + std::to_string(index) + " among " +
         std::to_string(combo.Count()));
    return;
  }
  c->SetFocus();
  c->State().droppedDown = true;
  int32_t old = combo.GetCurSel();
  combo.SetCurSel(index);
  if (old != index) Send(*c, CBN_SELCHANGE);
  if (Alive(c)) Send(*c, CBN_SELENDOK);
  if (!Alive(c)) return;
  c->State().droppedDown = false;
  Send(*c, CBN_CLOSEUP);
}

void PickText(Wnd& dialog, int32_t id, const std::u16string& text) {
  Wnd* c = dialog.Control(id);
  if (c && c->Kind() == ControlKind::DropDownList) {
    const auto& items = c->State().items;
    auto it = std::find(items.begin(), items.end(), text);
    if (it == items.end()) {
      Fail("Pick(" + std::to_string(id) + "): no entry \"" + text::ToUtf8(text) + "\"");
      return;
    }
    Pick(dialog, id, int32_t(it - items.begin()));
    return;
  }
  Reach(dialog, id, What("Pick", id), {ControlKind::DropDownList});
}

void Dismiss(Wnd& dialog, int32_t id) {
  Wnd* c = Reach(dialog, id, What("Dismiss", id), {ControlKind::DropDownList});
  if (!c) return;
  c->SetFocus();
  c->State().droppedDown = true;
  Send(*c, CBN_SELENDCANCEL);
  if (!Alive(c)) return;
  c->State().droppedDown = false;
  Send(*c, CBN_CLOSEUP);
}

void SetChecked(Wnd& dialog, int32_t id, bool checked) {
  Wnd* c = Reach(dialog, id, What("Check", id));
  if (!c) return;
  if (!IsCheckable(c->Kind())) {
    Fail("Check(" + std::to_string(id) + "): the control is no check box or radio button");
    return;
  }
  if ((c->State().check != 0) == checked) return;
  Click(dialog, id);
}

void Click(Wnd& dialog, int32_t id) {
  Wnd* c = Reach(dialog, id, What("Click", id));
  if (!c) return;
  Point centre = c->ClientRect().Center();
  PointAt(*c, centre);
  switch (c->Kind()) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::CheckBox:
    case ControlKind::Radio:
      c->SetFocus();
      SendCommand(*c);
      return;
    case ControlKind::AutoCheckBox:
      c->SetFocus();
      Button(*c).SetCheck(c->State().check == 1 ? 0 : 1);
      SendCommand(*c);
      return;
    case ControlKind::AutoRadio:
      c->SetFocus();
      Button(*c).SetCheck(1);
      UncheckGroupOf(*c);
      SendCommand(*c);
      return;
    case ControlKind::Static:
    case ControlKind::GroupBox:
    case ControlKind::Custom: {
      bool handled = false;
      if (c->Object()) {
        WndScope scope(c);
        handled = c->Object()->OnLButtonDown(centre);
      }
      if (!handled && Alive(c) && (c->Style() & SS_NOTIFY)) SendCommand(*c);
      return;
    }
    case ControlKind::Edit:
      c->SetFocus();
      return;
    default:
      Fail("Click(" + std::to_string(id) + "): use the step made for this kind of control");
  }
}

void PressButton(Wnd& dialog, int32_t id) {
  Wnd* c = dialog.Control(id);
  if (!c || !IsPushButton(c->Kind())) {
    Fail(std::string(id == IDOK ? "PressOK" : "PressCancel") + ": " + Describe(&dialog) + " has no button " +
         std::to_string(id));
    return;
  }
  Click(dialog, id);
}

void Enter(Wnd& dialog) {
  Wnd* focus = dialog.FocusedChild();
  if (focus && IsPushButton(focus->Kind()) && focus->IsShown() && focus->IsEnabled()) {
    SendCommand(*focus);
    return;
  }
  Wnd& holder = HoldingDialog(dialog);
  for (Wnd* c : holder.Children()) {
    if (c->Kind() == ControlKind::DefPushButton && c->IsShown() && c->IsEnabled()) {
      SendCommand(*c);
      return;
    }
  }
  CommandTo(holder, IDOK);
}

void Escape(Wnd& dialog) { CommandTo(HoldingDialog(dialog), IDCANCEL); }

void CloseBox(Wnd& dialog) {
  Wnd& top = *dialog.TopLevel();
  if (!(top.Style() & WS_SYSMENU) || (top.Style() & WS_CAPTION) != WS_CAPTION) {
    Fail("CloseBox: " + Describe(&top) + " has no close box");
    return;
  }
  CommandTo(top, IDCANCEL);
}

void SpinButton(Wnd& dialog, int32_t id, Spin direction) {
  Wnd* c = Reach(dialog, id, What("Spin", id), {ControlKind::UpDown});
  if (!c) return;
  PointAt(*c, c->ClientRect().Center());
  Notify n;
  n.pos = c->State().pos;
  n.delta = direction == Spin::Up ? -1 : 1;
  if (Send(*c, UDN_DELTAPOS, n).value_or(0) != 0 || !Alive(c)) return;
  UpDown(*c).SetPos(c->State().pos + n.delta);
}

void MoveTrack(Wnd& dialog, int32_t id, int32_t pos) {
  Wnd* c = Reach(dialog, id, What("MoveTrack", id), {ControlKind::TrackBar});
  if (!c) return;
  c->SetFocus();
  TrackBar(*c).SetPos(pos);
  c->UpdateNow();
}

void SelectTab(Wnd& dialog, int32_t id, int32_t index) {
  if (Wnd* c = Reach(dialog, id, What("SelectTab", id), {ControlKind::TabControl})) SelectTabOn(*c, index);
}

void RightClickTab(Wnd& dialog, int32_t id, int32_t index) {
  Wnd* c = Reach(dialog, id, What("RightClickTab", id), {ControlKind::TabControl});
  if (!c) return;
  Tab view(*c);
  if (index < 0 || index >= view.Count()) {
    Fail("RightClickTab(" + std::to_string(id) + "): no tab " + std::to_string(index));
    return;
  }
  PointAt(*c, view.ItemRect(index).Center());
  Send(*c, NM_RCLICK);
}

void ClickCell(Wnd& dialog, int32_t id, int32_t row, int32_t column) {
  Wnd* c = Reach(dialog, id, What("ClickCell", id), {ControlKind::ListView});
  if (!c) return;
  ListView list(*c);
  Point pt = list.SubItemRect(row, column).Center();
  PointAt(*c, pt);
  HitTestResult hit = list.SubItemHitTest(pt);
  c->SetFocus();
  if (!Alive(c)) return;
  list.SetSelected(hit.item);
  if (!Alive(c)) return;
  Notify n;
  n.item = hit.item;
  n.subItem = hit.subItem;
  n.point = pt;
  Send(*c, NM_CLICK, n);
}

void ScrollList(Wnd& dialog, int32_t id) {
  Wnd* c = Reach(dialog, id, What("ScrollList", id), {ControlKind::ListView});
  if (!c) return;
  Notify n;
  n.dy = CurrentMetrics().listRowHeight;
  Send(*c, LVN_ENDSCROLL, n);
}

void Help(Wnd& dialog, int32_t id, const Point* screenPt) {
  Wnd* c = dialog.Control(id);
  if (!c || !c->IsShown()) {
    Fail("Help(" + std::to_string(id) + "): " + Describe(&dialog) + (c ? " shows no control " : " has no control ") +
         std::to_string(id));
    return;
  }
  Point pt = screenPt ? *screenPt : c->ClientToScreen(c->ClientRect().Center());
  SetMessagePos(pt);
  SendHelp(*c, pt);
}

void Hover(Wnd& dialog, int32_t id) {
  Wnd* c = Reach(dialog, id, What("Hover", id));
  if (!c) return;
  PointAt(*c, c->ClientRect().Center());
  if (!c->Object()) return;
  WndScope scope(c);
  c->Object()->OnSetCursor();
}

void DragEdge(Wnd& dialog, uint32_t edge, int32_t dx, int32_t dy) {
  Wnd& top = *dialog.TopLevel();
  if (!(top.Style() & WS_THICKFRAME)) {
    Fail("resizing " + Describe(&top) + ", which has no resizing frame");
    return;
  }
  Rect r = top.WindowRect();
  bool left = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
  bool right = edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
  bool topEdge = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
  bool bottom = edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
  if (left) r.left += dx;
  if (right) r.right += dx;
  if (topEdge) r.top += dy;
  if (bottom) r.bottom += dy;
  if (top.Object()) {
    WndScope scope(&top);
    top.Object()->OnSizing(edge, r);
  }
  if (Alive(&top)) top.Move(r);
}

void VScroll(Wnd& dialog, uint32_t code, int32_t thumb) {
  Wnd& top = *dialog.TopLevel();
  if (!top.HasVScrollBar()) {
    Fail("VScroll: " + Describe(&top) + " shows no vertical scroll bar");
    return;
  }
  if (!top.Object()) return;
  WndScope scope(&top);
  top.Object()->OnVScroll(code, thumb);
}

void ActivatePage(Wnd& dialog, int32_t index) {
  Wnd* sheet = FindSheet(dialog);
  if (!sheet) {
    Fail("ActivatePage: " + Describe(&dialog) + " holds no property sheet");
    return;
  }
  Wnd* tab = sheet->Child(ID_SHEET_TAB_CONTROL);
  if (!tab || !tab->IsShown() || !tab->IsEnabled()) {
    Fail("ActivatePage: the property sheet's tabs cannot be reached");
    return;
  }
  SelectTabOn(*tab, index);
}

}  // namespace plat::ui::input
