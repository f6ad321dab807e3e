// The switch pages of the two editors: the levels of the gear-shift switch for up and down
// shifting, each on a track bar and a spin, disabled for an on-off switch. The full editor's page
// adds the switch type.
#pragma once

#include <cstdint>
#include <vector>

#include "fw/color_static.h"
#include "gearbox_table.h"
#include "plat/ui/property_sheet.h"

namespace tqzgea {

class CGeaEditor;

// The controls of a switch page.
struct SwitchPageControls {
  int32_t page;
  int32_t upTrack, upSpin, upText;      // word 18
  int32_t downTrack, downSpin, downText;  // word 17
  int32_t note;
  int32_t noteText;
};

class CSwitchLevelsPage : public plat::ui::PropertyPage {
 public:
  CSwitchLevelsPage(CGeaEditor& editor, const SwitchPageControls& controls);

  bool OnInitDialog() override;

  CGeaEditor* editor;
  int32_t rangeMin = 0;
  int32_t rangeMax = 0;
  fw::CColorStatic upText;
  fw::CColorStatic downText;

 protected:
  // The levels as the switch type wants them: none for an on-off switch (its controls disabled),
  // else both within the level range.
  void SetUpLevels();
  // Before the levels are first set up.
  virtual void SetUpType() {}

  const SwitchPageControls ids;

 private:
  struct Level {
    int32_t track, spin, text;
    std::size_t word;
  };
  Level Up() const { return {ids.upTrack, ids.upSpin, ids.upText, kUpshiftLevel}; }
  Level Down() const { return {ids.downTrack, ids.downSpin, ids.downText, kDownshiftLevel}; }
  bool Logic() const;
  void OnTrack(const Level& level);
  void OnSpin(const Level& level, int32_t delta);
  void ShowText(const Level& level);
};

// The full editor's switch page (template 1012).
class CZelCalGeaPSwitch final : public CSwitchLevelsPage {
 public:
  explicit CZelCalGeaPSwitch(CGeaEditor& editor);

  int32_t typeIndex = -1;
  std::vector<uint16_t> typeValues;  // the type bits of each type entry

 protected:
  void SetUpType() override;

 private:
  void OnTypeChosen();
};

// The restricted editor's switch page (template 1018): the levels only.
class CZelCliGeaPSwitch final : public CSwitchLevelsPage {
 public:
  explicit CZelCliGeaPSwitch(CGeaEditor& editor);
};

}  // namespace tqzgea
