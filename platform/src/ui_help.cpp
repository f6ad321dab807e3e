// The help service's text popup: what it would show, and where.
#include "plat/ui/help.h"
#include "plat/ui/test.h"
#include "ui_internal.h"

namespace plat::ui {

void HelpPopup(const void* owner, const std::u16string& text, Point screenPt) {
  test::Event e;
  e.kind = "help-popup";
  e.text = text;
  e.owner = OwnerTitle(owner);
  e.x = screenPt.x;
  e.y = screenPt.y;
  test::Journal::Instance().Add(std::move(e));
}

}  // namespace plat::ui
