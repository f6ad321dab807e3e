// A dialog that fits on small screens: it opens no taller than three quarters of the desktop, may
// be made shorter (never wider, narrower or taller than its template), and a vertical scroll bar
// moves its whole content to reach what does not fit. A tall dialog class derives from it instead
// of the plain dialog and calls its OnInitDialog before its own set-up.
#pragma once

#include <cstdint>

#include "plat/ui/dialog.h"
#include "plat/ui/geometry.h"
#include "plat/ui/notify.h"

namespace fw {

class ScrollableDialog : public plat::ui::Dialog {
 public:
  ScrollableDialog(int32_t templateId, const void* owner);

  // The class library's initialisation, then the frame's: the template's size recorded and the
  // window shortened to three quarters of the desktop when it is taller.
  bool OnInitDialog() override;

  // While the dialog is being created, a template taller than the screen is let through.
  void OnGetMinMaxInfo(plat::ui::MinMaxInfo& info) override;
  // The scroll bar follows the client height; content scrolled past the new bottom comes back.
  void OnSize(uint32_t type, int32_t cx, int32_t cy) override;
  // A dragged edge keeps the template's width and never makes the window taller than it.
  void OnSizing(uint32_t edge, plat::ui::Rect& rect) override;
  void OnVScroll(uint32_t code, int32_t thumb) override;

  int32_t lineStep = 10;        // pixels of one line up or down
  // The scroll code that moves the content to the thumb: while it is dragged (SB_THUMBTRACK), or
  // once it is released (SB_THUMBPOSITION); the other of the two moves nothing.
  uint32_t thumbCode = plat::ui::SB_THUMBTRACK;
  int32_t contentHeight = 0;    // client height of the template's layout; 0 until initialised
  int32_t scrollPos = 0;        // 0 (top) to contentHeight - pageHeight
  int32_t pageHeight = 0;       // the client height now
  plat::ui::Rect initialRect;   // window rectangle at initialisation

 private:
  // Moves the content up by d pixels (down for a negative d).
  void ScrollContent(int32_t d);
};

}  // namespace fw
