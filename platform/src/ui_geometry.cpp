// Fixed metrics and the conversions between dialog units, pixels and HIMETRIC.
#include <algorithm>
#include <cstdint>

#include "plat/ui/geometry.h"

namespace plat::ui {

Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (r.left >= r.right || r.top >= r.bottom) return {};
  return r;
}

Metrics& CurrentMetrics() {
  static auto* metrics = new Metrics;
  return *metrics;
}

void ResetMetrics() { CurrentMetrics() = Metrics{}; }

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  int64_t p = int64_t(a) * b;
  bool negative = (p < 0) != (c < 0);
  int64_t ap = p < 0 ? -p : p;
  int64_t ac = c < 0 ? -int64_t(c) : c;
  int64_t q = (ap + ac / 2) / ac;
  if (q > INT32_MAX) return -1;
  return int32_t(negative ? -q : q);
}

int32_t DialogUnitsToPixelsX(int32_t x) { return MulDiv(x, CurrentMetrics().baseUnitX, 4); }
int32_t DialogUnitsToPixelsY(int32_t y) { return MulDiv(y, CurrentMetrics().baseUnitY, 8); }

Rect DialogUnitsToPixels(int32_t x, int32_t y, int32_t cx, int32_t cy) {
  int32_t left = DialogUnitsToPixelsX(x);
  int32_t top = DialogUnitsToPixelsY(y);
  return {left, top, left + DialogUnitsToPixelsX(cx), top + DialogUnitsToPixelsY(cy)};
}

Rect DesktopRect() { return {0, 0, CurrentMetrics().desktopWidth, CurrentMetrics().desktopHeight}; }

int32_t ScreenDpi() { return CurrentMetrics().dpi; }

int32_t HimetricToPixels(int32_t v, int32_t dpi) { return MulDiv(v, dpi, 2540); }

}  // namespace plat::ui
