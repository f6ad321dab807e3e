// Popup menus: offered to the scripted user, who picks an item or dismisses the menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/export.h"
#include "plat/ui/geometry.h"

namespace plat::ui {

struct MenuItem {
  int32_t cmd = 0;  // 0 for a separator
  std::u16string text;
};

class PLAT_API Menu {
 public:
  void AppendItem(int32_t cmd, const std::u16string& text);
  void AppendSeparator();
  const std::vector<MenuItem>& Items() const { return items_; }
  // Shows the menu at `screenPt` and returns the chosen command without notifying anyone;
  // 0 when the menu is dismissed.
  int32_t TrackReturnCmd(Point screenPt, const void* owner);
  void Destroy() { items_.clear(); }

 private:
  std::vector<MenuItem> items_;
};

}  // namespace plat::ui
