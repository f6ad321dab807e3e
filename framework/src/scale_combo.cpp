#include "fw/scale_combo.h"

#include <algorithm>
#include <utility>

#include "fw/scale_candidates.h"
#include "fw/setting_session.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/dialog.h"

namespace fw {

ScaleComboState FillScaleCombo(CSettingSession& session, plat::ui::Combo& combo, const std::string& current,
                               const std::vector<std::string>& candidates, uint32_t lockMask, bool fullAccess,
                               const ScaleComboTexts& texts, bool selectLastEqual) {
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
  int32_t chosen = kNoDataRow;
  if (!current.empty()) {
    if (selectLastEqual) {
      const auto found = std::find(candidates.rbegin(), candidates.rend(), current);
      if (found != candidates.rend()) chosen = int32_t(candidates.rend() - found);
    } else {
      const auto found = std::find(candidates.begin(), candidates.end(), current);
      if (found != candidates.end()) chosen = int32_t(found - candidates.begin()) + 1;
    }
  }
  combo.SetCurSel(chosen);
  return {chosen, false};
}

void BindScaleCombo(plat::ui::Dialog& dialog, int32_t comboId, ScaleComboState& state,
                    std::function<void(int32_t previousRow)> chosen, int32_t abandonCode) {
  dialog.On(comboId, plat::ui::CBN_SELENDOK, [&dialog, comboId, &state, chosen](plat::ui::Notify&) {
    const int32_t previous = state.row;
    state.row = plat::ui::Combo(dialog.Item(comboId)).GetCurSel();
    if (chosen) chosen(previous);
    return 0;
  });
  dialog.On(comboId, abandonCode, [&dialog, comboId, &state](plat::ui::Notify&) {
    plat::ui::Combo(dialog.Item(comboId)).SetCurSel(state.row);
    return 0;
  });
}

ScaleCombo::ScaleCombo(plat::ui::Dialog& dialog, CSettingSession& session, const std::vector<std::string>& candidates,
                       int32_t comboId, ScaleComboRules rules)
    : dialog_(dialog), session_(session), candidates_(candidates), comboId_(comboId), rules_(std::move(rules)) {}

void ScaleCombo::SetStored(int32_t storedId) {
  id = storedId;
  if (!session_.GetDataNameById(storedId, name)) {
    name = rules_.texts.noData;
    id = -1;
  }
}

void ScaleCombo::SetStored(const std::string& storedName, int32_t storedId) {
  name = storedName;
  id = storedId;
}

int32_t ScaleCombo::Fill() {
  std::string current;
  if (!session_.GetDataNameById(id, current)) current.clear();
  return FillFor(current);
}

int32_t ScaleCombo::FillKnownName() { return FillFor(id == -1 ? std::string() : name); }

int32_t ScaleCombo::FillFor(const std::string& current) {
  plat::ui::Combo combo(dialog_.Item(comboId_));
  state_ = FillScaleCombo(session_, combo, current, candidates_, rules_.restricted, rules_.mayChangeRestricted,
                          rules_.texts, rules_.selectLastEqual);
  return state_.row;
}

void ScaleCombo::Listen() {
  BindScaleCombo(dialog_, comboId_, state_, [this](int32_t) { Chosen(); }, rules_.abandonCode);
}

void ScaleCombo::Chosen() {
  const int32_t row = state_.row;
  if (state_.locked || row < 0) return;  // nothing chosen in the list: the variable stays
  const bool candidate = row >= 1 && std::size_t(row) <= candidates_.size();
  name = candidate ? candidates_[std::size_t(row) - 1] : rules_.texts.noData;
  id = candidate || rules_.probeNoData ? ScaleRowVariableId(session_, candidates_, row, rules_.texts.noData) : -1;
}

}  // namespace fw
