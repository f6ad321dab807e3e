// The combo box of a scale dialog: the variables a user may choose to drive a scale, with the
// current one selected, or the current variable alone when the user may not change it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat::ui {
class Combo;
class Dialog;
}  // namespace plat::ui

namespace fw {

class CSettingSession;

struct ScaleComboTexts {
  std::string noData;      // the first row: no variable
  std::string noLabel;     // a row whose variable's label cannot be read
};

// What the combo shows: the selected row, and whether it holds only the locked current variable.
struct ScaleComboState {
  int32_t row = -1;
  bool locked = false;
};

// Fills `combo` for the variable named `current` ("" for none). A current variable that is
// available, for a user without full access, whose category cannot be read or shares a bit with
// `lockMask`, is the single row (its label), selected, and the combo is locked. Otherwise the rows
// are texts.noData and each candidate's label, the current variable's row selected (row 0 when it
// is none of them).
ScaleComboState FillScaleCombo(CSettingSession& session, plat::ui::Combo& combo, const std::string& current,
                               const std::vector<std::string>& candidates, uint32_t lockMask, bool fullAccess,
                               const ScaleComboTexts& texts);

// The combo's choice and close-up: CBN_SELENDOK stores the selected row in `state` and calls
// `chosen` with the row stored before; CBN_CLOSEUP selects the stored row again. `state` must
// outlive the dialog's handlers.
void BindScaleCombo(plat::ui::Dialog& dialog, int32_t comboId, ScaleComboState& state,
                    std::function<void(int32_t previousRow)> chosen);

}  // namespace fw
