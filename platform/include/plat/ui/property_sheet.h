// A property sheet embedded in a dialog (child mode): a window holding a tab control and one
// child page per tab. Pages are created when first activated; leaving a page asks it first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/export.h"
#include "plat/ui/dialog.h"

namespace plat::ui {

class PropertySheet;

// The tab control's id inside a sheet.
inline constexpr int32_t ID_SHEET_TAB_CONTROL = 0x3020;

class PLAT_API PropertyPage : public Dialog {
 public:
  explicit PropertyPage(int32_t templateId);
  // Called when the page becomes the active one.
  virtual bool OnSetActive();
  // Called before the page is left; false keeps it. Base: data exchange from the controls.
  virtual bool OnKillActive();
  PropertySheet* Sheet() const { return sheet_; }

 private:
  friend class PropertySheet;
  PropertySheet* sheet_ = nullptr;
};

class PLAT_API PropertySheet : public WindowObject {
 public:
  explicit PropertySheet(std::u16string caption);
  ~PropertySheet() override;

  void AddPage(PropertyPage& page);
  void RemovePage(int32_t index);
  int32_t PageCount() const { return int32_t(pages_.size()); }
  PropertyPage* Page(int32_t index) const;

  // Creates the sheet as a child of `parent`'s window, lays the pages out and activates the
  // first one; then OnInitDialog.
  bool Create(WindowObject& parent, uint32_t style, uint32_t exStyle);
  virtual bool OnInitDialog();

  // Leaves the active page (which may refuse: false) and activates page `index`.
  bool SetActivePage(int32_t index);
  int32_t GetActiveIndex() const { return active_; }
  PropertyPage* GetActivePage() const;
  Wnd* TabControl() const;
  const std::u16string& Caption() const { return caption_; }

  std::optional<int32_t> OnChildNotify(Notify& n) override;

 private:
  bool Activate(int32_t index);
  Rect PageRect() const;

  std::u16string caption_;
  std::vector<PropertyPage*> pages_;
  int32_t active_ = -1;
};

}  // namespace plat::ui
