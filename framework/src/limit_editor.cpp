#include "fw/limit_editor.h"

#include <algorithm>

#include "fw/setting_session.h"
#include "plat/ui/controls.h"
#include "plat/ui/dialog.h"

namespace fw {

void LimitEditor::Attach(plat::ui::Dialog& dialog) { label_.SubclassDlgItem(labelId_, dialog); }

void LimitEditor::Show(plat::ui::Dialog& dialog, CSettingSession& session, const std::string& datum, int32_t min,
                       int32_t max, int32_t value) {
  plat::ui::TrackBar(dialog.Item(trackId_)).SetRange(min, max);
  Move(dialog, session, datum, value);
}

void LimitEditor::Move(plat::ui::Dialog& dialog, CSettingSession& session, const std::string& datum, int32_t value) {
  plat::ui::TrackBar(dialog.Item(trackId_)).SetPos(value);
  ShowText(dialog, session, datum, value);
}

void LimitEditor::ShowText(plat::ui::Dialog& dialog, CSettingSession& session, const std::string& datum,
                           int32_t value) {
  std::u16string text;
  if (!datum.empty() && !session.ReadValueText(datum, 0, 0, value, text)) text.clear();
  dialog.Item(labelId_).SetText(text);
}

void LimitEditor::ClearText(plat::ui::Dialog& dialog) { dialog.Item(labelId_).SetText(u""); }

int32_t LimitEditor::TrackPos(plat::ui::Dialog& dialog) const {
  return plat::ui::TrackBar(dialog.Item(trackId_)).GetPos();
}

bool StepLimit(int32_t& value, int32_t delta, int32_t step, int32_t min, int32_t max) {
  if (delta < 0) {
    if (value >= max) return false;
    value = int32_t(std::min<int64_t>(int64_t(value) + step, max));
    return true;
  }
  if (delta > 0) {
    if (value <= min) return false;
    value = int32_t(std::max<int64_t>(int64_t(value) - step, min));
    return true;
  }
  return false;
}

}  // namespace fw
