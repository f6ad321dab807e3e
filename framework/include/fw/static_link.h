// A static text control that behaves as a hyperlink: drawn underlined in the link colour, showing
// the hand cursor over it, and opening its target through the shell when clicked. Attached to a
// static of a dialog (SubclassDlgItem).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "plat/ui/gdi.h"
#include "plat/ui/geometry.h"
#include "plat/ui/window_object.h"

namespace fw {

inline constexpr uint32_t kLinkColor = 0xFF0000;     // blue, until a target was opened
inline constexpr uint32_t kVisitedColor = 0x800080;  // purple

class CStaticLink : public plat::ui::ControlObject {
 public:
  CStaticLink();
  // Destroys the link font.
  ~CStaticLink() override;

  // The reflected colour request: for a text static that is a link, the underlined font, the link
  // colour, a transparent background and the null brush; otherwise the parent's default colours.
  std::optional<plat::ui::Brush> CtlColor(plat::ui::DcState& dc) override;
  // Opens the first target the shell accepts: linkTarget, the window text, the string whose id is
  // the control id. When none opens, one beep and the control is plain text from then on.
  bool OnLButtonDown(plat::ui::Point clientPt) override;
  // The hand cursor while the mouse is over a link.
  bool OnSetCursor() override;
  // Deletes the object when autoDelete is set.
  void PostNcDestroy() override;

  std::u16string linkTarget;
  uint32_t linkColor = kLinkColor;
  plat::ui::Font linkFont;  // the control's font underlined, made at the first colouring
  bool autoDelete = false;
  bool noLink = false;  // a plain static: no colouring, no hand cursor, clicks ignored
};

}  // namespace fw
