// Brushes, fonts and the state of a device context during a paint. Brushes and fonts are opaque
// tokens with creation counts; painting records colours and rectangles instead of pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/export.h"
#include "plat/ui/geometry.h"

namespace plat::ui {

// Colours are 0x00BBGGRR.
constexpr uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) { return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16); }

struct Brush {
  uint32_t id = 0;  // 0: none
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
  uint32_t id = 0;  // 0: the control's default font
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const Font&, const Font&) = default;
};

struct FontDesc {
  std::u16string face = u"MS Shell Dlg";
  int32_t size = 8;
  bool underline = false;
};

PLAT_API Brush CreateSolidBrush(uint32_t color);
// Deletes a brush the caller created and clears the token; deleting a stock brush or an unknown
// token is a fault (the scripted user records it).
PLAT_API void DeleteBrush(Brush& brush);
// A stock brush (never deleted, never counted): the null brush paints nothing.
PLAT_API Brush NullBrush();
PLAT_API Brush WhiteBrush();
// The colour of a solid brush; 0 for the null brush or an unknown token.
PLAT_API uint32_t BrushColor(Brush brush);
PLAT_API bool IsNullBrush(Brush brush);

PLAT_API Font CreateFont(const FontDesc& desc);
PLAT_API void DeleteFont(Font& font);
// The description of a font created here (the default for font 0).
PLAT_API FontDesc FontOf(Font font);

inline constexpr int32_t TRANSPARENT = 1;
inline constexpr int32_t OPAQUE = 2;

struct Fill {
  Rect rect;
  Brush brush;
  uint32_t color = 0;  // the brush's colour when it was drawn
};

// A device context as one paint of one window leaves it.
struct PLAT_API DcState {
  uint32_t textColor = 0x000000;
  uint32_t backColor = 0xFFFFFF;
  int32_t bkMode = OPAQUE;
  Brush brush;  // selected brush (the white stock brush at the start)
  Font font;
  Rect client;  // the window's client rectangle
  std::vector<Fill> fills;
  std::vector<Rect> pictures;  // where pictures were rendered

  DcState();
  void SetTextColor(uint32_t c) { textColor = c; }
  void SetBkColor(uint32_t c) { backColor = c; }
  void SetBkMode(int32_t m) { bkMode = m; }
  Brush SelectBrush(Brush b);
  Font SelectFont(Font f);
  // Draws a rectangle with the selected brush.
  void Rectangle(const Rect& r);
  void FillRect(const Rect& r, Brush b);
};

struct GdiCounts {
  int32_t brushesCreated = 0;
  int32_t brushesLive = 0;
  int32_t fontsCreated = 0;
  int32_t fontsLive = 0;
};
PLAT_API GdiCounts Gdi();

}  // namespace plat::ui
