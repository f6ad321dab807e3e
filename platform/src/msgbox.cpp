// Message boxes: what the person sees goes to the journal; the answer comes from the script.
#include "plat/ui/msgbox.h"

#include "plat/ui/test.h"
#include "ui_internal.h"

namespace plat::ui {

int MessageBox(const void* owner, const std::u16string& text, Icon icon, Buttons buttons) {
  // Journalled when it appears, so whatever happens while it is up comes after it.
  auto& journal = test::Journal::Instance();
  test::Event e;
  e.kind = "box";
  e.text = text;
  e.icon = icon;
  e.buttons = buttons;
  e.owner = OwnerTitle(owner);
  journal.Add(std::move(e));
  std::size_t entry = journal.Events().size() - 1;
  int answer = test::Script::Instance().AnswerBox(text, icon, buttons);
  journal.SetAnswer(entry, answer);
  return answer;
}

const char* IconName(Icon icon) {
  switch (icon) {
    case Icon::None: return "none";
    case Icon::Error: return "error";
    case Icon::Warning: return "warning";
    case Icon::Information: return "information";
    case Icon::Question: return "question";
  }
  return "?";
}

const char* ButtonsName(Buttons buttons) { return buttons == Buttons::YesNo ? "yes-no" : "ok"; }

}  // namespace plat::ui
