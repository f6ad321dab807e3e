#include "gea_shift_page.h"

#include "fw/messages.h"
#include "gea_editor.h"
#include "gea_ids.h"
#include "gea_session.h"
#include "plat/text.h"

namespace tqzgea {
namespace {

namespace ui = plat::ui;

struct Threshold {
  int32_t CZelCalGeaPShift::*value;
  int32_t control;
  std::size_t word;
  int32_t most;
  int32_t refusal;
};

// In the order they are judged.
constexpr Threshold kThresholds[] = {
    {&CZelCalGeaPShift::gapTime, IDC_GAP_TIME, kPostShiftGap, kMaxPostShiftGap, IDS_BLANKING_OUT_OF_LIMITS},
    {&CZelCalGeaPShift::downRpm, IDC_DOWNSHIFT_RPM, kDownshiftRpm, kMaxShiftRpm, IDS_RPM_OUT_OF_LIMITS},
    {&CZelCalGeaPShift::upRpm, IDC_UPSHIFT_RPM, kUpshiftRpm, kMaxShiftRpm, IDS_RPM_OUT_OF_LIMITS},
    {&CZelCalGeaPShift::pedal, IDC_UPSHIFT_PEDAL, kUpshiftPedal, kMaxUpshiftPedal, IDS_THROTTLE_OUT_OF_LIMITS},
};

}  // namespace

CZelCalGeaPShift::CZelCalGeaPShift(CGeaEditor& editor_) : PropertyPage(IDD_SHIFT_PAGE), editor(&editor_) {}

bool CZelCalGeaPShift::OnInitDialog() {
  PropertyPage::OnInitDialog();
  Item(IDC_SHIFT_NOTE).SetText(fw::LoadResString(IDS_SHIFT_NOTE));
  for (const Threshold& t : kThresholds) {
    this->*t.value = editor->workTable[t.word];
    Item(t.control).SetText(plat::text::FormatW("%d", this->*t.value));
  }
  return true;
}

bool CZelCalGeaPShift::OnKillActive() {
  if (editor->pagesReady != 1) return true;
  ui::DX dx(*this, true);
  for (const Threshold& t : kThresholds) dx.Int(t.control, this->*t.value);
  if (dx.Failed()) return false;
  for (const Threshold& t : kThresholds) {
    // The edits take digits only: a value is never negative.
    if (this->*t.value > t.most || this->*t.value < 0) {
      GotoControl(t.control);
      editor->session.ShowMessage(t.refusal, ui::Icon::Error, ui::Buttons::Ok, fw::BoxHead::None);
      return false;
    }
  }
  for (const Threshold& t : kThresholds) editor->workTable[t.word] = uint16_t(this->*t.value);
  return true;
}

}  // namespace tqzgea
