// The Cylinders correction page: the level coefficients set by hand, the live level measurement
// that collects every cylinder's knock level, the automatic balancing of the coefficients and
// their sending to the machine while the dialog stays open.
#include <limits>

#include "fw/messages.h"
#include "knk_balance.h"
#include "knk_dialog.h"
#include "knk_ids.h"
#include "knk_pages.h"
#include "knk_session.h"
#include "knk_units.h"
#include "plat/text.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/notify.h"

namespace tqzknk {
namespace {

namespace ui = plat::ui;

constexpr uint16_t kCoefficientSteps[] = {256, 16, 1};
// A measurement of at least 30 seconds gives this many values per cylinder.
constexpr uint32_t kMinSamples = 500;
// Beyond this the measurements cannot be used; below it the person may force the result.
constexpr int64_t kUnusableExcess = 2048;
constexpr int32_t kMinMeasurementRpm = 1000;

int32_t CoefficientId(std::size_t i) { return IDC_FIRST_COEFFICIENT + 2 * int32_t(i); }
int32_t LevelId(std::size_t i) { return IDC_FIRST_LEVEL + 2 * int32_t(i); }
int32_t SpinId(std::size_t i, std::size_t k) { return IDC_FIRST_COEFFICIENT_SPIN + 3 * int32_t(i) + int32_t(k); }

}  // namespace

CZelCalCyl::CZelCalCyl(CZelCalKnkDialog& owner) : CKnkPage(IDD_PAGE_CYLINDERS, owner) {}

std::size_t CZelCalCyl::Present() const { return KnownCylinderCount(owner_.cylinderCount); }

bool CZelCalCyl::OnInitDialog() {
  Dialog::OnInitDialog();
  for (std::size_t i = 0; i < kMaxCylinders; ++i) {
    coefficients_[i].SubclassDlgItem(CoefficientId(i), *this);
    levels_[i].SubclassDlgItem(LevelId(i), *this);
    sentCoefficients_[i] = Word(kFirstCoefficientWord + i);
    for (std::size_t k = 0; k < std::size(kCoefficientSteps); ++k) {
      On(SpinId(i, k), ui::UDN_DELTAPOS, [this, i, step = kCoefficientSteps[k]](ui::Notify& n) {
        if (n.delta != 0) OnCoefficientSpin(i, step, n.delta < 0);
        return 0;
      });
    }
  }
  OnClicked(IDC_START_STOP, [this] { OnStartStop(); });
  OnClicked(IDC_AUTOMATIC_CORRECTION, [this] { OnAutomaticCorrection(); });
  OnClicked(IDC_SEND_CORRECTION, [this] { OnSendCorrection(); });
  Refresh(true);
  return true;
}

void CZelCalCyl::PostNcDestroy() {
  for (auto& c : coefficients_) c.UnsubclassWindow();
  for (auto& l : levels_) l.UnsubclassWindow();
}

void CZelCalCyl::Refresh(bool created) {
  const bool threshold = Threshold(Word(kThresholdWord)) != 0;
  if (created) Item(IDC_START_STOP).SetText(fw::LoadResString(IDS_START_MEASUREMENT));
  for (int32_t id : {IDC_START_STOP, IDC_AUTOMATIC_CORRECTION, IDC_SEND_CORRECTION})
    EnableItem(id, threshold && owner_.liveMachine);
  for (std::size_t i = 0; i < kMaxCylinders; ++i) {
    const bool present = i < Present();
    for (int32_t id : {CoefficientId(i), LevelId(i), SpinId(i, 0), SpinId(i, 1), SpinId(i, 2)})
      EnableItem(id, present && threshold);
    if (!present) continue;
    if (threshold) {
      ShowCoefficient(i);
    } else if (!created) {
      Item(CoefficientId(i)).SetText(u"");
      Item(LevelId(i)).SetText(u"");
    }
  }
}

void CZelCalCyl::ShowCoefficient(std::size_t i) {
  Item(CoefficientId(i)).SetText(CoefficientText(Word(kFirstCoefficientWord + i)));
}

void CZelCalCyl::OnCoefficientSpin(std::size_t i, uint16_t step, bool up) {
  if (const auto next = StepCoefficient(Word(kFirstCoefficientWord + i), step, up)) {
    Word(kFirstCoefficientWord + i) = *next;
    ShowCoefficient(i);
  }
}

void CZelCalCyl::EnableCorrections(bool enable) {
  EnableItem(IDC_SEND_CORRECTION, enable);
  EnableItem(IDC_AUTOMATIC_CORRECTION, enable);
  for (std::size_t i = 0; i < Present(); ++i)
    for (std::size_t k = 0; k < std::size(kCoefficientSteps); ++k) EnableItem(SpinId(i, k), enable);
}

void CZelCalCyl::OnStartStop() {
  if (measuring_) {
    StopMeasurement();
    return;
  }
  StartMeasurement();
}

void CZelCalCyl::StopMeasurement() {
  if (!measuring_) return;
  measuring_ = 0;
  Item(IDC_START_STOP).SetText(fw::LoadResString(IDS_START_MEASUREMENT));
  EnableCorrections(true);
  owner_.idle = 1;
}

void CZelCalCyl::StartMeasurement() {
  CKnkSession& session = *owner_.session;
  if (!owner_.detectionAtOpen) {
    session.ShowMessage(IDS_DETECTION_NOT_SENT, ui::Icon::Error);
    return;
  }
  int32_t link = -1;
  if (!owner_.liveMachine || !session.ReadMachineLink(link) || link == -1) {
    if (owner_.StillOpen()) session.ShowMessage(IDS_MACHINE_SILENT, ui::Icon::Error);
    return;
  }
  int32_t rpm = 0;  // a speed that cannot be read is no speed
  session.ReadEngineRpm(rpm);
  if (!owner_.StillOpen()) return;
  if (rpm < kMinMeasurementRpm) {
    session.ShowMessage(IDS_SPEED_TOO_LOW, ui::Icon::Error);
    return;
  }
  bool changed = false;
  for (std::size_t i = 0; i < Present(); ++i) changed = changed || Word(kFirstCoefficientWord + i) != sentCoefficients_[i];
  if (changed) {
    const int answer = session.ShowMessage(IDS_CORRECTIONS_NOT_SENT, ui::Icon::Question, ui::Buttons::YesNo);
    if (!owner_.StillOpen() || answer != ui::IDYES) return;
    // The measurement is made with the coefficients the machine has.
    for (std::size_t i = 0; i < Present(); ++i) {
      Word(kFirstCoefficientWord + i) = sentCoefficients_[i];
      ShowCoefficient(i);
    }
  }
  session.ShowBox(fw::LoadResString(IDS_MEASURE_LONGER) + u"\n" + fw::LoadResString(IDS_SPEED_TOO_LOW),
                  ui::Icon::Information);
  if (!owner_.StillOpen()) return;
  EnableCorrections(false);
  sampleCounts_.fill(0);
  levelSums_.fill(0);
  Item(IDC_START_STOP).SetText(fw::LoadResString(IDS_STOP_MEASUREMENT));
  session.RequestLevels();
  measuring_ = 1;
  owner_.idle = 0;
}

void CZelCalCyl::AddLevelSample(std::size_t i, int32_t value) {
  if (!measuring_ || i >= Present() || sampleCounts_[i] == std::numeric_limits<uint32_t>::max()) return;
  ++sampleCounts_[i];
  levelSums_[i] += value;
  const uint64_t mean = MeanLevel(levelSums_[i], sampleCounts_[i]);
  Item(LevelId(i)).SetText(plat::text::FormatW("%d", int32_t(uint32_t(mean))));
}

void CZelCalCyl::OnAutomaticCorrection() {
  CKnkSession& session = *owner_.session;
  if (owner_.cylinderCount < 2) {
    session.ShowMessage(IDS_ONE_CYLINDER, ui::Icon::Error);
    return;
  }
  const std::size_t present = Present();
  for (std::size_t i = 0; i < present; ++i) {
    if (sampleCounts_[i] < kMinSamples) {
      session.ShowMessage(IDS_MEASURE_LONGER, ui::Icon::Error);
      return;
    }
  }
  // One measurement serves one balancing.
  CylinderMeans means{};
  CylinderWords current{};
  for (std::size_t i = 0; i < present; ++i) {
    means[i] = MeanLevel(levelSums_[i], sampleCounts_[i]);
    current[i] = Word(kFirstCoefficientWord + i);
    sampleCounts_[i] = 0;
  }
  Balance balance = BalanceCylinders(current, Word(kSensor2Word), present, means);
  if (balance.excess >= kUnusableExcess) {
    session.ShowMessage(IDS_MEASURES_UNUSABLE, ui::Icon::Error);
    return;
  }
  if (balance.excess > 0) {
    const int answer = session.ShowMessage(IDS_MEASURES_DISPARATE, ui::Icon::Question, ui::Buttons::YesNo);
    if (!owner_.StillOpen() || answer != ui::IDYES) return;
    for (std::size_t i = 0; i < present; ++i) balance.coefficients[i] = ClampedCoefficient(balance.coefficients[i]);
  }
  for (std::size_t i = 0; i < present; ++i) {
    Word(kFirstCoefficientWord + i) = uint16_t(balance.coefficients[i]);
    ShowCoefficient(i);
  }
  session.ShowMessage(IDS_CORRECTIONS_MODIFIED, ui::Icon::Information);
}

void CZelCalCyl::OnSendCorrection() {
  CKnkSession& session = *owner_.session;
  // Only coefficients can be sent on their own: the machine must already filter and assign the
  // cylinders as the dialog does.
  if (Word(kFrequencyWord) != owner_.frequencyAtOpen || Word(kSensor2Word) != owner_.sensorMaskAtOpen) {
    session.ShowMessage(IDS_CONFIGURATION_NOT_SENT, ui::Icon::Error);
    return;
  }
  for (std::size_t i = 0; i < kMaxCylinders; ++i) sentCoefficients_[i] = Word(kFirstCoefficientWord + i);
  session.SendCorrection(owner_.knockTable);
  if (owner_.StillOpen()) session.ShowMessage(IDS_CORRECTIONS_SENT, ui::Icon::Information);
}

}  // namespace tqzknk
