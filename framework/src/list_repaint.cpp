#include "fw/list_repaint.h"

#include "fw/setting_session.h"
#include "plat/ui/dialog.h"
#include "plat/ui/notify.h"
#include "plat/ui/wnd.h"

namespace fw {

void RepaintListAfterScroll(plat::ui::Dialog& dialog, int32_t listId, const CSettingSession& session) {
  dialog.On(listId, plat::ui::LVN_ENDSCROLL, [&dialog, listId, &session](plat::ui::Notify&) {
    if (session.hostLevel <= kRepaintAfterScrollLevel) {
      plat::ui::Wnd& list = dialog.Item(listId);
      list.Invalidate(true);
      list.UpdateNow();
    }
    return 0;
  });
}

}  // namespace fw
