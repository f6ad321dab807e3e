// The typed views: each control kind's programmatic interface over its window's state.
#include <algorithm>

#include "plat/ui/controls.h"
#include "plat/ui/notify.h"
#include "plat/ui/styles.h"
#include "ui_internal.h"

namespace plat::ui {
namespace {

bool InRange(int32_t i, std::size_t n) { return i >= 0 && std::size_t(i) < n; }

int32_t Clamp(int32_t v, int32_t a, int32_t b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

int32_t ListHeaderHeight(const Wnd& w) {
  return (w.Style() & LVS_NOCOLUMNHEADER) ? 0 : CurrentMetrics().listHeaderHeight;
}

// Combo entries and tabs: the item goes, and the selection follows the items after it.
bool DeleteItem(Wnd& w, int32_t index) {
  ControlState& s = w.State();
  if (!InRange(index, s.items.size())) return false;
  s.items.erase(s.items.begin() + index);
  if (s.curSel == index) s.curSel = -1;
  else if (s.curSel > index) --s.curSel;
  w.Invalidate(true);
  return true;
}

void DeleteAllItems(Wnd& w) {
  ControlState& s = w.State();
  s.items.clear();
  s.curSel = -1;
  w.Invalidate(true);
}

std::u16string ItemAt(const Wnd& w, int32_t index) {
  const ControlState& s = w.State();
  return InRange(index, s.items.size()) ? s.items[index] : u"";
}

// Up-down, track bar and progress: the position stays within the new range.
void SetPosRange(Wnd& w, int32_t lower, int32_t upper) {
  ControlState& s = w.State();
  s.rangeMin = lower;
  s.rangeMax = upper;
  s.pos = Clamp(s.pos, lower, upper);
}

}  // namespace

// ---- button, edit -----------------------------------------------------------------------------

void Button::SetCheck(int32_t state) {
  w_->State().check = state;
  w_->Invalidate(true);
}

int32_t Button::GetCheck() const { return w_->State().check; }

bool Edit::IsReadOnly() const { return (w_->Style() & ES_READONLY) != 0; }

void Edit::SetReadOnly(bool readOnly) { w_->ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0); }

// ---- combo ---------------------------------------------------------------------------------------

void Combo::Reset() { DeleteAllItems(*w_); }

int32_t Combo::Insert(int32_t pos, const std::u16string& text) {
  ControlState& s = w_->State();
  int32_t n = int32_t(s.items.size());
  int32_t at = (pos < 0 || pos > n) ? n : pos;
  s.items.insert(s.items.begin() + at, text);
  if (s.curSel >= at) ++s.curSel;
  w_->Invalidate(true);
  return at;
}

bool Combo::Delete(int32_t index) { return DeleteItem(*w_, index); }

int32_t Combo::Count() const { return int32_t(w_->State().items.size()); }

std::u16string Combo::ItemText(int32_t index) const { return ItemAt(*w_, index); }

const std::vector<std::u16string>& Combo::Items() const { return w_->State().items; }

bool Combo::SetCurSel(int32_t index) {
  ControlState& s = w_->State();
  bool ok = index == -1 || InRange(index, s.items.size());
  s.curSel = ok ? index : -1;
  w_->Invalidate(true);
  return ok;
}

int32_t Combo::GetCurSel() const { return w_->State().curSel; }

void Combo::ShowDropDown(bool show) { w_->State().droppedDown = show; }

bool Combo::IsDroppedDown() const { return w_->State().droppedDown; }

// ---- list view ----------------------------------------------------------------------------------

int32_t ListView::InsertColumn(int32_t index, const std::u16string& caption, int32_t align, int32_t width) {
  auto& cols = w_->State().columns;
  int32_t at = std::clamp(index, 0, int32_t(cols.size()));
  cols.insert(cols.begin() + at, ListColumn{caption, align, width});
  w_->Invalidate(true);
  return at;
}

int32_t ListView::ColumnCount() const { return int32_t(w_->State().columns.size()); }

const std::vector<ListColumn>& ListView::Columns() const { return w_->State().columns; }

int32_t ListView::InsertItem(int32_t index, const std::u16string& text) {
  auto& rows = w_->State().rows;
  int32_t at = std::clamp(index, 0, int32_t(rows.size()));
  ListRow row;
  row.cells.push_back(text);
  rows.insert(rows.begin() + at, std::move(row));
  w_->Invalidate(true);
  return at;
}

bool ListView::SetItemText(int32_t row, int32_t column, const std::u16string& text) {
  auto& rows = w_->State().rows;
  int32_t columns = std::max(1, ColumnCount());
  if (!InRange(row, rows.size()) || column < 0 || column >= columns) return false;
  auto& cells = rows[row].cells;
  if (cells.size() <= std::size_t(column)) cells.resize(column + 1);
  cells[column] = text;
  w_->Invalidate(true);
  return true;
}

std::u16string ListView::ItemText(int32_t row, int32_t column) const {
  const auto& rows = w_->State().rows;
  if (!InRange(row, rows.size()) || !InRange(column, rows[row].cells.size())) return u"";
  return rows[row].cells[column];
}

bool ListView::DeleteItem(int32_t row) {
  auto& rows = w_->State().rows;
  if (!InRange(row, rows.size())) return false;
  rows.erase(rows.begin() + row);
  w_->Invalidate(true);
  return true;
}

void ListView::DeleteAll() {
  w_->State().rows.clear();
  w_->State().topIndex = 0;
  w_->Invalidate(true);
}

int32_t ListView::Count() const { return int32_t(w_->State().rows.size()); }

void ListView::SetExStyle(uint32_t exStyle) {
  w_->State().listExStyle = exStyle;
  w_->Invalidate(true);
}

uint32_t ListView::GetExStyle() const { return w_->State().listExStyle; }

int32_t ListView::Selected() const {
  const auto& rows = w_->State().rows;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].state & LVIS_SELECTED) return int32_t(i);
  return -1;
}

