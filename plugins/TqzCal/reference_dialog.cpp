#include "reference_dialog.h"

#include <utility>

#include "cal_session.h"
#include "fw/cycle_angle.h"
#include "fw/messages.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/help.h"
#include "plat/ui/notify.h"

namespace tqzcal {
namespace {

namespace ui = plat::ui;

constexpr int32_t kCycleDegrees = 720;
constexpr int32_t kHundredthsPerDegree = 100;
constexpr int32_t kFractionStep = 10;
// The fixed phase the first use of its spin sets: 360 degrees, the middle of the cycle.
constexpr int32_t kFixedPhaseStart = 360;
constexpr int32_t kFixedPhaseStartRaw = 0x8000;

int32_t WrapHundredths(int32_t h) {
  while (h < 0) h += fw::kCycleHundredths;
  while (h >= fw::kCycleHundredths) h -= fw::kCycleHundredths;
  return h;
}

}  // namespace

CReferenceDialog::CReferenceDialog(const ReferenceTuning& tuning_, const void* parent, CCalSession& session_,
                                   std::u16string title_, int32_t startRaw)
    : Dialog(tuning_.templateId, parent),
      tuning(&tuning_),
      session(&session_),
      title(std::move(title_)),
      rawAngle(startRaw) {}

CReferenceDialog::~CReferenceDialog() = default;

bool CReferenceDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title);
  degreeStatic.SubclassDlgItem(tuning->degreeText, *this);
  fractionStatic.SubclassDlgItem(tuning->fractionText, *this);
  StartFixedPhase();
  On(tuning->degreeSpin, ui::UDN_DELTAPOS, [this](ui::Notify& n) {
    OnDegreeSpin(n.delta);
    return 0;
  });
  On(tuning->fractionSpin, ui::UDN_DELTAPOS, [this](ui::Notify& n) {
    OnFractionSpin(n.delta);
    return 0;
  });
  On(tuning->slider, ui::NM_CUSTOMDRAW, [this](ui::Notify&) {
    OnSliderDraw();
    return 0;
  });
  ui::TrackBar slider(Item(tuning->slider));
  slider.SetRange(0, kCycleDegrees);
  PlaceSlider(fw::RawToCycleAngle(rawAngle));
  slider.SetTicFreq(10);
  ShowAngle();
  return true;
}

void CReferenceDialog::PostNcDestroy() {
  degreeStatic.UnsubclassWindow();
  fractionStatic.UnsubclassWindow();
}

void CReferenceDialog::OnOK() {
  ReleaseFixedPhase(false);
  session->EndAction();
}

void CReferenceDialog::OnCancel() {
  ReleaseFixedPhase(false);
  session->RestoreReference(*tuning);
}

void CReferenceDialog::Dismiss() {
  ReleaseFixedPhase(true);
  DestroyWindow();
}

bool CReferenceDialog::OnHelp(const ui::HelpInfo& info) {
  const int32_t text = tuning->help.TextOf(info.ctrlId);
  if (text == 0) return false;
  ui::HelpPopup(GetWnd(), fw::LoadResString(text), info.mousePos);
  return true;
}

void CReferenceDialog::PlaceSlider(int32_t hundredths) {
  ownSliderMove = 1;
  ui::TrackBar(Item(tuning->slider)).SetPos(hundredths / kHundredthsPerDegree);
}

void CReferenceDialog::SetHundredths(int32_t hundredths, bool moveSlider) {
  const int32_t h = WrapHundredths(hundredths);
  const int32_t raw = fw::CycleAngleToRaw(h);
  if (moveSlider) PlaceSlider(h);
  if (raw == rawAngle) return;
  rawAngle = raw;
  session->WriteReference(*tuning, rawAngle);
  ShowAngle();
}

void CReferenceDialog::OnDegreeSpin(int32_t delta) {
  if (delta == 0) return;
  // Stepped within the cycle: a start value beyond it cannot overflow.
  const int32_t h = WrapHundredths(fw::RawToCycleAngle(rawAngle));
  const int32_t whole = h - h % kHundredthsPerDegree;
  // Off a whole degree, the first step goes to the whole degree on that side.
  if (delta < 0) {
    SetHundredths(whole + kHundredthsPerDegree, true);
  } else {
    SetHundredths(whole == h ? h - kHundredthsPerDegree : whole, true);
  }
}

