// The scripted user's queues and the journal.
#include <regex>

#include "plat/module.h"
#include "plat/text.h"
#include "plat/ui/geometry.h"
#include "plat/ui/shell.h"
#include "plat/ui/test.h"
#include "ui_internal.h"

namespace plat::ui::test {

// ---- journal ---------------------------------------------------------------------------------

Journal& Journal::Instance() {
  static auto* journal = new Journal;
  return *journal;
}

void Journal::Add(Event e) { events_.push_back(std::move(e)); }

void Journal::SetAnswer(std::size_t index, int answer) {
  if (index < events_.size()) events_[index].answer = answer;
}

void Journal::SetHandled(std::size_t index, bool handled) {
  if (index < events_.size()) events_[index].handled = handled;
}

void Journal::SetDetail(std::size_t index, std::u16string detail) {
  if (index < events_.size()) events_[index].detail = std::move(detail);
}

std::vector<Event> Journal::Boxes() const { return Of("box"); }

std::vector<Event> Journal::Of(const std::string& kind) const {
  std::vector<Event> out;
  for (const auto& e : events_)
    if (e.kind == kind) out.push_back(e);
  return out;
}

void Journal::Clear() { events_.clear(); }

// ---- script ----------------------------------------------------------------------------------

std::string DialogMatch::Describe() const {
  std::string s;
  if (templateId != 0) s = "dialog " + std::to_string(templateId);
  if (!titleRegex.empty()) s += (s.empty() ? "dialog titled /" : " titled /") + titleRegex + "/";
  return s.empty() ? "any dialog" : s;
}

Script& Script::Instance() {
  static auto* script = new Script;
  return *script;
}

void Script::OnDialog(DialogMatch match, std::vector<Step> steps) {
  DialogScript d;
  d.match = std::move(match);
  d.steps = std::move(steps);
  dialogs_.push_back(std::move(d));
}

void Script::Box(const std::string& textContainsUtf8, int answer, std::function<void()> before) {
  boxes_.push_back({text::FromUtf8(textContainsUtf8), answer, std::move(before), 0});
}

void Script::BoxId(int32_t stringId, int answer, std::function<void()> before) {
  boxes_.push_back({u"", answer, std::move(before), stringId});
}

void Script::File(const std::string& pathUtf8) {
  files_.push_back({FileStep::Kind::Choose, text::FromUtf8(pathUtf8), true});
}

void Script::FileCancel() { files_.push_back({FileStep::Kind::Cancel, u"", false}); }

void Script::ConfirmOverwrite(bool yes) { files_.push_back({FileStep::Kind::ConfirmOverwrite, u"", yes}); }

void Script::FailFileReads(FileErrorCause cause, int count) {
  for (int i = 0; i < count; ++i) readFaults_.push_back(cause);
}

void Script::FailFileWrites(FileErrorCause cause, int count) {
  for (int i = 0; i < count; ++i) writeFaults_.push_back(cause);
}

void Script::Menu(const std::string& itemTextUtf8) { menus_.push_back({text::FromUtf8(itemTextUtf8)}); }

void Script::MenuNone() { menus_.push_back({u""}); }

int Script::AnswerBox(const std::u16string& text, Icon /*icon*/, Buttons buttons) {
  int fallback = buttons == Buttons::YesNo ? IDNO : IDOK;
  if (boxes_.empty()) {
    if (!allowBoxes_) Fail("unexpected message box: " + text::ToUtf8(text));
    return fallback;
  }
  BoxStep step = std::move(boxes_.front());
  boxes_.pop_front();
  if (step.stringId != 0) {
    auto wanted = res::LoadString(CurrentResources(), step.stringId);
    if (!wanted) {
      Fail("a box was expected with string " + std::to_string(step.stringId) +
           ", which the current resources do not hold");
    } else {
      step.textContains = *wanted;
    }
  }
  if (!step.textContains.empty() && text.find(step.textContains) == std::u16string::npos) {
    Fail("message box \"" + text::ToUtf8(text) + "\" does not contain \"" + text::ToUtf8(step.textContains) + "\"");
  }
  if (step.before) {
    HostScope host;
    step.before();
  }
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

DialogScript* Script::Claim(int32_t templateId, const std::u16string& title) {
  std::string titleUtf8 = text::ToUtf8(title);
  for (DialogScript& d : dialogs_) {
    if (d.claimed) continue;
    if (d.match.templateId != 0 && d.match.templateId != templateId) continue;
    if (!d.match.titleRegex.empty()) {
      try {
        if (!std::regex_search(titleUtf8, std::regex(d.match.titleRegex))) continue;
      } catch (const std::regex_error&) {
        Fail("the title pattern /" + d.match.titleRegex + "/ is no regular expression");
        d.claimed = true;
        continue;
      }
    }
    d.claimed = true;
    d.claimedTitle = title;
    return &d;
  }
  return nullptr;
}

bool Script::NextFileStep(FileStep& out) {
  if (files_.empty()) return false;
  out = std::move(files_.front());
  files_.pop_front();
  return true;
}

FileErrorCause Script::TakeFileFault(bool write) {
  auto& faults = write ? writeFaults_ : readFaults_;
  if (faults.empty()) return FileErrorCause::None;
  FileErrorCause cause = faults.front();
  faults.pop_front();
  return cause;
}

bool Script::NextMenuStep(MenuStep& out) {
  if (menus_.empty()) return false;
  out = std::move(menus_.front());
  menus_.pop_front();
  return true;
}

void Script::Fail(const std::string& why) { failures_.push_back(why); }

std::vector<std::string> Script::Unmet() const {
  std::vector<std::string> out;
  for (const auto& b : boxes_) {
    if (b.stringId != 0) out.push_back("expected box never came: string " + std::to_string(b.stringId));
    else out.push_back("expected box never came: " + text::ToUtf8(b.textContains));
  }
  for (const auto& d : dialogs_) {
    if (!d.claimed) {
      out.push_back("expected " + d.match.Describe() + " never came");
    } else if (d.next < d.steps.size()) {
      out.push_back(d.match.Describe() + " \"" + text::ToUtf8(d.claimedTitle) + "\" ended with " +
                    std::to_string(d.steps.size() - d.next) + " step(s) left, the first " + d.steps[d.next].what);
    }
  }
  for (const auto& f : files_) {
    switch (f.kind) {
      case FileStep::Kind::Choose: out.push_back("expected file dialog never came: " + text::ToUtf8(f.path)); break;
      case FileStep::Kind::Cancel: out.push_back("expected file dialog never came (to be cancelled)"); break;
      case FileStep::Kind::ConfirmOverwrite: out.push_back("expected overwrite question never came"); break;
    }
  }
  for (const auto& m : menus_) out.push_back("expected popup menu never came: " + text::ToUtf8(m.text));
  if (!readFaults_.empty()) out.push_back(std::to_string(readFaults_.size()) + " file read(s) meant to fail never came");
  if (!writeFaults_.empty()) out.push_back(std::to_string(writeFaults_.size()) + " file write(s) meant to fail never came");
  return out;
}

void Script::Reset() {
  boxes_.clear();
  dialogs_.clear();
  files_.clear();
  menus_.clear();
  readFaults_.clear();
  writeFaults_.clear();
  allowBoxes_ = false;
  shellResult_ = 42;
  failures_.clear();
  ResetMetrics();
  SetMessagePos({});
}

}  // namespace plat::ui::test
