// A static text control that paints its own background: one colour while enabled, another while
// disabled, with its own text colour. Attached to a static of a dialog (SubclassDlgItem).
#pragma once

#include <cstdint>
#include <optional>

#include "plat/ui/gdi.h"
#include "plat/ui/window_object.h"

namespace fw {

class CColorStatic : public plat::ui::ControlObject {
 public:
  CColorStatic();
  // Deletes the brush.
  ~CColorStatic() override;

  // The reflected colour request: the brush is made anew only when the enabled state changed
  // since the last request, or the enabled background changed while enabled.
  std::optional<plat::ui::Brush> CtlColor(plat::ui::DcState& dc) override;
  // Repaints the whole control so that the next paint asks for the colour again.
  void OnEnable(bool enabled) override;

  uint32_t textColor;     // the system colour of window text
  uint32_t currentBack;   // the colour of the brush in use
  uint32_t enabledBack;   // set by the owning dialog after attaching, if it likes
  uint32_t disabledBack;
  plat::ui::Brush brush;
  bool lastEnabled = false;  // the enabled state seen at the last colour request
};

}  // namespace fw
