// Popup menus, answered by the scripted user.
#include "plat/text.h"
#include "plat/ui/menu.h"
#include "plat/ui/test.h"
#include "ui_internal.h"

namespace plat::ui {

void Menu::AppendItem(int32_t cmd, const std::u16string& text) { items_.push_back({cmd, text}); }

void Menu::AppendSeparator() { items_.push_back({0, u""}); }

int32_t Menu::TrackReturnCmd(Point screenPt, const void* owner) {
  test::Event e;
  e.kind = "menu";
  e.owner = OwnerTitle(owner);
  e.x = screenPt.x;
  e.y = screenPt.y;
  for (const MenuItem& item : items_)
    if (item.cmd != 0) e.items.push_back(item.text);

  int32_t chosen = 0;
  test::MenuStep step;
  if (!test::Script::Instance().NextMenuStep(step)) {
    Fail("unexpected popup menu with " + std::to_string(e.items.size()) + " item(s)");
  } else if (!step.text.empty()) {
    bool found = false;
    for (const MenuItem& item : items_) {
      if (item.cmd != 0 && item.text == step.text) {
        chosen = item.cmd;
        found = true;
        break;
      }
    }
    if (!found) Fail("the popup menu has no item \"" + text::ToUtf8(step.text) + "\"");
    else e.text = step.text;
  }
  e.answer = chosen;
  test::Journal::Instance().Add(std::move(e));
  return chosen;
}

}  // namespace plat::ui
