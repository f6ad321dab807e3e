#include "rac_dialog.h"

#include "cal_ids.h"
#include "cal_session.h"
#include "fw/messages.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

namespace tqzcal {
namespace {

constexpr const char* kPedalPosition = "POS_THROTPED_0";
// How long a recording watches the pedal, in machine milliseconds, and what it adds to the highest
// position seen.
constexpr uint32_t kRecordMs = 5000;
constexpr int32_t kRecordMargin = 10;

}  // namespace

CZelCalRacDialog::CZelCalRacDialog(const void* parent, CCalSession& session_, std::u16string title_, int32_t base,
                                   int32_t cutoff, int32_t pedal)
    : Dialog(IDD_TICK_OVER, parent),
      session(&session_),
      title(std::move(title_)),
      tickOverBase(base),
      cutoffOffset(cutoff),
      pedalOffset(pedal) {
  if (!session->ReadDataInt(kPedalPosition, pedalPosition)) pedalPosition = 0;
}

CZelCalRacDialog::~CZelCalRacDialog() = default;

void CZelCalRacDialog::DoDataExchange(plat::ui::DX& dx) {
  Dialog::DoDataExchange(dx);
  dx.Int(IDC_TICK_OVER_BASE, tickOverBase);
  dx.RangeInt(0, 65535);
  dx.Int(IDC_CUTOFF_OFFSET, cutoffOffset);
  dx.RangeInt(0, 65535);
  dx.Int(IDC_PEDAL_OFFSET, pedalOffset);
  dx.RangeInt(0, 1000);
}

bool CZelCalRacDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  // The display shows the position read at the start once; live values replace it.
  Item(IDC_PEDAL_POSITION).SetText(plat::text::Widen1252(std::to_string(pedalPosition)));
  SetWindowText(title);
  Item(IDC_TICK_OVER_HELP).SetText(fw::LoadResString(IDS_TICK_OVER_HELP));
  Item(IDC_PEDAL_POSITION_LABEL).SetText(fw::LoadResString(IDS_PEDAL_POSITION));
  Item(IDC_PEDAL_OFFSET_LABEL).SetText(fw::LoadResString(IDS_PEDAL_OFFSET));
  Item(IDC_RECORD_LABEL).SetText(fw::LoadResString(IDS_RECORD));
  Item(IDC_PEDAL_GROUP).SetText(fw::LoadResString(IDS_PEDAL_TUNING));
  valueStatic.SubclassDlgItem(IDC_PEDAL_POSITION, *this);
  plat::ui::Progress progress(Item(IDC_RECORD_PROGRESS));
  progress.SetRange(0, int32_t(kRecordMs));
  progress.SetPos(0);
  OnClicked(IDC_RECORD, [this] { OnRecord(); });
  return true;
}

void CZelCalRacDialog::PostNcDestroy() {
  valueStatic.UnsubclassWindow();
  Dialog::PostNcDestroy();
}

void CZelCalRacDialog::ShowRecordedTarget() {
  Item(IDC_PEDAL_OFFSET).SetText(plat::text::FormatW("%u", unsigned(pedalOffset + kRecordMargin)));
}

void CZelCalRacDialog::OnRecord() {
  int32_t link = -1;
  if (!session->ReadMachineLink(link) || link == -1) return;
  // A second Record starts the recording again from nothing.
  pedalOffset = 0;
  ShowRecordedTarget();
  int32_t now = 0;
  recordStart = session->ReadMachineTime(now) ? uint32_t(now) : 0;
  recording = 1;
}

void CZelCalRacDialog::TimerStep() {
  if (recording != 1) return;
  if (pedalPosition > pedalOffset) {
    pedalOffset = pedalPosition;
    ShowRecordedTarget();
  }
  int32_t now = 0;
  if (!session->ReadMachineTime(now)) now = 0;
  // The clock wraps: the elapsed time is taken modulo 2^32.
  const uint32_t elapsed = uint32_t(now) - recordStart;
  plat::ui::Progress progress(Item(IDC_RECORD_PROGRESS));
  if (elapsed >= kRecordMs) {
    recording = 0;
    progress.SetPos(0);
    pedalOffset += kRecordMargin;
  } else {
    progress.SetPos(int32_t(elapsed));
  }
}

void CZelCalRacDialog::ShowPedalPosition(int32_t value) {
  pedalPosition = value;
  std::u16string text;
  if (!session->ReadValueText(kPedalPosition, 0, 0, value, text)) text.clear();
  Item(IDC_PEDAL_POSITION).SetText(text);
}

void CZelCalRacDialog::OnOK() {
  if (!UpdateData(true)) return;
  // A failed write has ended the action already; the dialog closes either way.
  session->WriteTickOverData(tickOverBase, cutoffOffset, pedalOffset);
  EndDialog(plat::ui::IDOK);
}

}  // namespace tqzcal
