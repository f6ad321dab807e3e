#include "emg_number_combo.h"

#include <algorithm>
#include <utility>

#include "emg_pages.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/notify.h"

namespace tqzemg {

void FillCombo(plat::ui::Wnd& combo, const std::vector<std::u16string>& texts) {
  plat::ui::Combo view(combo);
  view.Reset();
  for (const std::u16string& text : texts) view.Add(text);
}

void FillNumbers(plat::ui::Wnd& combo, const std::vector<int32_t>& shown) {
  std::vector<std::u16string> texts;
  for (int32_t v : shown) texts.push_back(plat::text::FormatW("%.2u", unsigned(v)));
  FillCombo(combo, texts);
}

int32_t SelectValue(plat::ui::Wnd& combo, const std::vector<int32_t>& values, int32_t value) {
  if (values.empty()) return value;
  const auto at = std::find(values.begin(), values.end(), value);
  const std::size_t index = at == values.end() ? 0 : std::size_t(at - values.begin());
  plat::ui::Combo(combo).SetCurSel(int32_t(index));
  return values[index];
}

int32_t ChosenValue(plat::ui::Wnd& combo, const std::vector<int32_t>& values, int32_t fallback) {
  const int32_t index = plat::ui::Combo(combo).GetCurSel();
  return index >= 0 && std::size_t(index) < values.size() ? values[std::size_t(index)] : fallback;
}

void EditPage::BindCombo(int32_t id, const std::vector<int32_t>& values, int32_t& stored,
                         std::function<void()> chosen) {
  On(id, plat::ui::CBN_SELCHANGE, [this, id, &values, &stored, chosen = std::move(chosen)](plat::ui::Notify&) {
    stored = ChosenValue(Item(id), values, stored);
    if (chosen) chosen();
    return 0;
  });
  On(id, plat::ui::CBN_CLOSEUP, [this, id, &values, &stored](plat::ui::Notify&) {
    SelectValue(Item(id), values, stored);
    return 0;
  });
}

}  // namespace tqzemg
