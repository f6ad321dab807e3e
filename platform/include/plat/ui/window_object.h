// The object bound to a window, standing in for the class library's window class: it receives
// the window's messages through virtual functions. Dialogs and property sheets are window
// objects; a control object is attached to an existing control of a dialog (subclassing).
#pragma once

#include <cstdint>
#include <optional>

#include "plat/export.h"
#include "plat/ui/gdi.h"
#include "plat/ui/notify.h"
#include "plat/ui/wnd.h"

namespace plat::ui {

class PLAT_API WindowObject {
 public:
  WindowObject();
  // Detaches from a window that still exists; the window stays.
  virtual ~WindowObject();
  WindowObject(const WindowObject&) = delete;
  WindowObject& operator=(const WindowObject&) = delete;

  Wnd* GetWnd() const { return wnd_; }
  bool Exists() const { return wnd_ != nullptr; }

  // Messages; the defaults do what the default window procedure does.
  virtual void OnEnable(bool enabled);
  // The reflected control-colour request of a static: a brush to paint the background with, or
  // nothing for the default colours.
  virtual std::optional<Brush> CtlColor(DcState& dc);
  // Painting of the window itself; false leaves it to the control's own painting.
  virtual bool OnPaint(DcState& dc);
  virtual bool OnEraseBkgnd(DcState& dc);
  virtual bool OnLButtonDown(Point clientPt);
  virtual bool OnSetCursor();
  // A notification of one of the window's children; nothing when not handled (result 0).
  virtual std::optional<int32_t> OnChildNotify(Notify& n);
  // WM_HELP; false: not handled (it goes on to the parent).
  virtual bool OnHelp(const HelpInfo& info);
  virtual void OnGetMinMaxInfo(MinMaxInfo& info);
  virtual void OnSize(uint32_t type, int32_t cx, int32_t cy);
  virtual void OnSizing(uint32_t edge, Rect& rect);
  virtual void OnVScroll(uint32_t code, int32_t pos);
  virtual void OnDestroy();
  // After the window is gone and the object detached.
  virtual void PostNcDestroy();

  enum class Role { Plain, Dialog, PropertySheet };
  Role ObjectRole() const { return role_; }

 protected:
  void AttachWindow(Wnd& w);
  void DetachWindow();
  Role role_ = Role::Plain;

 private:
  friend struct WndAccess;
  Wnd* wnd_ = nullptr;
};

// An object attached to a control of a dialog, like a colour static or a picture control.
class PLAT_API ControlObject : public WindowObject {
 public:
  // Attaches to control `id` of `parent`'s window; false when there is no such control or it
  // already has an object.
  bool SubclassDlgItem(int32_t id, WindowObject& parent);
  bool SubclassWindow(Wnd& w);
  // Detaches; nothing when not attached.
  void UnsubclassWindow();

 protected:
  // Called once the object is attached.
  virtual void PreSubclassWindow();
};

}  // namespace plat::ui
