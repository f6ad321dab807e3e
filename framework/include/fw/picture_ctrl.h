// A static control that shows the picture stored in the plug-in's resources under the control's
// own id (an "IMAGE" resource), drawn scaled into the control. It is a link too when a string
// resource has the control's id.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "fw/static_link.h"
#include "plat/ui/picture.h"

namespace fw {

struct PixelSize {
  int32_t cx = 0;
  int32_t cy = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

class CPictureCtrl : public CStaticLink {
 public:
  CPictureCtrl();
  ~CPictureCtrl() override;

  // The IMAGE resource `id` of the current resources (the satellite's when it is loaded): false
  // when there is none; otherwise its bytes are loaded as the picture, and true.
  bool LoadPicture(int32_t id);
  // Replaces the picture by the one in `bytes`; true also when they hold no picture, which then
  // leaves the control without one.
  bool LoadPictureFromFile(const std::vector<uint8_t>& bytes);
  bool HasPicture() const { return picture.has_value(); }
  // The picture's size in pixels of the device (the screen without one); (0, 0) without a picture.
  PixelSize GetPictureSize(const plat::ui::DcState* dc = nullptr) const;
  // Draws the whole picture scaled into the rectangle; all four 0: at its own size at (0, 0).
  void RenderPicture(plat::ui::DcState& dc, int32_t left, int32_t top, int32_t right, int32_t bottom) const;
  // Attaches the control to static `id` of `dialog` with no link target of its own (it is a link
  // only when a string has that id) and fits the static to the picture: per dimension, the smaller
  // of its client size and the picture's size, at its top-left corner.
  void AttachFitted(int32_t id, plat::ui::WindowObject& dialog);

  // The picture over the part of the client area it covers, shrunk into the client area where it
  // is larger; nothing without a picture.
  bool OnPaint(plat::ui::DcState& dc) override;
  // Fills the client area outside the picture; the picture's own rectangle is never erased.
  bool OnEraseBkgnd(plat::ui::DcState& dc) override;

  std::optional<plat::ui::Picture> picture;
  bool loadFromId = true;  // load the picture named by the control id when attached

 protected:
  // Loads the picture of the control's id, and is a link only when a string has that id.
  void PreSubclassWindow() override;
};

}  // namespace fw
