// The activation editor: one tab per modification group, where the person chooses the variable
// that activates the group (or none) and the limits of its value, with a slider and a spin each.
// A check box gives the three groups the same variable. OK has the session write a changed table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/color_static.h"
#include "fw/scale_combo.h"
#include "plat/ui/dialog.h"

namespace tqzmds {

class CMdsSession;

class CZelCalMdsDialog : public plat::ui::Dialog {
 public:
  // On a copy of the session's activation table, prepared from the session's last check.
  CZelCalMdsDialog(const void* parent, CMdsSession& session, std::u16string title,
                   const std::vector<uint16_t>& sessionTable);

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;
  void PostNcDestroy() override;

  // Fills the variable combo for the variable `id` (-1: none); the selected row.
  int32_t FillVariableCombo(int32_t id);
  // Shows the current group: its variable, its range on both sliders and its limits.
  void ShowGroup();
  void UpdateMinText();
  void UpdateMaxText();

  CMdsSession* session;
  std::u16string title;
  int32_t currentGroup = 0;
  fw::ScaleComboState selection;
  int32_t rangeMin = 0;
  int32_t rangeMax = 0;
  int32_t updatesEnabled = 0;
  std::vector<uint16_t> table;
  std::vector<std::string> candidates;
  fw::CColorStatic minValueText;
  fw::CColorStatic maxValueText;

 private:
  void CollectCandidates();
  void PrepareTable(const std::vector<uint16_t>& sessionTable);
  void Listen();
  // The handlers of the controls.
  void OnVariableSelected(int32_t previousRow);
  void OnSameVariableClicked();
  void OnSliderDraw(bool maximum);
  void OnSpin(bool maximum, int32_t delta);
  bool OnGroupChanging();
  void OnGroupChanged();
  // The host's text of a limit of the current group, in its static.
  void UpdateLimitText(bool maximum);
  // The groups a choice of variable changes.
  std::vector<std::size_t> ChangedGroups();
  void RefuseCrossedLimits();
  // The name of the current group's variable as the last fill found it ("" for none).
  std::string shownName_;
};

}  // namespace tqzmds
