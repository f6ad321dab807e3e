#include "editor_fixture.h"

namespace xcantest {

XcanDocument EditorTest::WithFrames(const std::vector<FrameDraft>& frames, uint16_t bus, uint16_t maskType) const {
  XcanDocument d = Draft();
  d.maskType = maskType;
  d.frames = BuildFrameTable(frames, maskType, bus);
  return d;
}

void EditorTest::Edit(Steps steps, uint32_t h) {
  plat::ui::test::Script::Instance().OnDialog(plat::ui::test::DialogMatch::Template(build.fullEditor), std::move(steps));
  Begin(kEditKey, h);
}

void EditorTest::EditRestricted(Steps steps, uint32_t h) {
  plat::ui::test::Script::Instance().OnDialog(plat::ui::test::DialogMatch::Template(build.busEditor), std::move(steps));
  Begin(kEditKey, h);
}

devhost::Words EditorTest::LastWritten() {
  const std::vector<devhost::Words> tables = WrittenTables(kFrames);
  return tables.empty() ? devhost::Words{} : tables.back();
}

}  // namespace xcantest
