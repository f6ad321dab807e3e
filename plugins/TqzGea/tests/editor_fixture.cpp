#include "editor_fixture.h"

#include "plat/text.h"
#include "plat/ui/controls.h"

namespace geatest {

void EditorTest::Edit(const Steps& steps, uint32_t h) {
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kEditor), steps);
  Call("DEBSETGEA", kSetKey, h);
}

void EditorTest::Record(const Steps& steps) {
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kRecording), steps);
}

Rows EditorTest::Pages(plat::ui::Wnd& dialog) { return Items(dialog, plat::ui::ID_SHEET_TAB_CONTROL); }

std::string EditorTest::Selected(plat::ui::Wnd& dialog, int32_t id) {
  plat::ui::Combo combo(*dialog.Control(id));
  return combo.GetCurSel() < 0 ? "<none>" : plat::text::ToUtf8(combo.ItemText(combo.GetCurSel()));
}

int32_t EditorTest::TrackPos(plat::ui::Wnd& dialog, int32_t id) {
  return plat::ui::TrackBar(*dialog.Control(id)).GetPos();
}

int32_t EditorTest::Focused(plat::ui::Wnd& dialog) {
  const plat::ui::Wnd* focus = dialog.FocusedChild();
  return focus ? focus->Id() : -1;
}

void EditorTest::Potentiometer(uint32_t h, int32_t value) {
  host.Doc(int32_t(h)).At(kPotentiometer).value = value;
  Call("NIVSETGEA", kPotentiometer, h);
}

void EditorTest::Tick(uint32_t h, int32_t ms, const std::string& key) {
  host.Doc(int32_t(h)).clockMs += ms;
  Call("TIMSETGEA", key, h);
}

Steps EditorTest::RecordGear(uint32_t h, int32_t value) {
  return {step::Host([this, h, value] { Potentiometer(h, value); }), step::Click(kRecordNext),
          step::Host([this, h] { Tick(h, 5000); })};
}

}  // namespace geatest
