// The scripted user and the journal of what a person would have seen. Tests say what the person
// does, per dialog and per box; nothing ever blocks: an unexpected box, a modal run whose script
// runs dry or an action on a disabled or hidden control is a failure, recorded here and reported
// by the test fixture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "plat/export.h"
#include "plat/ui/file_dialog.h"
#include "plat/ui/geometry.h"
#include "plat/ui/msgbox.h"

namespace plat::ui {
class Wnd;
class Dialog;
}  // namespace plat::ui

namespace plat::ui::test {

// One thing a person saw, in time order. Kinds:
//   "box"            text, icon, buttons, answer, owner
//   "missing-string" id
//   "dialog-open"    id = template, text = title, handled = shown (a modeless window may be
//                    created hidden)
//   "dialog-close"   id = template, text = title, answer = result, handled = it was shown
//   "title"          id = template, text = the new caption
//   "help"           id = control, x/y = mouse, handled (false: nobody handled the request)
//   "help-popup"     text, x/y, owner
//   "menu"           items, text = chosen item ("" when dismissed), answer = command, x/y
//   "file-dialog"    text = title, items = {open|save, filter, initial folder, default
//                    extension, options}, answer = IDOK/IDCANCEL, detail = chosen path
//   "overwrite-question" text = path, answer = IDYES/IDNO
//   "file-error"     text = the error text, detail = path, id = cause
//   "beep", "cursor" (detail = name), "shell-open" (text = target, answer = result),
//   "picture"        id, x/y = width/height in pixels
//   "refused-input"  id = control, text = the characters a number edit refused
struct Event {
  Event() = default;
  Event(std::string kind_, std::u16string text_, Icon icon_ = Icon::None, Buttons buttons_ = Buttons::Ok,
        int answer_ = 0, int id_ = 0)
      : kind(std::move(kind_)), text(std::move(text_)), icon(icon_), buttons(buttons_), answer(answer_), id(id_) {}

  std::string kind;
  std::u16string text;
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
  int answer = 0;
  int id = 0;
  std::u16string owner;  // title of the owning window
  int32_t x = 0;
  int32_t y = 0;
  bool handled = false;
  std::vector<std::u16string> items;
  std::u16string detail;
};

class PLAT_API Journal {
 public:
  static Journal& Instance();
  void Add(Event e);
  void SetAnswer(std::size_t index, int answer);
  void SetHandled(std::size_t index, bool handled);
  void SetDetail(std::size_t index, std::u16string detail);
  const std::vector<Event>& Events() const { return events_; }
  std::vector<Event> Boxes() const;
  std::vector<Event> Of(const std::string& kind) const;
  void Clear();

 private:
  std::vector<Event> events_;
};

// Which dialog a script is for: a template id, or a regular expression searched in the title.
struct PLAT_API DialogMatch {
  int32_t templateId = 0;
  std::string titleRegex;  // UTF-8

  static DialogMatch Template(int32_t id) { return {id, {}}; }
  static DialogMatch Title(std::string regex) { return {0, std::move(regex)}; }
  std::string Describe() const;
};

// What the person does in a dialog: one step.
struct StepTarget {
  Wnd* window = nullptr;      // the dialog's window
  Dialog* dialog = nullptr;
};
struct Step {
  std::string what;
  std::function<void(StepTarget&)> act;
};

enum class SpinDirection { Up, Down };

// Input steps. A step on a missing, disabled or hidden control fails the test and does nothing.
PLAT_API Step SetText(int32_t id, const std::string& textUtf8);
PLAT_API Step Pick(int32_t id, int32_t index);
PLAT_API Step Pick(int32_t id, const std::string& textUtf8);
PLAT_API Step Dismiss(int32_t id);
PLAT_API Step Check(int32_t id, bool checked);
PLAT_API Step Click(int32_t id);
PLAT_API Step PressOK();
PLAT_API Step PressCancel();
PLAT_API Step Enter();
PLAT_API Step Escape();
PLAT_API Step CloseBox();
PLAT_API Step Spin(int32_t id, SpinDirection direction);
PLAT_API Step MoveTrack(int32_t id, int32_t pos);
PLAT_API Step SelectTab(int32_t id, int32_t index);
PLAT_API Step RightClickTab(int32_t id, int32_t index);
PLAT_API Step ClickCell(int32_t listId, int32_t row, int32_t column);
PLAT_API Step ScrollList(int32_t id);
PLAT_API Step Help(int32_t id);
PLAT_API Step Help(int32_t id, Point screenPt);
// The mouse comes over a control: its object is asked for the cursor (WM_SETCURSOR).
PLAT_API Step Hover(int32_t id);
// Drags the bottom edge to make the window `height` pixels tall.
PLAT_API Step Resize(int32_t height);
// Drags one edge (WMSZ_) by (dx, dy) pixels.
PLAT_API Step DragEdge(uint32_t edge, int32_t dx, int32_t dy);
PLAT_API Step VScroll(uint32_t code, int32_t thumb = 0);
// A tab of the dialog's (first) embedded property sheet.
PLAT_API Step ActivatePage(int32_t index);
// Host code run inside the loop (re-entry: a verb of the development host, a tick, an abort).
PLAT_API Step Host(std::function<void()> fn);
// A look at the open dialog, for the test's own checks; it runs in the dialog's module, as the
// dialog's own code would.
PLAT_API Step Inspect(std::function<void(Wnd& dialog)> fn);

// What the person does when a box comes up.
struct BoxStep {
  std::u16string textContains;  // empty: any box
  int answer = IDOK;
  std::function<void()> before;  // host code run while the box is up (re-entry)
  int32_t stringId = 0;          // non-zero: the text of that string of the current resources
};

struct FileStep {
  enum class Kind { Choose, Cancel, ConfirmOverwrite } kind = Kind::Choose;
  std::u16string path;
  bool yes = true;
};

struct MenuStep {
  std::u16string text;  // empty: dismiss the menu
};

struct DialogScript {
  DialogMatch match;
  std::vector<Step> steps;
  std::size_t next = 0;
  bool claimed = false;
  std::u16string claimedTitle;
};

class PLAT_API Script {
 public:
  static Script& Instance();

