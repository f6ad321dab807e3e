// The scripted user's steps: each names what it does (for failure messages) and acts on the
// dialog it was given.
#include "plat/text.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/test.h"
#include "ui_input.h"
#include "ui_internal.h"

namespace plat::ui::test {
namespace {

std::string Named(const char* name, std::initializer_list<std::string> args) {
  std::string s = std::string(name) + "(";
  bool first = true;
  for (const auto& a : args) {
    if (!first) s += ", ";
    s += a;
    first = false;
  }
  return s + ")";
}

std::string N(int32_t v) { return std::to_string(v); }
std::string Q(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

Step SetText(int32_t id, const std::string& textUtf8) {
  std::u16string text = text::FromUtf8(textUtf8);
  return {Named("SetText", {N(id), Q(textUtf8)}), [id, text](StepTarget& t) { input::TypeText(*t.window, id, text); }};
}

Step Pick(int32_t id, int32_t index) {
  return {Named("Pick", {N(id), N(index)}), [id, index](StepTarget& t) { input::Pick(*t.window, id, index); }};
}

Step Pick(int32_t id, const std::string& textUtf8) {
  std::u16string text = text::FromUtf8(textUtf8);
  return {Named("Pick", {N(id), Q(textUtf8)}), [id, text](StepTarget& t) { input::PickText(*t.window, id, text); }};
}

Step Dismiss(int32_t id) {
  return {Named("Dismiss", {N(id)}), [id](StepTarget& t) { input::Dismiss(*t.window, id); }};
}

Step Check(int32_t id, bool checked) {
  return {Named("Check", {N(id), checked ? "true" : "false"}),
          [id, checked](StepTarget& t) { input::SetChecked(*t.window, id, checked); }};
}

Step Click(int32_t id) {
  return {Named("Click", {N(id)}), [id](StepTarget& t) { input::Click(*t.window, id); }};
}

Step PressOK() {
  return {"PressOK()", [](StepTarget& t) { input::PressButton(*t.window, IDOK); }};
}

Step PressCancel() {
  return {"PressCancel()", [](StepTarget& t) { input::PressButton(*t.window, IDCANCEL); }};
}

Step Enter() {
  return {"Enter()", [](StepTarget& t) { input::Enter(*t.window); }};
}

Step Escape() {
  return {"Escape()", [](StepTarget& t) { input::Escape(*t.window); }};
}

Step CloseBox() {
  return {"CloseBox()", [](StepTarget& t) { input::CloseBox(*t.window); }};
}

Step Spin(int32_t id, SpinDirection direction) {
  bool up = direction == SpinDirection::Up;
  return {Named("Spin", {N(id), up ? "up" : "down"}),
          [id, up](StepTarget& t) { input::SpinButton(*t.window, id, up ? input::Spin::Up : input::Spin::Down); }};
}

Step MoveTrack(int32_t id, int32_t pos) {
  return {Named("MoveTrack", {N(id), N(pos)}), [id, pos](StepTarget& t) { input::MoveTrack(*t.window, id, pos); }};
}

Step SelectTab(int32_t id, int32_t index) {
  return {Named("SelectTab", {N(id), N(index)}),
          [id, index](StepTarget& t) { input::SelectTab(*t.window, id, index); }};
}

Step RightClickTab(int32_t id, int32_t index) {
  return {Named("RightClickTab", {N(id), N(index)}),
          [id, index](StepTarget& t) { input::RightClickTab(*t.window, id, index); }};
}

Step ClickCell(int32_t listId, int32_t row, int32_t column) {
  return {Named("ClickCell", {N(listId), N(row), N(column)}),
          [=](StepTarget& t) { input::ClickCell(*t.window, listId, row, column); }};
}

Step ScrollList(int32_t id) {
  return {Named("ScrollList", {N(id)}), [id](StepTarget& t) { input::ScrollList(*t.window, id); }};
}

Step Help(int32_t id) {
  return {Named("Help", {N(id)}), [id](StepTarget& t) { input::Help(*t.window, id, nullptr); }};
}

Step Help(int32_t id, Point screenPt) {
  return {Named("Help", {N(id), N(screenPt.x), N(screenPt.y)}),
          [id, screenPt](StepTarget& t) { input::Help(*t.window, id, &screenPt); }};
}

Step Hover(int32_t id) {
  return {Named("Hover", {N(id)}), [id](StepTarget& t) { input::Hover(*t.window, id); }};
}

Step Resize(int32_t height) {
  return {Named("Resize", {N(height)}), [height](StepTarget& t) {
            Wnd& top = *t.window->TopLevel();
            input::DragEdge(top, WMSZ_BOTTOM, 0, height - top.WindowRect().Height());
          }};
}

Step DragEdge(uint32_t edge, int32_t dx, int32_t dy) {
  return {Named("DragEdge", {N(int32_t(edge)), N(dx), N(dy)}),
          [=](StepTarget& t) { input::DragEdge(*t.window, edge, dx, dy); }};
}

Step VScroll(uint32_t code, int32_t thumb) {
  return {Named("VScroll", {N(int32_t(code)), N(thumb)}),
          [=](StepTarget& t) { input::VScroll(*t.window, code, thumb); }};
}

Step ActivatePage(int32_t index) {
  return {Named("ActivatePage", {N(index)}), [index](StepTarget& t) { input::ActivatePage(*t.window, index); }};
}

Step Host(std::function<void()> fn) {
  return {"Host(...)", [fn = std::move(fn)](StepTarget&) {
            HostScope host;
            fn();
          }};
}

Step Inspect(std::function<void(Wnd& dialog)> fn) {
  return {"Inspect(...)", [fn = std::move(fn)](StepTarget& t) { fn(*t.window); }};
}

}  // namespace plat::ui::test
