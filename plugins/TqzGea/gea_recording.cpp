#include "gea_recording.h"

#include <utility>

#include "fw/messages.h"
#include "gea_editor.h"
#include "gea_ids.h"
#include "gea_session.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"

namespace tqzgea {
namespace {

namespace ui = plat::ui;

// Machine milliseconds of measurement per gear, and the highest average of a sound potentiometer.
constexpr uint32_t kMeasureMs = 5000;
constexpr uint32_t kHighestAverage = 5000;

}  // namespace

CGeaRecording::CGeaRecording(const void* owner, CGeaEditor& editor_, std::u16string title_)
    : Dialog(IDD_RECORDING, owner),
      title(std::move(title_)),
      editor(&editor_),
      gearCount(int32_t(GearCount(editor_.workTable))) {}

bool CGeaRecording::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title);
  Item(ui::IDOK).Enable(false);
  Item(IDC_REC_NOTE).SetText(fw::LoadResString(IDS_RECORDING_NOTE));
  ui::Progress progress(Item(IDC_REC_PROGRESS));
  progress.SetRange(0, int32_t(kMeasureMs));
  progress.SetPos(0);
  ShowWaiting();
  OnClicked(IDC_REC_NEXT, [this] { OnRecordAndNext(); });
  GotoControl(IDC_REC_NEXT);
  return true;
}

void CGeaRecording::ShowWaiting() {
  Item(IDC_REC_STATUS).SetText(fw::LoadResString(IDS_WAITING_TO_RECORD));
  if (gearIndex < gearCount)
    Item(IDC_REC_GEAR_NAME).SetText(GearDisplayName(editor->workTable[kHeaderWords + kGearWords * gearIndex + kGearName]));
}

void CGeaRecording::OnOK() {
  if (done == 1) Dialog::OnOK();
}

void CGeaRecording::OnRecordAndNext() {
  if (recording != 0 || gearIndex >= gearCount) return;
  // A clock that cannot be read (its box shown) starts nothing: the user presses again.
  int32_t now = 0;
  if (!editor->session.ReadMachineTime(now)) return;
  sum = uint32_t(editor->session.potValue);
  samples = 1;
  Item(IDC_REC_STATUS).SetText(plat::text::FormatW("%u", unsigned(sum)));
  startTime = now;
  recording = 1;
}

void CGeaRecording::Tick() {
  if (recording != 1) return;
  sum += uint32_t(editor->session.potValue);
  samples += 1;
  const uint32_t average = sum / uint32_t(samples);
  if (average > kHighestAverage) {
    recording = 0;
    editor->session.ShowMessage(IDS_POTENTIOMETER_TOO_HIGH, ui::Icon::Error, ui::Buttons::Ok, fw::BoxHead::None);
    EndDialog(ui::IDCANCEL);
    return;
  }
  // A clock that cannot be read at a tick (its box shown) lets no time pass: the gear goes on
  // measuring until a tick reads the clock again.
  int32_t now = 0;
  const bool timed = editor->session.ReadMachineTime(now);
  if (Ended()) return;  // the box let the host end the recording
  const uint32_t elapsed = timed ? uint32_t(now) - uint32_t(startTime) : 0;  // the clock wraps
  ui::Progress progress(Item(IDC_REC_PROGRESS));
  if (elapsed < kMeasureMs) {
    progress.SetPos(int32_t(elapsed));
    Item(IDC_REC_STATUS).SetText(plat::text::FormatW("%u", unsigned(average)));
    return;
  }
  recording = 0;
  progress.SetPos(0);
  averages.push_back(average);
  gearIndex += 1;
  if (gearIndex < gearCount) {
    ShowWaiting();
    return;
  }
  ComputeGearWindows();
  done = 1;
  EndDialog(ui::IDOK);
}

void CGeaRecording::ComputeGearWindows() {
  const ValueRange range = editor->session.PositionRange();
  const std::vector<GearWindow> windows = tqzgea::ComputeGearWindows(averages, range);
  std::vector<uint16_t>& t = editor->workTable;
  for (std::size_t i = 0; i < windows.size() && kHeaderWords + kGearWords * i + kGearMaximum < t.size(); ++i) {
    t[kHeaderWords + kGearWords * i + kGearMinimum] = uint16_t(windows[i].low);
    t[kHeaderWords + kGearWords * i + kGearMaximum] = uint16_t(windows[i].high);
  }
}

}  // namespace tqzgea