  // What the person does in the next dialog that matches: a modal dialog when its run starts, a
  // modeless one at an idle point while it is shown.
  void OnDialog(DialogMatch match, std::vector<Step> steps);

  // Expect the next box: its text must contain `textContains`; the person answers `answer` after
  // `before` has run inside the box's modal loop.
  void Box(const std::string& textContainsUtf8, int answer = IDOK, std::function<void()> before = {});
  // The same, with the text of a string of the resources current when the box comes.
  void BoxId(int32_t stringId, int answer = IDOK, std::function<void()> before = {});
  // Let unexpected boxes through with the default answer (OK, or No for Yes/No boxes).
  void AllowBoxes(bool allow = true) { allowBoxes_ = allow; }

  // Answers to the next file dialog: a path (relative paths are taken in the dialog's initial
  // folder) or Cancel; and to the overwrite question of a save dialog.
  void File(const std::string& pathUtf8);
  void FileCancel();
  void ConfirmOverwrite(bool yes);
  // The next `count` reads (or writes) of any file object fail with `cause`: the failures a test
  // cannot provoke on this system (a full disk, a device error, a file another program locks).
  void FailFileReads(FileErrorCause cause, int count = 1);
  void FailFileWrites(FileErrorCause cause, int count = 1);
  // The item picked in the next popup menu, or none.
  void Menu(const std::string& itemTextUtf8);
  void MenuNone();

  void SetShellResult(int32_t result) { shellResult_ = result; }
  int32_t ShellResult() const { return shellResult_; }

  // Called by the window model.
  int AnswerBox(const std::u16string& text, Icon icon, Buttons buttons);
  DialogScript* Claim(int32_t templateId, const std::u16string& title);
  bool NextFileStep(FileStep& out);
  // The cause the next read (or write) is to fail with, used up; None when it is to work.
  FileErrorCause TakeFileFault(bool write);
  bool NextMenuStep(MenuStep& out);

  void Fail(const std::string& why);
  const std::vector<std::string>& Failures() const { return failures_; }
  // The failures so far, forgotten: for tests that provoke one on purpose.
  std::vector<std::string> TakeFailures() { return std::exchange(failures_, {}); }
  // Expectations queued but never met: boxes, dialogs, steps left over, files, menus.
  std::vector<std::string> Unmet() const;
  // Forgets everything, also the metrics and the shell result.
  void Reset();

 private:
  std::deque<BoxStep> boxes_;
  std::list<DialogScript> dialogs_;
  std::deque<FileStep> files_;
  std::deque<MenuStep> menus_;
  std::deque<FileErrorCause> readFaults_;
  std::deque<FileErrorCause> writeFaults_;
  bool allowBoxes_ = false;
  int32_t shellResult_ = 42;
  std::vector<std::string> failures_;
};

// An idle point outside any modal loop: paints what is invalid and runs the scripts of shown
// modeless windows.
PLAT_API void Idle();

// Queries over live windows.
class PLAT_API Desktop {
 public:
  // Top-level windows (modal dialogs running, modeless dialogs, report windows), oldest first.
  static std::vector<Wnd*> TopLevel();
  static Wnd* FindByTemplate(int32_t templateId);
  static Wnd* FindByTitle(const std::string& titleUtf8);
  static std::size_t LiveWindows();
};

}  // namespace plat::ui::test
