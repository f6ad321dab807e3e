// The drop-down lists of the dialog's pages: each entry stands for one value of a list that the
// page keeps beside the combo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat::ui {
class Wnd;
}

namespace tqzemg {

// Replaces the entries of `combo` by `texts`.
void FillCombo(plat::ui::Wnd& combo, const std::vector<std::u16string>& texts);
// Replaces the entries of `combo` by the numbers `shown`, each with at least two digits.
void FillNumbers(plat::ui::Wnd& combo, const std::vector<int32_t>& shown);
// Selects the entry of `value` in `values`, or the first entry when it is not there; answers the
// value now selected, or `value` itself when the list is empty.
int32_t SelectValue(plat::ui::Wnd& combo, const std::vector<int32_t>& values, int32_t value);
// The value of the entry the person chose, or `fallback` when none is.
int32_t ChosenValue(plat::ui::Wnd& combo, const std::vector<int32_t>& values, int32_t fallback);

}  // namespace tqzemg
