// The help service's text popup, shown at a point of the screen.
#pragma once

#include <string>

#include "plat/export.h"
#include "plat/ui/geometry.h"

namespace plat::ui {

PLAT_API void HelpPopup(const void* owner, const std::u16string& text, Point screenPt);

}  // namespace plat::ui
