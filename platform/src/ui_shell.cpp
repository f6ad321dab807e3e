// Shell open, beeps, cursors and the mouse message position: journalled, never executed.
#include "plat/text.h"
#include "plat/ui/shell.h"
#include "plat/ui/test.h"

namespace plat::ui {
namespace {

Point g_messagePos;

void Note(const char* kind, std::u16string text = {}, std::u16string detail = {}, int answer = 0) {
  test::Event e;
  e.kind = kind;
  e.text = std::move(text);
  e.detail = std::move(detail);
  e.answer = answer;
  test::Journal::Instance().Add(std::move(e));
}

}  // namespace

int32_t ShellOpen(const std::u16string& target) {
  int32_t result = test::Script::Instance().ShellResult();
  Note("shell-open", target, {}, result);
  return result;
}

void MessageBeep() { Note("beep"); }

Cursor HandCursor() { return Cursor{"hand"}; }

Cursor HelpProgramCursor() { return Cursor{}; }

void SetCursor(const Cursor& cursor) { Note("cursor", {}, text::FromUtf8(cursor.name)); }

Point MessagePos() { return g_messagePos; }

void SetMessagePos(Point screenPt) { g_messagePos = screenPt; }

}  // namespace plat::ui
