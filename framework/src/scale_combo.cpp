#include "fw/scale_combo.h"

#include <utility>

#include "fw/scale_candidates.h"
#include "fw/setting_session.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/dialog.h"

namespace fw {

ScaleCombo::ScaleCombo(plat::ui::Dialog& dialog, CSettingSession& session, const std::vector<std::string>& candidates,
                       int32_t comboId, ScaleComboRules rules)
    : dialog_(dialog), session_(session), candidates_(candidates), comboId_(comboId), rules_(std::move(rules)) {}

void ScaleCombo::SetStored(int32_t storedId) {
  id = storedId;
  if (!session_.GetDataNameById(storedId, name)) {
    name = rules_.noDataText;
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
  combo.Reset();
  int32_t available = 0, category = 0;
  // A protected variable stays the only entry: the person sees it and cannot choose another.
  singleEntry_ = !current.empty() && session_.ReadDataAvailable(current, available) && available != 0 &&
                 !rules_.mayChangeRestricted &&
                 (!session_.ReadDataCategory(current, category) || (uint32_t(category) & rules_.restricted) != 0);
  if (singleEntry_) {
    std::string label;
    combo.Add(plat::text::Widen1252(session_.ReadLabelText(current, label) ? label : rules_.noDataText));
    row_ = 0;
  } else {
    for (const std::string& text : ScaleRowLabels(session_, candidates_, rules_.noDataText))
      combo.Add(plat::text::Widen1252(text));
    row_ = kNoDataRow;
    for (std::size_t k = 0; k < candidates_.size(); ++k) {
      if (candidates_[k] != current) continue;
      row_ = int32_t(k + 1);
      if (!rules_.selectLastEqual) break;
    }
  }
  combo.SetCurSel(row_);
  return row_;
}

void ScaleCombo::Listen() {
  dialog_.On(comboId_, plat::ui::CBN_SELENDOK, [this](plat::ui::Notify&) {
    Chosen();
    return 0;
  });
  dialog_.On(comboId_, rules_.abandonCode, [this](plat::ui::Notify&) {
    Abandoned();
    return 0;
  });
}

void ScaleCombo::Chosen() {
  const int32_t selected = plat::ui::Combo(dialog_.Item(comboId_)).GetCurSel();
  if (selected < 0) return;  // nothing chosen: the kept row stands
  row_ = selected;
  if (singleEntry_) return;  // the single entry stands for the stored variable
  const bool candidate = row_ >= 1 && std::size_t(row_) <= candidates_.size();
  name = candidate ? candidates_[std::size_t(row_) - 1] : rules_.noDataText;
  id = candidate || rules_.probeNoData ? ScaleRowVariableId(session_, candidates_, row_, rules_.noDataText) : -1;
}

void ScaleCombo::Abandoned() { plat::ui::Combo(dialog_.Item(comboId_)).SetCurSel(row_); }

}  // namespace fw
