// The Configuration and Channels selection pages, and what every page shares.
#include "knk_pages.h"

#include <functional>
#include <utility>

#include "clc_frq.h"
#include "fw/messages.h"
#include "knk_dialog.h"
#include "knk_ids.h"
#include "knk_session.h"
#include "knk_units.h"
#include "plat/module.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/notify.h"

namespace tqzknk {
namespace {

namespace ui = plat::ui;

// The controls the threshold switches on and off.
constexpr int32_t kThresholdControls[] = {IDC_FREQUENCY,        IDC_FREQUENCY_SPIN_1000, IDC_FREQUENCY_SPIN_100,
                                          IDC_FREQUENCY_SPIN_10, IDC_ANGLE,               IDC_ANGLE_SPIN_100,
                                          IDC_ANGLE_SPIN_10,     IDC_FREQUENCY_CALCULATION, IDC_FAULT_MAXIMUM_MAP,
                                          IDC_FAULT_PHASE_MAP};

// An up-down's handler: the press's direction, nothing for a delta of 0; the control goes on.
ui::Dialog::Handler Spin(std::function<void(bool up)> press) {
  return [press = std::move(press)](ui::Notify& n) {
    if (n.delta != 0) press(n.delta < 0);
    return 0;
  };
}

}  // namespace

// ---- Every page ----

CKnkPage::CKnkPage(int32_t templateId, CZelCalKnkDialog& owner) : Dialog(templateId), owner_(owner) {}

void CKnkPage::OnOK() { owner_.Command(ui::IDOK); }
void CKnkPage::OnCancel() { owner_.Command(ui::IDCANCEL); }

uint16_t& CKnkPage::Word(std::size_t i) { return owner_.knockTable[i]; }

void CKnkPage::EnableItem(int32_t id, bool enable) { Item(id).Enable(enable); }

// ---- Configuration ----

CZelCalCnf::CZelCalCnf(CZelCalKnkDialog& owner) : CKnkPage(IDD_PAGE_CONFIGURATION, owner) {}

bool CZelCalCnf::OnInitDialog() {
  Dialog::OnInitDialog();
  threshold_.SubclassDlgItem(IDC_THRESHOLD, *this);
  frequency_.SubclassDlgItem(IDC_FREQUENCY, *this);
  angle_.SubclassDlgItem(IDC_ANGLE, *this);
  On(IDC_THRESHOLD_SPIN, ui::UDN_DELTAPOS, Spin([this](bool up) { OnThresholdSpin(up); }));
  for (const auto& [id, step] : {std::pair{IDC_FREQUENCY_SPIN_1000, 1000u}, std::pair{IDC_FREQUENCY_SPIN_100, 100u},
                                 std::pair{IDC_FREQUENCY_SPIN_10, 10u}})
    On(id, ui::UDN_DELTAPOS, Spin([this, step = step](bool up) { OnFrequencySpin(step, up); }));
  for (const auto& [id, step] : {std::pair{IDC_ANGLE_SPIN_100, 100}, std::pair{IDC_ANGLE_SPIN_10, 10}})
    On(id, ui::UDN_DELTAPOS, Spin([this, step = step](bool up) { OnAngleSpin(step, up); }));
  OnClicked(IDC_FREQUENCY_CALCULATION, [this] { OnCalculator(); });
  OnClicked(IDC_FAULT_MAXIMUM_MAP, [this] { Word(kThresholdWord) &= uint16_t(~kFaultReactionBit); });
  OnClicked(IDC_FAULT_PHASE_MAP, [this] { Word(kThresholdWord) |= kFaultReactionBit; });
  Refresh();
  return true;
}

void CZelCalCnf::PostNcDestroy() {
  threshold_.UnsubclassWindow();
  frequency_.UnsubclassWindow();
  angle_.UnsubclassWindow();
}

void CZelCalCnf::Refresh() {
  const uint16_t word1 = Word(kThresholdWord);
  const uint16_t t = Threshold(word1);
  for (int32_t id : kThresholdControls) EnableItem(id, t != 0);
  EnableItem(IDC_THRESHOLD_SPIN, true);
  const bool phaseMap = (word1 & kFaultReactionBit) != 0;
  if (t != 0) {
    Item(IDC_THRESHOLD).SetText(plat::text::FormatW("%u", unsigned(t)));
    Item(IDC_ANGLE).SetText(AngleText(Word(kWindowStartWord)));
    Item(IDC_FREQUENCY).SetText(FrequencyText(Word(kFrequencyWord)));
  } else {
    Item(IDC_THRESHOLD).SetText(fw::LoadResString(IDS_NOT_ACTIVATED));
    Item(IDC_FREQUENCY).SetText(u"");
    Item(IDC_ANGLE).SetText(u"");
  }
  ui::Button(Item(IDC_FAULT_MAXIMUM_MAP)).SetCheck(t != 0 && !phaseMap ? 1 : 0);
  ui::Button(Item(IDC_FAULT_PHASE_MAP)).SetCheck(t != 0 && phaseMap ? 1 : 0);
}

void CZelCalCnf::OnThresholdSpin(bool up) {
  if (const auto next = StepThreshold(Word(kThresholdWord), up)) {
    Word(kThresholdWord) = *next;
    Refresh();
  }
}

void CZelCalCnf::OnFrequencySpin(uint32_t stepHz, bool up) {
  if (const auto next = StepFrequency(Word(kFrequencyWord), stepHz, up)) {
    Word(kFrequencyWord) = *next;
    Item(IDC_FREQUENCY).SetText(FrequencyText(*next));
  }
}

void CZelCalCnf::OnAngleSpin(int32_t step, bool up) {
  if (const auto next = StepAngle(Word(kWindowStartWord), step, up)) {
    Word(kWindowStartWord) = *next;
    Item(IDC_ANGLE).SetText(AngleText(*next));
  }
}

void CZelCalCnf::OnCalculator() {
  int32_t hz = -1;
  CClcFrq calculator(plat::App::MainWindow(), owner_.session->machineName + u" " + fw::LoadResString(IDS_CALCULATOR_TITLE),
                     &hz);
  if (calculator.DoModal() != ui::IDOK || hz < 0) return;
  Word(kFrequencyWord) = CalculatedFrequencyWord(uint32_t(hz));
  Item(IDC_FREQUENCY).SetText(FrequencyText(Word(kFrequencyWord)));
}

// ---- Channels selection ----

CZelCalChn::CZelCalChn(CZelCalKnkDialog& owner) : CKnkPage(IDD_PAGE_CHANNELS, owner) {}

bool CZelCalChn::OnInitDialog() {
  Dialog::OnInitDialog();
  for (std::size_t i = 0; i < kMaxCylinders; ++i) {
    OnClicked(IDC_FIRST_SENSOR1 + int32_t(i), [this, i] { OnSensor(i, false); });
    OnClicked(IDC_FIRST_SENSOR2 + int32_t(i), [this, i] { OnSensor(i, true); });
  }
  Refresh();
  return true;
}

void CZelCalChn::Refresh() {
  const bool detection = Word(kThresholdWord) != 0;
  const std::size_t present = KnownCylinderCount(owner_.cylinderCount);
  for (std::size_t i = 0; i < kMaxCylinders; ++i) {
    const int32_t sensor1 = IDC_FIRST_SENSOR1 + int32_t(i);
    const int32_t sensor2 = IDC_FIRST_SENSOR2 + int32_t(i);
    EnableItem(sensor1, i < present && detection);
    EnableItem(sensor2, i < present && detection);
    if (i >= present) continue;
    const bool onSensor2 = ((Word(kSensor2Word) >> i) & 1) != 0;
    ui::Button(Item(sensor1)).SetCheck(detection && !onSensor2 ? 1 : 0);
    ui::Button(Item(sensor2)).SetCheck(detection && onSensor2 ? 1 : 0);
  }
}

void CZelCalChn::OnSensor(std::size_t cylinder, bool sensor2) {
  const int32_t clicked = (sensor2 ? IDC_FIRST_SENSOR2 : IDC_FIRST_SENSOR1) + int32_t(cylinder);
  const int32_t other = (sensor2 ? IDC_FIRST_SENSOR1 : IDC_FIRST_SENSOR2) + int32_t(cylinder);
  if (!sensor2 && ui::Button(Item(clicked)).GetCheck() == 0) return;
  ui::Button(Item(other)).SetCheck(0);
  const uint16_t bit = uint16_t(1u << cylinder);
  Word(kSensor2Word) = sensor2 ? uint16_t(Word(kSensor2Word) | bit) : uint16_t(Word(kSensor2Word) & ~bit);
}

}  // namespace tqzknk
