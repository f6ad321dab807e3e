// The small modeless window shown while the host edits the main injection phase knock correction
// map: how many columns the machine allows with the map's lines, and how many lines with its
// columns, as long as the edited map has more cells than the machine accepts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/ui/dialog.h"

namespace tqzknk {

class CCorMap : public plat::ui::Dialog {
 public:
  CCorMap(const void* parent, std::u16string title, uint32_t maxCells);

  // The modeless window, invisible until a map too large for the machine arrives.
  bool Create();
  // Shows the limits for the map under edit, or hides the window while the map fits; nothing for
  // the map last shown.
  void Update(const std::vector<uint16_t>& map);

  bool OnInitDialog() override;

  std::u16string title;
  uint32_t maxCells;  // fixed when the window is made
  std::vector<uint16_t> lastMap;

 private:
  const void* parent_;
};

}  // namespace tqzknk
