// The full editor of the fuel consumption table, for a user with the edit right: the activation
// of the calculation, the variable that resets the consumption from an external device and the
// two limits between which it does, each a value text, three spin buttons (100, 10 and 1) and a
// track bar; and the reset of the consumption to zero at once. Tall: it may be shortened and
// scrolled. Its OK hands the copy to the session's write-if-changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fw/limit_editor.h"
#include "fw/scale_combo.h"
#include "fw/scrollable_dialog.h"

namespace tqzffl {

class CFflSession;

class CZelCalFflDialog : public fw::ScrollableDialog {
 public:
  CZelCalFflDialog(const void* owner, CFflSession& session, std::u16string title, const std::vector<uint16_t>& table);

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;

  // The machine has processed the reset to zero.
  void EnableResetNow();

 private:
  struct Limit {
    std::size_t word;
    std::array<int32_t, 3> spinIds;  // steps of 100, 10 and 1
    fw::LimitEditor editor;
  };

  // The controls after a change of the activation or of the variable.
  void Refresh();
  // A row of the combo was chosen in place of `previousRow`.
  void ChooseVariable(int32_t previousRow);
  // The name of the variable of words 3-4; "" when there is none or it names nothing.
  std::string VariableName();

  CFflSession& session_;
  std::u16string title_;
  std::vector<uint16_t> copy_;
  std::vector<std::string> candidates_;
  fw::ScaleComboState combo_;
  std::string variable_;  // the reset variable as the last refresh found it
  int32_t min_ = 0;
  int32_t max_ = 0;
  bool ready_ = false;  // cleared while the controls are set, so that the track bars are not read
  std::array<Limit, 2> limits_;
};

}  // namespace tqzffl
