#include "emg_number_combo.h"

#include <algorithm>

#include "plat/text.h"
#include "plat/ui/controls.h"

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

}  // namespace tqzemg
