// Dialogs built from the templates of the current resource module: modal runs driven by the
// scripted user, modeless and child windows, data exchange with the class library's refusals.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "plat/export.h"
#include "plat/ui/notify.h"
#include "plat/ui/window_object.h"
#include "plat/ui/wnd.h"

namespace plat::ui {

class Dialog;

// Class-library string ids of the data exchange refusals.
inline constexpr int32_t IDS_PARSE_INT = 61712;        // "Enter an integer."
inline constexpr int32_t IDS_PARSE_INT_RANGE = 61714;  // "Enter an integer between %1 and %2."

// Dialog data exchange between controls and members. The first failure shows its box, puts the
// focus on the control and stops the exchange: every later call does nothing.
class PLAT_API DX {
 public:
  DX(Dialog& dialog, bool save) : dialog_(dialog), save_(save) {}
  bool Saving() const { return save_; }
  bool Failed() const { return failed_; }

  // Decimal integers: optional blanks, a sign (not for UInt), digits, optional blanks.
  void Int(int32_t id, int32_t& value);
  void UInt(int32_t id, uint32_t& value);
  void Text(int32_t id, std::u16string& value);
  // A drop-down list: saving reads the selected entry's text, loading selects the first entry
  // that begins with the text.
  void ComboText(int32_t id, std::u16string& value);
  // Checks the value of the last Int or UInt exchanged (when saving).
  void RangeInt(int32_t min, int32_t max);
  void RangeUInt(uint32_t min, uint32_t max);

 private:
  void Fail(int32_t id, const std::u16string& message);
  Wnd* Control(int32_t id);
  // Loading shows `value`; saving reads it back within [min, max] and answers whether it did.
  bool Integer(int32_t id, int64_t& value, bool allowSign, int64_t min, int64_t max);
  void CheckRange(int64_t min, int64_t max);
  Dialog& dialog_;
  bool save_;
  bool failed_ = false;
  int32_t lastId_ = 0;
  int64_t lastValue_ = 0;
  bool lastWasInt_ = false;
};

class PLAT_API Dialog : public WindowObject {
 public:
  using Handler = std::function<int32_t(Notify&)>;

  // `owner` is the owning window (a Wnd of this model, the host's main window, or null).
  explicit Dialog(int32_t templateId, const void* owner = nullptr);
  // Destroys a window that still exists (with the base class's handlers only).
  ~Dialog() override;

  int32_t TemplateId() const { return templateId_; }

  // Modal run: IDOK, IDCANCEL or the code given to EndDialog; -1 when the template is missing.
  int DoModal();
  // Modeless window, invisible and disabled as the template says; with a WS_CHILD template,
  // a child of `parent`'s window.
  bool Create(const void* owner = nullptr);
  bool Create(WindowObject& parent);
  // Marks the end: a modal run returns once the handler that is running has returned; a
  // modeless window is hidden.
  void EndDialog(int result);
  bool DestroyWindow();
  bool IsModal() const { return modal_; }
  bool Ended() const { return ended_; }
  int Result() const { return result_; }

  // Overridables.
  virtual bool OnInitDialog();  // base: data exchange into the controls; true
  virtual void OnOK();          // base: data exchange from the controls, then end with IDOK
  virtual void OnCancel();      // base: end with IDCANCEL
  virtual void DoDataExchange(DX& dx);
  bool UpdateData(bool save = true);

  void GotoControl(int32_t id);
  // A control of the dialog; a missing id is a fault (recorded) and gives a detached stand-in.
  Wnd& Item(int32_t id);
  Wnd* FindItem(int32_t id) const;
  void SetWindowText(const std::u16string& text);
  std::u16string GetWindowText() const;

  // Handlers per (control id, notification code), in place of message maps.
  void On(int32_t id, int32_t code, Handler handler);
  void OnClicked(int32_t id, std::function<void()> handler);
  // A command from control `id` (a click, Enter or Escape): its BN_CLICKED handler, else
  // OnOK for IDOK and OnCancel for IDCANCEL.
  void Command(int32_t id);

  std::optional<int32_t> OnChildNotify(Notify& n) override;

 private:
  bool Build(const void* owner, Wnd* parent, bool modal);
  void Initialise();

  int32_t templateId_;
  const void* owner_;
  bool modal_ = false;
  bool ended_ = false;
  int result_ = 0;
  std::map<std::pair<int32_t, int32_t>, Handler> handlers_;
};

}  // namespace plat::ui
