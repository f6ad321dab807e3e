// The dialogs that choose the vertical scale variable of one input's map (the lines scale
// variable of its conversion map, or its average map's): the candidate variables in one list, the
// map's horizontal scale input shown for information.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/action_dialog.h"
#include "fw/scale_combo.h"
#include "plat/ui/dialog.h"

namespace tqzsen {

class CSenSession;

inline constexpr int32_t IDD_SCALE = 1012;
inline constexpr int32_t IDC_SCALE_VERTICAL = 1083;
inline constexpr int32_t IDC_SCALE_HORIZONTAL = 1087;

class CZelCalScaleDialog : public plat::ui::Dialog, public fw::ActionDialog {
 public:
  int DoModal() override { return plat::ui::Dialog::DoModal(); }
  void EndDialog(int result) override { plat::ui::Dialog::EndDialog(result); }

  bool OnInitDialog() override;
  void OnOK() override;

 protected:
  // `idWord`: where the variable id sits in `table` (low word first); `map`: the map whose
  // horizontal scale input is shown.
  CZelCalScaleDialog(CSenSession& session, std::u16string title, std::vector<uint16_t> table, std::size_t idWord,
                     const std::string& map);
  // Has the edited table written; the dialog has already ended with IDOK.
  virtual void Apply(const std::vector<uint16_t>& table) = 0;
  std::u16string NoData() const;

  CSenSession& session_;
  bool cancelDisabled_ = false;

 private:
  std::u16string title_;
  std::vector<uint16_t> table_;
  std::size_t idWord_;
  std::u16string horizontalText_;
  std::vector<std::string> candidates_;
  fw::ScaleCombo vertical_;  // the chosen variable
};

// The conversion map's lines scale variable, in the input's inputs configuration record.
class CZelCalInvDialog : public CZelCalScaleDialog {
 public:
  CZelCalInvDialog(CSenSession& session, std::u16string title, std::vector<uint16_t> table, int32_t inputIndex);

 private:
  void Apply(const std::vector<uint16_t>& table) override;
};

// The average map's vertical scale variable, in the input's average configuration table; a table
// that was not valid at opening is replaced by a new one, which only OK may confirm.
class CZelCalModDialog : public CZelCalScaleDialog {
 public:
  CZelCalModDialog(CSenSession& session, std::u16string title, int32_t inputIndex);

 private:
  void Apply(const std::vector<uint16_t>& table) override;
  int32_t inputIndex_;
};

}  // namespace tqzsen