void ListView::SetSelected(int32_t row) {
  auto& rows = w_->State().rows;
  constexpr uint32_t kMark = LVIS_SELECTED | LVIS_FOCUSED;
  auto change = [&](int32_t i, uint32_t newState) {
    uint32_t old = rows[i].state;
    if (old == newState) return;
    rows[i].state = newState;
    w_->Invalidate(true);
    Notify n;
    n.id = w_->Id();
    n.code = LVN_ITEMCHANGED;
    n.from = w_;
    n.item = i;
    n.newState = newState;
    n.oldState = old;
    n.changed = LVIF_STATE;
    SendNotify(n);
  };
  for (int32_t i = 0; i < int32_t(rows.size()); ++i)
    if (i != row && (rows[i].state & kMark)) change(i, rows[i].state & ~kMark);
  if (InRange(row, rows.size())) change(row, rows[row].state | kMark);
}

uint32_t ListView::ItemState(int32_t row) const {
  const auto& rows = w_->State().rows;
  return InRange(row, rows.size()) ? rows[row].state : 0;
}

HitTestResult ListView::SubItemHitTest(Point pt) const {
  const ControlState& s = w_->State();
  const Metrics& m = CurrentMetrics();
  // Rows below the visible area count as well: the list has no scrolled-off part here.
  int32_t header = ListHeaderHeight(*w_);
  if (pt.x < 0 || pt.y < header) return {};
  int32_t row = s.topIndex + (pt.y - header) / m.listRowHeight;
  if (row >= int32_t(s.rows.size())) return {};
  if (s.columns.empty()) return pt.x < w_->ClientRect().Width() ? HitTestResult{row, 0} : HitTestResult{};
  int32_t left = 0;
  for (std::size_t c = 0; c < s.columns.size(); ++c) {
    int32_t right = left + s.columns[c].width;
    if (pt.x >= left && pt.x < right) return {row, int32_t(c)};
    left = right;
  }
  return {};
}

Rect ListView::SubItemRect(int32_t row, int32_t column) const {
  const ControlState& s = w_->State();
  const Metrics& m = CurrentMetrics();
  int32_t top = ListHeaderHeight(*w_) + (row - s.topIndex) * m.listRowHeight;
  int32_t left = 0;
  int32_t width = w_->ClientRect().Width();
  if (!s.columns.empty()) {
    int32_t c = std::clamp(column, 0, int32_t(s.columns.size()) - 1);
    for (int32_t i = 0; i < c; ++i) left += s.columns[i].width;
    width = s.columns[c].width;
  }
  return {left, top, left + width, top + m.listRowHeight};
}

std::vector<std::u16string> ListView::Rows() const {
  std::vector<std::u16string> out;
  for (const auto& r : w_->State().rows) out.push_back(r.cells.empty() ? u"" : r.cells[0]);
  return out;
}

