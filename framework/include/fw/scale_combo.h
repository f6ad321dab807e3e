// One combo of a map scale dialog: the variable that drives one scale of a map, chosen among the
// dialog's candidates. The combo shows either the list ("NO DATA", then each candidate's label) or,
// when the person may not change a protected current variable, that variable alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/ui/notify.h"

namespace plat::ui {
class Dialog;
}

namespace fw {

class CSettingSession;

// What differs between the dialogs that use the combo.
struct ScaleComboRules {
  // Categories of a current variable that a person without the right may not change.
  uint32_t restricted = 0;
  // The session grants that right (its higher access).
  bool mayChangeRestricted = false;
  // Row 0 of the list, and the text of a name or label that cannot be read.
  std::string noDataText;
  // When several candidates bear the current name: the last one is selected, else the first.
  bool selectLastEqual = false;
  // Row 0 chosen: its id is looked up under the "NO DATA" text like any name (which no datum
  // bears, so -1 after a probe), or taken as -1 without asking the host.
  bool probeNoData = true;
  // The notification after which the kept row is selected again: a list closed without a choice
  // (CBN_CLOSEUP) or a selection abandoned (CBN_SELENDCANCEL).
  int32_t abandonCode = plat::ui::CBN_CLOSEUP;
};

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
  // Registers the selection and abandonment handlers on the dialog (from its OnInitDialog).
  void Listen();

  // CBN_SELENDOK: the selected row is kept; in the list form name and id become the row's
  // variable; in the single-entry form they stay.
  void Chosen();
  // The kept row is selected again.
  void Abandoned();

  int32_t ComboId() const { return comboId_; }
  int32_t Row() const { return row_; }
  bool SingleEntry() const { return singleEntry_; }

  // The chosen variable: the stored one until a choice in the list form changes it.
  std::string name;
  int32_t id = -1;

 private:
  int32_t FillFor(const std::string& current);

  plat::ui::Dialog& dialog_;
  CSettingSession& session_;
  const std::vector<std::string>& candidates_;
  int32_t comboId_;
  ScaleComboRules rules_;
  int32_t row_ = -1;
  bool singleEntry_ = false;
};

}  // namespace fw
