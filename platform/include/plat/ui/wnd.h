// The headless window: id, kind, text, style, enabled, visible, rectangle, parent, children, the
// object attached to it, and the state its control kind holds. Windows are created by dialogs
// from their templates and owned by the window model until destroyed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/export.h"
#include "plat/module.h"
#include "plat/res.h"
#include "plat/ui/gdi.h"
#include "plat/ui/geometry.h"

namespace plat::ui {

class WindowObject;

struct ListColumn {
  std::u16string caption;
  int32_t align = 0;  // LVCFMT_
  int32_t width = 0;  // pixels
};

struct ListRow {
  std::vector<std::u16string> cells;  // one per column at least 1
  uint32_t state = 0;                 // LVIS_
  std::vector<uint32_t> colors;       // text colour of each cell at the last paint
};

struct ScrollInfo {
  int32_t min = 0;
  int32_t max = 0;
  int32_t page = 0;
  int32_t pos = 0;
  friend bool operator==(const ScrollInfo&, const ScrollInfo&) = default;
};

// What the controls of every kind hold; each kind uses its part.
struct ControlState {
  int32_t check = 0;                  // buttons: 0, 1 (2: indeterminate)
  std::vector<std::u16string> items;  // combo entries, tab labels
  int32_t curSel = -1;                // combo, tab
  bool droppedDown = false;           // combo
  std::vector<ListColumn> columns;    // list view
  std::vector<ListRow> rows;
  uint32_t listExStyle = 0;
  int32_t topIndex = 0;
  int32_t rangeMin = 0;  // up-down, track bar, progress
  int32_t rangeMax = 100;
  int32_t pos = 0;
  int32_t ticFreq = 1;
};

// What the last paint of a window left: how often it was painted, whether the last one erased,
// and the device context (colours, brush, rectangles).
struct PaintRecord {
  int32_t count = 0;
  bool erased = false;
  DcState dc;
  Brush brush;               // the brush a colour handler returned
  uint32_t brushColor = 0;   // its colour: the background a person sees
};

class PLAT_API Wnd {
 public:
  Wnd(const Wnd&) = delete;
  Wnd& operator=(const Wnd&) = delete;

  int32_t Id() const { return id_; }
  res::ControlKind Kind() const { return kind_; }
  const std::string& ClassName() const { return className_; }
  bool IsDialog() const { return isDialog_; }
  int32_t TemplateId() const { return templateId_; }
  uint32_t Style() const { return style_; }
  uint32_t ExStyle() const { return exStyle_; }
  void ModifyStyle(uint32_t remove, uint32_t add);
  void ModifyExStyle(uint32_t remove, uint32_t add);

  // The window text: caption, label, edit contents; a drop-down list answers its selection.
  std::u16string GetText() const;
  void SetText(const std::u16string& text);

  bool IsEnabled() const { return enabled_; }
  // A change sends WM_ENABLE to the attached object and repaints the control.
  void Enable(bool enable = true);
  // The window's own visibility bit.
  bool IsVisible() const { return visible_; }
  // Visible on screen: itself and every parent visible.
  bool IsShown() const;
  void Show(bool show = true);

  // Window rectangle in the parent's client coordinates (screen coordinates for top-level
  // windows); client rectangle from (0, 0).
  Rect WindowRect() const { return rect_; }
  Rect ScreenRect() const;
  Rect ClientRect() const;
  // Moves and sizes the window; a size change sends WM_SIZE. Resizable and overlapped top-level
  // windows first ask WM_GETMINMAXINFO and keep within the tracking sizes.
  void Move(const Rect& rect, bool repaint = true);
  void SetPos(int32_t x, int32_t y);
  void SetSize(int32_t cx, int32_t cy);
  Point ClientToScreen(Point p) const;
  Point ScreenToClient(Point p) const;
  Rect ScreenToClient(const Rect& r) const;

  // Painted at the next idle point, at UpdateNow() or at FlushPaint().
  void Invalidate(bool erase = true);
  void UpdateNow();
  bool NeedsPaint() const { return dirty_; }
  const PaintRecord& Painted() const { return painted_; }

  Wnd* Parent() const { return parent_; }
  const std::vector<Wnd*>& Children() const { return children_; }
  // The direct child with that id (GetDlgItem).
  Wnd* Child(int32_t id) const;
  // The first window with that id among all descendants, a visible one preferred.
  Wnd* Control(int32_t id) const;
  Wnd* TopLevel();
  const Wnd* TopLevel() const;
  const void* Owner() const { return owner_; }
  // Destroys the window and its children: WM_DESTROY to each object, parents first, then the
  // objects are detached and get PostNcDestroy, children first.
  void Destroy();

  WindowObject* Object() const { return object_; }

  void SetScrollInfo(const ScrollInfo& info, bool redraw = true);
  const ScrollInfo& GetScrollInfo() const { return vscroll_; }
  bool HasVScrollBar() const;
  // Moves every child by (dx, dy) and repaints (ScrollWindow without rectangles).
  void ScrollWindow(int32_t dx, int32_t dy);

  // The focus of the window's top-level window. A list view getting it sends NM_SETFOCUS.
  void SetFocus();
  bool HasFocus() const;
  Wnd* FocusedChild() const;

  ControlState& State() { return state_; }
  const ControlState& State() const { return state_; }

  // The module whose state was current when the window was created; its messages run in it.
  ModuleState* Module() const;

  // The live window at `p`, or null: stands in for handle validation.
  static Wnd* FromHandle(const void* p);
  // Every live window, in creation order.
  static std::vector<Wnd*> All();

 private:
  Wnd() = default;
  ~Wnd() = default;
  friend struct WndAccess;

  int32_t id_ = 0;
  res::ControlKind kind_ = res::ControlKind::Static;
  std::string className_;
  bool isDialog_ = false;
  int32_t templateId_ = 0;
  uint32_t style_ = 0;
  uint32_t exStyle_ = 0;
  std::u16string text_;
  bool enabled_ = true;
  bool visible_ = false;
  Rect rect_;
  Wnd* parent_ = nullptr;
  const void* owner_ = nullptr;
  std::vector<Wnd*> children_;
  WindowObject* object_ = nullptr;
  ModuleState* module_ = nullptr;
  Wnd* focus_ = nullptr;  // top-level windows only
  bool dirty_ = false;
  bool eraseNext_ = false;
  bool destroying_ = false;
  PaintRecord painted_;
  ScrollInfo vscroll_;
  ControlState state_;
};

// Paints every invalidated window that is shown, in creation order, until none is left.
PLAT_API void FlushPaint();

}  // namespace plat::ui
