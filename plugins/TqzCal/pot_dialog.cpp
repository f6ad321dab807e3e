#include "pot_dialog.h"

#include <cstdlib>

#include "cal_session.h"
#include "plat/text.h"

namespace tqzcal {
namespace {

// The input kind bits of an item (its sensor record's kind bit, with 0x80 for a flagged input).
constexpr int32_t kHostTextBit = 0x2000;
constexpr int32_t kFullScaleBit = 0x400;
constexpr int32_t kDutyFrequencyBits = 0x280;
constexpr int32_t kFrequencyBit = 0x200;
// The least span of any input, and that of a full-scale input.
constexpr int64_t kLeastSpan = 1000;
constexpr int64_t kLeastFullScaleSpan = 0x3333;
// A duty cycle's full scale.
constexpr uint32_t kDutyCycleOne = 32768;

template <class T>
const T* EntryAt(const std::vector<T>& list, int32_t i) {
  return i >= 0 && std::size_t(i) < list.size() ? &list[std::size_t(i)] : nullptr;
}

}  // namespace

CPotDialog::CPotDialog(int32_t templateId, const void* parent, CCalSession& session_, CalId calibration_,
                       std::u16string title_, int32_t itemIndex_, PotFields fields)
    : Dialog(templateId, parent),
      session(&session_),
      calibration(&CalibrationOf(calibration_)),
      title(std::move(title_)),
      itemIndex(itemIndex_),
      fields_(fields) {
  // The dialogs write fixed word positions: they work on the item's table only when it has the
  // map's 14 words and a known structure.
  const int32_t* status = EntryAt(session->itemStatus, itemIndex);
  const std::vector<uint16_t>* own = EntryAt(session->itemTables, itemIndex);
  const bool usable = status && *status != -1 && own && own->size() == DefaultPotTable().size();
  table = usable ? *own : DefaultPotTable();
  const int32_t* kindWord = EntryAt(session->itemInputKinds, itemIndex);
  const int32_t kind = kindWord ? *kindWord : 0;
  hostTextKind = (kind & kHostTextBit) ? 1 : 0;
  dutyCycleKind = (kind & kDutyFrequencyBits) == kDutyFrequencyBits ? 1 : 0;
  frequencyKind = (kind & kDutyFrequencyBits) == kFrequencyBit ? 1 : 0;
  fullScaleKind = (kind & kFullScaleBit) ? 1 : 0;
  specialKind = (hostTextKind | dutyCycleKind | frequencyKind | fullScaleKind) ? 1 : 0;
}

CPotDialog::~CPotDialog() = default;

bool CPotDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title);
  valueStatic.SubclassDlgItem(fields_.live, *this);
  minStatic.SubclassDlgItem(fields_.minimum, *this);
  maxStatic.SubclassDlgItem(fields_.maximum, *this);
  return true;
}

void CPotDialog::PostNcDestroy() {
  valueStatic.UnsubclassWindow();
  minStatic.UnsubclassWindow();
  maxStatic.UnsubclassWindow();
  Dialog::PostNcDestroy();
}

void CPotDialog::OnCancel() {
  CutShort();
  Dialog::OnCancel();
}

std::u16string CPotDialog::ValueText(int32_t value) {
  if (hostTextKind) {
    const std::string* conversion = EntryAt(session->itemConversionNames, itemIndex);
    std::u16string text;
    if (!conversion || !session->ReadValueText(*conversion, 0, 0, value, text)) text.clear();
    return text;
  }
  // Shown unsigned, as the machine's words are.
  const uint32_t v = uint32_t(value);
  if (dutyCycleKind) {
    const uint32_t fraction = uint32_t(uint64_t(v % kDutyCycleOne) * 1000000u / kDutyCycleOne);
    return plat::text::FormatW("%1u.%0.6u", unsigned(v / kDutyCycleOne), unsigned(fraction));
  }
  return plat::text::FormatW("%.4u", unsigned(v));
}

void CPotDialog::ShowValue(int32_t field, int32_t value) { Item(field).SetText(ValueText(value)); }

void CPotDialog::ShowLiveValue(int32_t value) {
  liveValue = value;
  ShowValue(fields_.live, value);
}

bool CPotDialog::SpanAccepted(int64_t& span) {
  const PotMessages& messages = calibration->okMessages;
  if (minTension == -1 || maxTension == -1) {
    session->ShowMessage(messages.notMeasured, plat::ui::Icon::Error, plat::ui::Buttons::Ok, fw::BoxHead::None);
    return false;
  }
  span = std::llabs(int64_t(maxTension) - int64_t(minTension));
  const bool tooSmall = (dutyCycleKind && span < session->maxInpRco / 5) ||
                        (frequencyKind && span < session->maxInpFrq / 5) ||
                        (fullScaleKind && span < kLeastFullScaleSpan) || span < kLeastSpan;
  if (!tooSmall) return true;
  if (specialKind && span != 0) {
    session->ShowMessage(messages.spanWarned, plat::ui::Icon::Error, plat::ui::Buttons::Ok, fw::BoxHead::None);
    return true;
  }
  session->ShowMessage(messages.spanRefused, plat::ui::Icon::Error, plat::ui::Buttons::Ok, fw::BoxHead::None);
  return false;
}

void CPotDialog::StoreEnds(int64_t margin) {
  const bool rising = minTension < maxTension;
  const int64_t low = rising ? minTension : maxTension;
  const int64_t high = rising ? maxTension : minTension;
  table[10] = uint16_t(low + margin);
  table[11] = uint16_t(high - margin);
  table[12] = rising ? 0 : 1000;
  table[13] = rising ? 1000 : 0;
  session->StorePotTable(*calibration, table);
  EndDialog(plat::ui::IDOK);
}

bool CPotDialog::MayForce() const { return session->ActionGoesOn(calibration->kind); }

bool CPotDialog::TickClock(uint32_t& now, uint32_t& elapsed) {
  if (step == 0 || !MayForce()) return false;
  int32_t clock = 0;
  if (!session->ReadMachineTime(clock)) clock = 0;
  if (step == 0 || !MayForce()) return false;
  now = uint32_t(clock);
  elapsed = now - stepStart;
  return true;
}

bool CPotDialog::Force(int32_t value) {
  if (session->ForceActuator(*calibration, value)) return true;
  CutShort();
  return false;
}

void CPotDialog::StopRun() {
  if (step == 0) return;
  step = 0;
  releaseOwed_ = calibration->forceDatum != nullptr;
}

void CPotDialog::ReleaseActuator() {
  if (!releaseOwed_) return;
  releaseOwed_ = false;
  session->ForceActuator(*calibration, kActuatorRelease);
}

}  // namespace tqzcal
