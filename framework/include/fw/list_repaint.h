// Lists that the host leaves unpainted after a scroll: older hosts do not repaint a list control
// at the end of its scrolling, so the dialog repaints it itself.
#pragma once

#include <cstdint>

namespace plat::ui {
class Dialog;
}

namespace fw {

class CSettingSession;

// Hosts up to this level do not repaint a scrolled list themselves.
inline constexpr int32_t kRepaintAfterScrollLevel = 3;

// At the end of each scroll of list `listId` of `dialog`, while the session's host level is
// kRepaintAfterScrollLevel or less, the list is invalidated (with erase) and updated at once;
// the notification's result is 0. The session must outlive the dialog.
void RepaintListAfterScroll(plat::ui::Dialog& dialog, int32_t listId, const CSettingSession& session);

}  // namespace fw
