// How the two value dialogs show and step their values: the conversion map dialog by the
// measurement kind (range, texts, starting values, display), both by their spin buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tqzsnt {

// The set-up of the conversion map dialog for one measure. A text id of 0 keeps the template's
// text; kKindTextEmpty empties the kind text.
struct MapValueSetup {
  int32_t kindTextId = 0;
  int32_t labelId = 0;
  int32_t noteId = 0;
  int32_t min = 0;
  int32_t max = 0;
  int32_t value1 = 0;
  int32_t value2 = 0;
};
inline constexpr int32_t kKindTextEmpty = -1;

MapValueSetup MapValueSetupFor(uint32_t kindMask, uint32_t originalKindMask, uint16_t bits, uint16_t y1, uint16_t y2);

// A value label: the label's text and the sensor value in decimal and hexadecimal.
std::u16string SensorValueLabel(const std::u16string& text, uint16_t y);

// The text of a value in the kind's unit; none for a kind the dialog does not show.
std::optional<std::u16string> MapValueText(uint32_t kindMask, uint32_t originalKindMask, int32_t value);

// The steps of the four spin buttons of a value, the largest first.
struct SpinSteps {
  int32_t steps[4];
};
SpinSteps MapSpinSteps(uint32_t originalKindMask);
inline constexpr SpinSteps kDecimalSteps = {{1000, 100, 10, 1}};

}  // namespace tqzsnt
