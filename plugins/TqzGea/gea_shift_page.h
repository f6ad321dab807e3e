// The full editor's shift page (template 1011): the gap time after a shift and the RPM and pedal
// thresholds under which no shift is helped.
#pragma once

#include <cstdint>

#include "plat/ui/property_sheet.h"

namespace tqzgea {

class CGeaEditor;

class CZelCalGeaPShift final : public plat::ui::PropertyPage {
 public:
  explicit CZelCalGeaPShift(CGeaEditor& editor);

  bool OnInitDialog() override;
  // The four values read and judged in their order; the first out of its limits keeps the page.
  bool OnKillActive() override;

  CGeaEditor* editor;
  int32_t gapTime = 0;  // word 12
  int32_t downRpm = 0;  // word 13
  int32_t upRpm = 0;    // word 14
  int32_t pedal = 0;    // word 15
};

}  // namespace tqzgea