void CReferenceDialog::OnFractionSpin(int32_t delta) {
  if (delta == 0) return;
  const int32_t h = WrapHundredths(fw::RawToCycleAngle(rawAngle));
  SetHundredths(delta < 0 ? h + kFractionStep : h - kFractionStep, true);
}

void CReferenceDialog::OnSliderDraw() {
  if (ownSliderMove == 1) {
    ownSliderMove = 0;
    return;
  }
  int32_t p = ui::TrackBar(Item(tuning->slider)).GetPos();
  if (p >= kCycleDegrees) p = 0;
  // A repaint at the degree already shown keeps a tuned fraction.
  if (p == fw::RawToCycleAngle(rawAngle) / kHundredthsPerDegree) return;
  SetHundredths(p * kHundredthsPerDegree, false);
}

void CReferenceDialog::ShowAngle() {
  const int32_t h = fw::RawToCycleAngle(rawAngle);
  Item(tuning->degreeText).SetText(plat::text::FormatW("%4u", unsigned(h / kHundredthsPerDegree)));
  Item(tuning->fractionText).SetText(plat::text::FormatW("%0.2u", unsigned(h % kHundredthsPerDegree)));
}

// ---- The top-dead-centre dialog ----

CZelCalPmhDialog::CZelCalPmhDialog(const void* parent, CCalSession& session_, std::u16string title_, int32_t startRaw)
    : CReferenceDialog(TdcTuning(), parent, session_, std::move(title_), startRaw) {}

bool CZelCalPmhDialog::OnInitDialog() {
  fixedStatic.SubclassDlgItem(IDC_FIXED_PHASE_TEXT, *this);
  On(IDC_FIXED_PHASE_SPIN, ui::UDN_DELTAPOS, [this](ui::Notify& n) {
    OnFixedPhaseSpin(n.delta);
    return 0;
  });
  return CReferenceDialog::OnInitDialog();
}

void CZelCalPmhDialog::PostNcDestroy() {
  fixedStatic.UnsubclassWindow();
  CReferenceDialog::PostNcDestroy();
}

void CZelCalPmhDialog::StartFixedPhase() {
  fixedPhaseKnown = session->DataExists(kFixedPhase);
  if (fixedPhaseKnown) {
    session->WriteFixedPhase(0);
    return;
  }
  for (int32_t id : {IDC_FIXED_PHASE_GROUP, IDC_FIXED_PHASE_NOTE, IDC_FIXED_PHASE_SPIN, IDC_FIXED_PHASE_TEXT})
    Item(id).Enable(false);
}

void CZelCalPmhDialog::ReleaseFixedPhase(bool atReset) {
  if (fixedPhase == -1 || (atReset && !fixedPhaseApplied)) return;
  fixedPhaseApplied = false;
  session->WriteFixedPhase(0);
}

void CZelCalPmhDialog::OnFixedPhaseSpin(int32_t delta) {
  if (!fixedPhaseKnown) return;
  if (fixedPhase == -1) {
    fixedPhase = kFixedPhaseStart;
    fixedPhaseApplied = true;
    session->WriteFixedPhase(kFixedPhaseStartRaw);
    ShowFixedPhase();
    return;
  }
  if (delta == 0) return;
  fixedPhase = (fixedPhase + (delta < 0 ? 1 : -1) + kCycleDegrees) % kCycleDegrees;
  int32_t raw = fw::CycleAngleToRaw(fixedPhase * kHundredthsPerDegree);
  // 0 would take the fixed phase off.
  if (raw == 0) raw = 1;
  fixedPhaseApplied = true;
  session->WriteFixedPhase(raw);
  ShowFixedPhase();
}

void CZelCalPmhDialog::ShowFixedPhase() {
  const bool ahead = fixedPhase >= kFixedPhaseStart;
  const unsigned shown = unsigned(ahead ? fixedPhase - kFixedPhaseStart : kFixedPhaseStart - fixedPhase);
  Item(IDC_FIXED_PHASE_TEXT).SetText(plat::text::FormatW(ahead ? "+%3u" : "-%3u", shown));
}

}  // namespace tqzcal