std::vector<std::vector<std::u16string>> ListView::Cells() const {
  std::size_t columns = std::max<std::size_t>(1, w_->State().columns.size());
  std::vector<std::vector<std::u16string>> out;
  for (const auto& r : w_->State().rows) {
    auto cells = r.cells;
    cells.resize(std::max(columns, cells.size()));
    out.push_back(std::move(cells));
  }
  return out;
}

uint32_t ListView::CellColor(int32_t row, int32_t column) const {
  const auto& rows = w_->State().rows;
  if (!InRange(row, rows.size()) || !InRange(column, rows[row].colors.size())) return 0;
  return rows[row].colors[column];
}

// ---- tab ------------------------------------------------------------------------------------------

int32_t Tab::Insert(int32_t index, const std::u16string& text) {
  ControlState& s = w_->State();
  int32_t at = std::clamp(index, 0, int32_t(s.items.size()));
  s.items.insert(s.items.begin() + at, text);
  if (s.curSel == -1) s.curSel = 0;
  else if (at <= s.curSel) ++s.curSel;
  w_->Invalidate(true);
  return at;
}

bool Tab::Delete(int32_t index) { return DeleteItem(*w_, index); }

void Tab::DeleteAll() { DeleteAllItems(*w_); }

bool Tab::SetItemText(int32_t index, const std::u16string& text) {
  ControlState& s = w_->State();
  if (!InRange(index, s.items.size())) return false;
  s.items[index] = text;
  w_->Invalidate(true);
  return true;
}

std::u16string Tab::ItemText(int32_t index) const { return ItemAt(*w_, index); }

const std::vector<std::u16string>& Tab::Items() const { return w_->State().items; }

int32_t Tab::Count() const { return int32_t(w_->State().items.size()); }

int32_t Tab::SetCurSel(int32_t index) {
  ControlState& s = w_->State();
  if (!InRange(index, s.items.size())) return -1;
  int32_t old = s.curSel;
  s.curSel = index;
  w_->Invalidate(true);
  return old;
}

int32_t Tab::GetCurSel() const { return w_->State().curSel; }

int32_t Tab::HitTest(Point pt) const {
  const Metrics& m = CurrentMetrics();
  if (pt.y < 0 || pt.y >= m.tabHeight || pt.x < 0) return -1;
  int32_t i = pt.x / m.tabWidth;
  return i < Count() ? i : -1;
}

Rect Tab::ItemRect(int32_t index) const {
  const Metrics& m = CurrentMetrics();
  return {index * m.tabWidth, 0, (index + 1) * m.tabWidth, m.tabHeight};
}

// ---- up-down, track bar, progress ---------------------------------------------------------------

void UpDown::SetRange(int32_t lower, int32_t upper) { SetPosRange(*w_, lower, upper); }

void UpDown::SetPos(int32_t pos) {
  ControlState& s = w_->State();
  s.pos = Clamp(pos, s.rangeMin, s.rangeMax);
}

int32_t UpDown::GetPos() const { return w_->State().pos; }

void TrackBar::SetRange(int32_t min, int32_t max, bool redraw) {
  SetPosRange(*w_, min, max);
  if (redraw) w_->Invalidate(true);
}

int32_t TrackBar::GetRangeMin() const { return w_->State().rangeMin; }
int32_t TrackBar::GetRangeMax() const { return w_->State().rangeMax; }

void TrackBar::SetPos(int32_t pos) {
  ControlState& s = w_->State();
  s.pos = Clamp(pos, s.rangeMin, s.rangeMax);
  w_->Invalidate(true);
}

int32_t TrackBar::GetPos() const { return w_->State().pos; }

void TrackBar::SetTicFreq(int32_t freq) { w_->State().ticFreq = freq; }

int32_t TrackBar::GetTicFreq() const { return w_->State().ticFreq; }

void Progress::SetRange(int32_t lower, int32_t upper) {
  SetPosRange(*w_, lower, upper);
  w_->Invalidate(true);
}

int32_t Progress::GetRangeMin() const { return w_->State().rangeMin; }
int32_t Progress::GetRangeMax() const { return w_->State().rangeMax; }

int32_t Progress::SetPos(int32_t pos) {
  ControlState& s = w_->State();
  int32_t old = s.pos;
  s.pos = Clamp(pos, s.rangeMin, s.rangeMax);
  w_->Invalidate(true);
  return old;
}

int32_t Progress::GetPos() const { return w_->State().pos; }

}  // namespace plat::ui
