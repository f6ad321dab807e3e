// Points, rectangles and the fixed metrics of the headless screen: dialog units to pixels with
// the base units of "MS Shell Dlg" 8 at 96 DPI, caption and border sizes, the desktop, list rows
// and tabs. Every run gives the same numbers.
#pragma once

#include <cstdint>

#include "plat/export.h"

namespace plat::ui {

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  Point Center() const { return {left + Width() / 2, top + Height() / 2}; }
  Rect Offset(int32_t dx, int32_t dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The overlap of two rectangles; empty (all 0) when they do not meet.
PLAT_API Rect Intersect(const Rect& a, const Rect& b);

struct Metrics {
  int32_t baseUnitX = 6;   // pixels per 4 horizontal dialog units
  int32_t baseUnitY = 13;  // pixels per 8 vertical dialog units
  int32_t captionHeight = 23;
  int32_t frameWidth = 3;  // each side of a framed window
  int32_t desktopWidth = 1280;
  int32_t desktopHeight = 1024;
  int32_t dpi = 96;
  int32_t listRowHeight = 17;
  int32_t listHeaderHeight = 21;
  int32_t tabWidth = 60;
  int32_t tabHeight = 21;
  int32_t minTrackWidth = 136;
  int32_t minTrackHeight = 39;
};

// The metrics in force; tests may change them (the scripted user's Reset restores the defaults).
PLAT_API Metrics& CurrentMetrics();
PLAT_API void ResetMetrics();

// Windows' MulDiv: a * b / c rounded half away from zero; -1 for a zero divisor or a result
// beyond 32 bits.
PLAT_API int32_t MulDiv(int32_t a, int32_t b, int32_t c);
PLAT_API int32_t DialogUnitsToPixelsX(int32_t x);
PLAT_API int32_t DialogUnitsToPixelsY(int32_t y);
// A template rectangle (x, y, cx, cy in dialog units) in pixels.
PLAT_API Rect DialogUnitsToPixels(int32_t x, int32_t y, int32_t cx, int32_t cy);

PLAT_API Rect DesktopRect();
PLAT_API int32_t ScreenDpi();
// HIMETRIC (hundredths of a millimetre) to pixels: v x dpi / 2540.
PLAT_API int32_t HimetricToPixels(int32_t v, int32_t dpi);

}  // namespace plat::ui
