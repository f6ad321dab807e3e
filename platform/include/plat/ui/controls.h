// Typed views on a control window: what the plug-ins call on each control kind, and what tests
// read back. A view holds only the window; programmatic calls send no notification unless said.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/export.h"
#include "plat/ui/geometry.h"
#include "plat/ui/wnd.h"

namespace plat::ui {

class PLAT_API ControlView {
 public:
  explicit ControlView(Wnd& w) : w_(&w) {}
  Wnd& Window() const { return *w_; }

 protected:
  Wnd* w_;
};

class PLAT_API Static : public ControlView {
 public:
  using ControlView::ControlView;
};

class PLAT_API Button : public ControlView {
 public:
  using ControlView::ControlView;
  void SetCheck(int32_t state);
  int32_t GetCheck() const;
};

class PLAT_API Edit : public ControlView {
 public:
  using ControlView::ControlView;
  bool IsReadOnly() const;
  void SetReadOnly(bool readOnly);
};

class PLAT_API Combo : public ControlView {
 public:
  using ControlView::ControlView;
  void Reset();
  // Inserts at `pos` (-1: at the end; never sorted); returns the index.
  int32_t Insert(int32_t pos, const std::u16string& text);
  int32_t Add(const std::u16string& text) { return Insert(-1, text); }
  bool Delete(int32_t index);
  int32_t Count() const;
  std::u16string ItemText(int32_t index) const;
  const std::vector<std::u16string>& Items() const;
  // -1 clears the selection; an index outside the entries clears it and returns false.
  bool SetCurSel(int32_t index);
  int32_t GetCurSel() const;
  void ShowDropDown(bool show = true);
  bool IsDroppedDown() const;
};

struct HitTestResult {
  int32_t item = -1;
  int32_t subItem = -1;
};

class PLAT_API ListView : public ControlView {
 public:
  using ControlView::ControlView;
  int32_t InsertColumn(int32_t index, const std::u16string& caption, int32_t align, int32_t width);
  int32_t ColumnCount() const;
  const std::vector<ListColumn>& Columns() const;
  // Inserts a row at `index` (clamped to the end) with its first cell; returns the index.
  int32_t InsertItem(int32_t index, const std::u16string& text);
  bool SetItemText(int32_t row, int32_t column, const std::u16string& text);
  std::u16string ItemText(int32_t row, int32_t column) const;
  bool DeleteItem(int32_t row);
  void DeleteAll();
  int32_t Count() const;
  void SetExStyle(uint32_t exStyle);
  uint32_t GetExStyle() const;
  // The first selected row, or -1.
  int32_t Selected() const;
  // Selects one row (-1: none) and focuses it; sends LVN_ITEMCHANGED for each row whose state
  // changes, as the list itself does.
  void SetSelected(int32_t row);
  uint32_t ItemState(int32_t row) const;
  // Point in the list's client coordinates.
  HitTestResult SubItemHitTest(Point pt) const;
  // The cell's rectangle in the list's client coordinates.
  Rect SubItemRect(int32_t row, int32_t column) const;
  // What a person sees: each row's first cell, and all cells.
  std::vector<std::u16string> Rows() const;
  std::vector<std::vector<std::u16string>> Cells() const;
  // Text colour of a cell at the last paint.
  uint32_t CellColor(int32_t row, int32_t column) const;
};

class PLAT_API Tab : public ControlView {
 public:
  using ControlView::ControlView;
  int32_t Insert(int32_t index, const std::u16string& text);
  bool Delete(int32_t index);
  void DeleteAll();
  bool SetItemText(int32_t index, const std::u16string& text);
  std::u16string ItemText(int32_t index) const;
  const std::vector<std::u16string>& Items() const;
  int32_t Count() const;
  // No notification.
  int32_t SetCurSel(int32_t index);
  int32_t GetCurSel() const;
  // Point in the tab control's client coordinates; -1 when no tab is there.
  int32_t HitTest(Point pt) const;
  Rect ItemRect(int32_t index) const;
};

class PLAT_API UpDown : public ControlView {
 public:
  using ControlView::ControlView;
  void SetRange(int32_t lower, int32_t upper);
  void SetPos(int32_t pos);
  int32_t GetPos() const;
};

// SetPos and SetRange repaint the bar (one NM_CUSTOMDRAW before the next user step).
class PLAT_API TrackBar : public ControlView {
 public:
  using ControlView::ControlView;
  void SetRange(int32_t min, int32_t max, bool redraw = true);
  int32_t GetRangeMin() const;
  int32_t GetRangeMax() const;
  void SetPos(int32_t pos);
  int32_t GetPos() const;
  void SetTicFreq(int32_t freq);
  int32_t GetTicFreq() const;
};

class PLAT_API Progress : public ControlView {
 public:
  using ControlView::ControlView;
  void SetRange(int32_t lower, int32_t upper);
  int32_t GetRangeMin() const;
  int32_t GetRangeMax() const;
  // Returns the previous position; the position stays within the range.
  int32_t SetPos(int32_t pos);
  int32_t GetPos() const;
};

}  // namespace plat::ui
