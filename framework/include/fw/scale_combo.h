// The combo box of a scale dialog: the variables a user may choose to drive a scale, with the
// current one selected, or the current variable alone when the user may not change it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plat/ui/notify.h"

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
// is none of them); when several candidates bear its name, the last one, or with
// `selectLastEqual` false the first.
ScaleComboState FillScaleCombo(CSettingSession& session, plat::ui::Combo& combo, const std::string& current,
                               const std::vector<std::string>& candidates, uint32_t lockMask, bool fullAccess,
                               const ScaleComboTexts& texts, bool selectLastEqual = true);

// The combo's choice and its abandonment: CBN_SELENDOK stores the selected row in `state` and
// calls `chosen` with the row stored before; `abandonCode` (CBN_CLOSEUP: the list closed,
// CBN_SELENDCANCEL: the selection abandoned) selects the stored row again. `state` must outlive
// the dialog's handlers.
void BindScaleCombo(plat::ui::Dialog& dialog, int32_t comboId, ScaleComboState& state,
                    std::function<void(int32_t previousRow)> chosen, int32_t abandonCode = plat::ui::CBN_CLOSEUP);

// What differs between the dialogs that keep their chosen variable in a ScaleCombo.
struct ScaleComboRules {
  // Categories of a current variable that a person without the right may not change.
  uint32_t restricted = 0;
  // The session grants that right (its higher access).
  bool mayChangeRestricted = false;
  ScaleComboTexts texts;
  // When several candidates bear the current name: the last one is selected, else the first.
  bool selectLastEqual = false;
  // Row 0 chosen: its id is looked up under the "NO DATA" text like any name (which no datum
  // bears, so -1 after a probe), or taken as -1 without asking the host.
  bool probeNoData = true;
  // The notification after which the kept row is selected again.
  int32_t abandonCode = plat::ui::CBN_CLOSEUP;
};

// One combo of a map scale dialog with the variable it stands for: the stored one until a choice
// in the list form changes it.
class ScaleCombo {
 public:
  // The dialog, the session and the dialog's candidate list outlive the combo; the candidates
  // are collected before the combo is filled.
  ScaleCombo(plat::ui::Dialog& dialog, CSettingSession& session, const std::vector<std::string>& candidates,
             int32_t comboId, ScaleComboRules rules);

  // The stored variable: its name, or the "NO DATA" text and -1 when the id names no datum.
  void SetStored(int32_t storedId);
  // The same with a name already known (the gear-position input of a map that stores no
  // horizontal input).
  void SetStored(const std::string& storedName, int32_t storedId);

  // Empties the combo and fills it for the current variable, the name of `id` looked up again
  // ("" when it names none); returns the selected row, which is kept.
  int32_t Fill();
  // The same for the stored name as it stands ("" when the id is -1).
  int32_t FillKnownName();
  // Registers the choice and abandonment handlers on the dialog (from its OnInitDialog).
  void Listen();

  int32_t ComboId() const { return comboId_; }
  int32_t Row() const { return state_.row; }
  bool SingleEntry() const { return state_.locked; }

  // The chosen variable.
  std::string name;
  int32_t id = -1;

 private:
  int32_t FillFor(const std::string& current);
  // A row was chosen: in the list form name and id become the row's variable; the single entry
  // stands for the stored one.
  void Chosen();

  plat::ui::Dialog& dialog_;
  CSettingSession& session_;
  const std::vector<std::string>& candidates_;
  int32_t comboId_;
  ScaleComboRules rules_;
  ScaleComboState state_;
};

}  // namespace fw
