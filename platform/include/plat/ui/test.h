// The scripted user and the journal of what a person would have seen. Tests say what the person
// does; nothing ever blocks: an unexpected box or a script that runs dry is a failure, recorded
// here and reported by the test fixture.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "plat/export.h"
#include "plat/ui/msgbox.h"

namespace plat::ui::test {

// One thing a person saw, in time order.
struct Event {
  std::string kind;    // "box", "missing-string", ...
  std::u16string text; // box text, title, ...
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
  int answer = 0;
  int id = 0;          // string id, template id, ...
};

class PLAT_API Journal {
 public:
  static Journal& Instance();
  void Add(Event e);
  void SetAnswer(std::size_t index, int answer);
  const std::vector<Event>& Events() const { return events_; }
  std::vector<Event> Boxes() const;
  void Clear();

 private:
  std::vector<Event> events_;
};

// What the person does when a box comes up.
struct BoxStep {
  std::u16string textContains;  // empty: any box
  int answer = IDOK;
  std::function<void()> before;  // host code run while the box is up (re-entry)
};

class PLAT_API Script {
 public:
  static Script& Instance();

  // Expect the next box: its text must contain `textContains`; the person answers `answer` after
  // `before` has run inside the box's modal loop.
  void Box(const std::string& textContainsUtf8, int answer = IDOK, std::function<void()> before = {});
  // Let unexpected boxes through with the default answer (OK, or No for Yes/No boxes).
  void AllowBoxes(bool allow = true) { allowBoxes_ = allow; }

  // Called by MessageBox: the answer the person gives.
  int AnswerBox(const std::u16string& text, Icon icon, Buttons buttons);

  void Fail(const std::string& why);
  const std::vector<std::string>& Failures() const { return failures_; }
  // Expectations queued but never met.
  std::vector<std::string> Unmet() const;
  void Reset();

 private:
  std::deque<BoxStep> boxes_;
  bool allowBoxes_ = false;
  std::vector<std::string> failures_;
};

}  // namespace plat::ui::test
