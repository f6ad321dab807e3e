// The gears pages of the two editors: one tab per gear, the position limits of the current gear on
// a track bar and a spin each, and the live recording. The full editor's page adds the number of
// gears and the gear names.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "fw/color_static.h"
#include "plat/ui/property_sheet.h"

namespace tqzgea {

class CGeaEditor;

// The controls of a gears page.
struct GearPageControls {
  int32_t page;
  int32_t tabs;
  int32_t minTrack, minSpin, minText;
  int32_t maxTrack, maxSpin, maxText;
  int32_t record;
  int32_t note;
  int32_t noteText;
};

class CGearLimitsPage : public plat::ui::PropertyPage {
 public:
  CGearLimitsPage(CGeaEditor& editor, const GearPageControls& controls);

  bool OnInitDialog() override;
  // Refused while the current gear's maximum is below its minimum.
  bool OnKillActive() override;

  CGeaEditor* editor;
  int32_t rangeMin = 0;
  int32_t rangeMax = 0;
  int32_t currentGear = 0;
  int32_t gearCount = 0;
  fw::CColorStatic minText;
  fw::CColorStatic maxText;

 protected:
  // Shows the current gear's limits (and, on the full page, its name).
  virtual void ShowCurrentGear();
  // One tab per gear, labelled with its name.
  virtual void BuildTabs();
  // The current gear's maximum is below its minimum.
  bool LimitsInverted();
  // The refusal of leaving such a gear: the focus on the minimum's track bar, `undo` (the control
  // shown as before), then the box.
  void RefuseInvertedLimits(const std::function<void()>& undo = {});
  uint16_t& Word(int32_t gear, std::size_t field);

  const GearPageControls ids;

 private:
  void OnTabChange();
  void OnTrack(bool maximum);
  void OnSpin(bool maximum, int32_t delta);
  void OnRecord();
  void ShowLimit(bool maximum);
};

// The full editor's gears page (template 1008).
class CZelCalGeaPGear final : public CGearLimitsPage {
 public:
  explicit CZelCalGeaPGear(CGeaEditor& editor);
  bool OnInitDialog() override;

  int32_t nameIndex = -1;
  std::vector<uint16_t> nameCodes;    // the code of each name entry
  std::vector<uint16_t> countValues;  // the gear count of each count entry

 protected:
  void ShowCurrentGear() override;

 private:
  void OnCountChosen();
  void OnNameChosen();
};

// The restricted editor's gears page (template 1017): the limits of the existing gears only.
class CZelCliGeaPGear final : public CGearLimitsPage {
 public:
  explicit CZelCliGeaPGear(CGeaEditor& editor);

 protected:
  void BuildTabs() override;
};

}  // namespace tqzgea
