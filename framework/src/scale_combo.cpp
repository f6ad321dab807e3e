#include "fw/scale_combo.h"

#include <algorithm>

#include "fw/scale_candidates.h"
#include "fw/setting_session.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/dialog.h"
#include "plat/ui/notify.h"

namespace fw {

ScaleComboState FillScaleCombo(CSettingSession& session, plat::ui::Combo& combo, const std::string& current,
                               const std::vector<std::string>& candidates, uint32_t lockMask, bool fullAccess,
                               const ScaleComboTexts& texts) {
  combo.Reset();
  int32_t available = 0, category = 0;
  if (!current.empty() && session.ReadDataAvailable(current, available) && available != 0 && !fullAccess &&
      (!session.ReadDataCategory(current, category) || (uint32_t(category) & lockMask) != 0)) {
    std::string label;
    combo.Add(plat::text::Widen1252(session.ReadLabelText(current, label) ? label : texts.noLabel));
    combo.SetCurSel(0);
    return {0, true};
  }
  std::vector<std::string> rows = ScaleRowLabels(session, candidates, texts.noLabel);
  if (!rows.empty()) rows.front() = texts.noData;
  for (const std::string& row : rows) combo.Add(plat::text::Widen1252(row));
  const auto found = std::find(candidates.rbegin(), candidates.rend(), current);
  const int32_t chosen =
      current.empty() || found == candidates.rend() ? kNoDataRow : int32_t(candidates.rend() - found);
  combo.SetCurSel(chosen);
  return {chosen, false};
}

void BindScaleCombo(plat::ui::Dialog& dialog, int32_t comboId, ScaleComboState& state,
                    std::function<void(int32_t previousRow)> chosen) {
  dialog.On(comboId, plat::ui::CBN_SELENDOK, [&dialog, comboId, &state, chosen](plat::ui::Notify&) {
    const int32_t previous = state.row;
    state.row = plat::ui::Combo(dialog.Item(comboId)).GetCurSel();
    if (chosen) chosen(previous);
    return 0;
  });
  dialog.On(comboId, plat::ui::CBN_CLOSEUP, [&dialog, comboId, &state](plat::ui::Notify&) {
    plat::ui::Combo(dialog.Item(comboId)).SetCurSel(state.row);
    return 0;
  });
}

}  // namespace fw
