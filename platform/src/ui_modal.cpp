// Modal loops and idle points: between the scripted user's steps whatever is invalid is painted
// and the scripts of shown modeless windows run. A modal run whose script runs dry fails the test
// and ends with Cancel, so nothing ever waits for a person.
#include "plat/text.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/test.h"
#include "ui_internal.h"

namespace plat::ui {
namespace {

void RunStep(test::Step& step, Wnd& window) {
  test::StepTarget target{&window, WndAccess::DialogOf(&window)};
  WndScope scope(&window);
  step.act(target);
}

void RunModelessScripts() {
  for (Wnd* w : Wnd::All()) {
    if (!Wnd::FromHandle(w) || w->Parent() || !w->IsDialog() || !w->IsShown()) continue;
    Dialog* d = WndAccess::DialogOf(w);
    if (!d || d->IsModal()) continue;
    test::DialogScript* script = test::Script::Instance().Claim(w->TemplateId(), w->GetText());
    if (!script) continue;
    while (script->next < script->steps.size() && Wnd::FromHandle(w)) {
      FlushPaint();
      RunStep(script->steps[script->next++], *w);
    }
  }
}

}  // namespace

void RunIdle() {
  FlushPaint();
  RunModelessScripts();
  FlushPaint();
}

void RunModalLoop(Dialog& dialog) {
  test::DialogScript* script = test::Script::Instance().Claim(dialog.TemplateId(), dialog.GetWindowText());
  while (!dialog.Ended() && dialog.Exists()) {
    RunIdle();
    if (dialog.Ended() || !dialog.Exists()) break;
    if (!script || script->next >= script->steps.size()) {
      Fail(std::string(script ? "the script ran dry in " : "no script for ") + Describe(dialog.GetWnd()) +
           ": it ends with Cancel");
      dialog.EndDialog(IDCANCEL);
      break;
    }
    RunStep(script->steps[script->next++], *dialog.GetWnd());
  }
}

}  // namespace plat::ui

namespace plat::ui::test {

void Idle() { RunIdle(); }

std::vector<Wnd*> Desktop::TopLevel() {
  std::vector<Wnd*> out;
  for (Wnd* w : Wnd::All())
    if (!w->Parent() && w->IsDialog()) out.push_back(w);
  return out;
}

Wnd* Desktop::FindByTemplate(int32_t templateId) {
  for (Wnd* w : TopLevel())
    if (w->TemplateId() == templateId) return w;
  return nullptr;
}

Wnd* Desktop::FindByTitle(const std::string& titleUtf8) {
  std::u16string title = text::FromUtf8(titleUtf8);
  for (Wnd* w : TopLevel())
    if (w->GetText() == title) return w;
  return nullptr;
}

std::size_t Desktop::LiveWindows() { return Wnd::All().size(); }

}  // namespace plat::ui::test
