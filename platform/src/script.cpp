// The scripted user and the journal.
#include "plat/ui/test.h"

#include "plat/text.h"

namespace plat::ui::test {

Journal& Journal::Instance() {
  static auto* journal = new Journal;
  return *journal;
}

void Journal::Add(Event e) { events_.push_back(std::move(e)); }

void Journal::SetAnswer(std::size_t index, int answer) {
  if (index < events_.size()) events_[index].answer = answer;
}

std::vector<Event> Journal::Boxes() const {
  std::vector<Event> out;
  for (const auto& e : events_)
    if (e.kind == "box") out.push_back(e);
  return out;
}

void Journal::Clear() { events_.clear(); }

Script& Script::Instance() {
  static auto* script = new Script;
  return *script;
}

void Script::Box(const std::string& textContainsUtf8, int answer, std::function<void()> before) {
  boxes_.push_back({text::FromUtf8(textContainsUtf8), answer, std::move(before)});
}

int Script::AnswerBox(const std::u16string& text, Icon /*icon*/, Buttons buttons) {
  int fallback = buttons == Buttons::YesNo ? IDNO : IDOK;
  if (boxes_.empty()) {
    if (!allowBoxes_) Fail("unexpected message box: " + text::ToUtf8(text));
    return fallback;
  }
  BoxStep step = std::move(boxes_.front());
  boxes_.pop_front();
  if (!step.textContains.empty() && text.find(step.textContains) == std::u16string::npos) {
    Fail("message box \"" + text::ToUtf8(text) + "\" does not contain \"" +
         text::ToUtf8(step.textContains) + "\"");
  }
  if (step.before) step.before();
  int answer = step.answer;
  if (buttons == Buttons::Ok && answer != IDOK) {
    Fail("a box with only OK cannot be answered " + std::to_string(answer));
    answer = IDOK;
  }
  if (buttons == Buttons::YesNo && answer != IDYES && answer != IDNO) {
    Fail("a Yes/No box cannot be answered " + std::to_string(answer));
    answer = IDNO;
  }
  return answer;
}

void Script::Fail(const std::string& why) { failures_.push_back(why); }

std::vector<std::string> Script::Unmet() const {
  std::vector<std::string> out;
  for (const auto& b : boxes_) out.push_back("expected box never came: " + text::ToUtf8(b.textContains));
  return out;
}

void Script::Reset() {
  boxes_.clear();
  allowBoxes_ = false;
  failures_.clear();
}

}  // namespace plat::ui::test
