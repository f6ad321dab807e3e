// Brush and font tokens with their creation counts.
#include <map>

#include "plat/ui/gdi.h"
#include "ui_internal.h"

namespace plat::ui {
namespace {

constexpr uint32_t kNullBrush = 1;
constexpr uint32_t kWhiteBrush = 2;
constexpr uint32_t kFirstCreated = 16;

struct GdiTable {
  uint32_t next = kFirstCreated;
  std::map<uint32_t, uint32_t> brushes;  // id -> colour
  std::map<uint32_t, FontDesc> fonts;
  GdiCounts counts;
};

GdiTable& Table() {
  static auto* table = new GdiTable;
  return *table;
}

}  // namespace

Brush CreateSolidBrush(uint32_t color) {
  GdiTable& t = Table();
  uint32_t id = t.next++;
  t.brushes[id] = color & 0x00FFFFFF;
  ++t.counts.brushesCreated;
  ++t.counts.brushesLive;
  return Brush{id};
}

void DeleteBrush(Brush& brush) {
  GdiTable& t = Table();
  if (!brush) return;
  auto it = t.brushes.find(brush.id);
  if (it == t.brushes.end()) {
    Fail("deleting brush " + std::to_string(brush.id) + ", which is a stock brush or was never created");
  } else {
    t.brushes.erase(it);
    --t.counts.brushesLive;
  }
  brush = Brush{};
}

Brush NullBrush() { return Brush{kNullBrush}; }
Brush WhiteBrush() { return Brush{kWhiteBrush}; }
bool IsNullBrush(Brush brush) { return brush.id == kNullBrush; }

uint32_t BrushColor(Brush brush) {
  if (brush.id == kWhiteBrush) return 0xFFFFFF;
  auto it = Table().brushes.find(brush.id);
  return it == Table().brushes.end() ? 0 : it->second;
}

Font CreateFont(const FontDesc& desc) {
  GdiTable& t = Table();
  uint32_t id = t.next++;
  t.fonts[id] = desc;
  ++t.counts.fontsCreated;
  ++t.counts.fontsLive;
  return Font{id};
}

void DeleteFont(Font& font) {
  GdiTable& t = Table();
  if (!font) return;
  if (t.fonts.erase(font.id) == 0) {
    Fail("deleting font " + std::to_string(font.id) + ", which was never created");
  } else {
    --t.counts.fontsLive;
  }
  font = Font{};
}

FontDesc FontOf(Font font) {
  auto it = Table().fonts.find(font.id);
  return it == Table().fonts.end() ? FontDesc{} : it->second;
}

GdiCounts Gdi() { return Table().counts; }

DcState::DcState() : brush(WhiteBrush()) {}

Brush DcState::SelectBrush(Brush b) {
  Brush old = brush;
  brush = b;
  return old;
}

Font DcState::SelectFont(Font f) {
  Font old = font;
  font = f;
  return old;
}

void DcState::Rectangle(const Rect& r) { fills.push_back({r, brush, BrushColor(brush)}); }

void DcState::FillRect(const Rect& r, Brush b) { fills.push_back({r, b, BrushColor(b)}); }

}  // namespace plat::ui
