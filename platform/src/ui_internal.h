// What the pieces of the window model share and nobody outside it sees: window creation and
// bookkeeping, message dispatch, the scripted user's input.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "plat/module.h"
#include "plat/res.h"
#include "plat/ui/dialog.h"
#include "plat/ui/notify.h"
#include "plat/ui/window_object.h"
#include "plat/ui/wnd.h"

namespace plat::ui {

struct WndInit {
  int32_t id = 0;
  res::ControlKind kind = res::ControlKind::Static;
  std::string className;
  std::u16string text;
  uint32_t style = 0;
  uint32_t exStyle = 0;
  Rect rect;
  Wnd* parent = nullptr;
  const void* owner = nullptr;
  bool isDialog = false;
  int32_t templateId = 0;
};

struct WndAccess {
  static Wnd* Create(const WndInit& init);
  static void Attach(Wnd& w, WindowObject& object);
  static void Detach(Wnd& w);
  static void SetState(Wnd& w, bool enabled, bool visible);
  static void SetRectQuiet(Wnd& w, const Rect& r);
  static void Paint(Wnd& w);
  static void ClearFocus(Wnd& top, Wnd& gone);
  static Dialog* DialogOf(Wnd* w);
  // A stand-in for a missing control: never registered, never painted.
  static Wnd& Sink();
};

// The object that handles notifications of `w`'s children: the nearest window object up the
// parent chain. Runs in the window's module.
std::optional<int32_t> SendNotify(Notify& n);
// A command (BN_CLICKED) from a control to its parent's dialog.
void SendCommand(Wnd& control);
// WM_HELP for a control: the innermost handler, then its parents. Journals the request.
bool SendHelp(Wnd& control, Point screenPt);
// Size message to a window's object when its client size changed.
void SendSize(Wnd& w);

// The window's module made current for the duration (nothing when it has none).
class WndScope {
 public:
  explicit WndScope(const Wnd* w);
  ~WndScope();
  WndScope(const WndScope&) = delete;
  WndScope& operator=(const WndScope&) = delete;

 private:
  std::unique_ptr<ModuleScope> scope_;
};

// Host code: no module current.
class HostScope {
 public:
  HostScope();
  ~HostScope();
  HostScope(const HostScope&) = delete;
  HostScope& operator=(const HostScope&) = delete;

 private:
  std::unique_ptr<ModuleScope> scope_;
};

// The title of the top-level window `owner` names, "" when it is no live window.
std::u16string OwnerTitle(const void* owner);

// Runs a modal dialog's script until it ends (ui_modal.cpp).
void RunModalLoop(Dialog& dialog);
void RunIdle();

// Describes a window for failure messages: "dialog 1013 \"Title\"", "control 1025".
std::string Describe(const Wnd* w);

void Fail(const std::string& why);

// The frame a dialog window of that style has around its client area.
struct Frame {
  int32_t border = 0;
  int32_t caption = 0;
};
Frame DialogFrame(uint32_t style);

}  // namespace plat::ui
