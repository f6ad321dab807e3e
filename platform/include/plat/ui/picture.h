// Pictures: the system picture loader reduced to the size of BMP, PNG and GIF images; rendering
// records the rectangle it draws into.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "plat/export.h"
#include "plat/ui/gdi.h"
#include "plat/ui/geometry.h"

namespace plat::ui {

struct Picture {
  int32_t widthPx = 0;
  int32_t heightPx = 0;
  // The picture's size in HIMETRIC units, as the picture interface reports it.
  int32_t widthHimetric = 0;
  int32_t heightHimetric = 0;
};

// No value for data that is no BMP, PNG or GIF image.
PLAT_API std::optional<Picture> LoadPicture(const std::vector<uint8_t>& bytes);
// The IMAGE resource `id` of the current resource module, loaded; no value when it is missing
// or cannot be read. Journals the picture and its size.
PLAT_API std::optional<Picture> LoadImageResource(int32_t id);
// Draws the picture scaled into `target` of the paint's device context.
PLAT_API void RenderPicture(DcState& dc, const Picture& picture, const Rect& target);

}  // namespace plat::ui
