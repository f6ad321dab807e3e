// The font a window draws its text with, as WM_GETFONT answers it.
#pragma once

#include "plat/export.h"
#include "plat/ui/gdi.h"
#include "plat/ui/wnd.h"

namespace plat::ui {

// The font of the dialog template the window (or the dialog it belongs to) was built from; the
// default dialog font when that template names none.
PLAT_API FontDesc WindowFont(const Wnd& w);

}  // namespace plat::ui
