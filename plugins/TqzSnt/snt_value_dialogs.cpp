#include "snt_value_dialogs.h"

#include "fw/limit_editor.h"
#include "fw/messages.h"
#include "plat/sys.h"
#include "plat/text.h"
#include "plat/ui/notify.h"
#include "snt_ids.h"
#include "snt_session.h"
#include "snt_value_rules.h"

namespace tqzsnt {
namespace {

namespace ui = plat::ui;

// Attaches the two value fields with the window colour behind them while enabled.
void AttachFields(std::array<fw::CColorStatic, 2>& fields, ui::Dialog& dialog, int32_t id1, int32_t id2) {
  fields[0].SubclassDlgItem(id1, dialog);
  fields[1].SubclassDlgItem(id2, dialog);
  for (fw::CColorStatic& field : fields) {
    field.enabledBack = plat::sys::SysColor(plat::sys::SysColorId::Window);
    if (field.GetWnd()) field.GetWnd()->Invalidate();
  }
}

// The four spin buttons of one value, from `firstSpin` on with `steps`.
template <typename Show>
void OnSpins(ui::Dialog& dialog, int32_t firstSpin, const SpinSteps& steps, int32_t& value, const int32_t& min,
             const int32_t& max, Show show) {
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t step = steps.steps[i];
    dialog.On(firstSpin + i, ui::UDN_DELTAPOS, [&value, &min, &max, step, show](ui::Notify& n) {
      fw::StepLimit(value, n.delta, step, min, max);
      show();
      return 0;
    });
  }
}

}  // namespace

// ---- The conversion map dialog ----

CCnfMap::CCnfMap(const void* parent, CSntSession& owner, SntMeasure& m, uint16_t bits, int32_t* r1, int32_t* r2,
                 uint16_t y1, uint16_t y2)
    : Dialog(IDD_MAP_VALUES, parent),
      session(&owner),
      measure(&m),
      sensorBits(bits),
      result1(r1),
      sensorY1(y1),
      result2(r2),
      sensorY2(y2) {}

bool CCnfMap::OnInitDialog() {
  Dialog::OnInitDialog();
  SetUpKind();
  ShowValue(IDC_MAP_VALUE1, value1);
  ShowValue(IDC_MAP_VALUE2, value2);
  AttachFields(fields_, *this, IDC_MAP_VALUE1, IDC_MAP_VALUE2);
  const SpinSteps steps = MapSpinSteps(measure->originalKindMask);
  OnSpins(*this, IDC_MAP_SPIN1, steps, value1, min1, max1, [this] { ShowValue(IDC_MAP_VALUE1, value1); });
  OnSpins(*this, IDC_MAP_SPIN2, steps, value2, min2, max2, [this] { ShowValue(IDC_MAP_VALUE2, value2); });
  return true;
}

void CCnfMap::SetUpKind() {
  std::string label;
  if (!measure->conversionMapName.empty() && session->ReadLabelText(measure->conversionMapName, label))
    Item(IDC_MAP_NAME).SetText(plat::text::Widen1252(label));
  const MapValueSetup setup =
      MapValueSetupFor(measure->kindMask, measure->originalKindMask, sensorBits, sensorY1, sensorY2);
  min1 = min2 = setup.min;
  max1 = max2 = setup.max;
  value1 = setup.value1;
  value2 = setup.value2;
  if (setup.kindTextId == kKindTextEmpty) {
    Item(IDC_MAP_KIND).SetText(u"");
  } else if (setup.kindTextId != 0) {
    Item(IDC_MAP_KIND).SetText(fw::LoadResString(setup.kindTextId));
  }
  if (setup.noteId != 0) Item(IDC_MAP_NOTE).SetText(fw::LoadResString(setup.noteId));
  if (setup.labelId != 0) {
    const std::u16string text = fw::LoadResString(setup.labelId);
    Item(IDC_MAP_LABEL1).SetText(SensorValueLabel(text, sensorY1));
    Item(IDC_MAP_LABEL2).SetText(SensorValueLabel(text, sensorY2));
  }
}

void CCnfMap::ShowValue(int32_t field, int32_t value) {
  if (const auto text = MapValueText(measure->kindMask, measure->originalKindMask, value)) Item(field).SetText(*text);
}

void CCnfMap::OnOK() {
  Dialog::OnOK();
  *result1 = value1;
  *result2 = value2;
}

void CCnfMap::PostNcDestroy() {
  for (fw::CColorStatic& field : fields_) field.UnsubclassWindow();
  Dialog::PostNcDestroy();
}

// ---- The ratio dialog ----

CCnfRat::CCnfRat(const void* parent, CSntSession& owner, uint16_t bits, uint16_t* low, uint16_t* high)
    : Dialog(IDD_RATIO_VALUES, parent), session(&owner), sensorBits(bits), resultLow(low), resultHigh(high) {}

bool CCnfRat::OnInitDialog() {
  Dialog::OnInitDialog();
  Item(IDC_RATIO_NOTE).SetText(fw::LoadResString(IDS_RATIO_NOTE));
  const int32_t top = sensorBits == 12 ? 0xFFF : sensorBits == 14 ? 0x3FFF : 0xFFFF;
  minLow = minHigh = 1;
  maxLow = maxHigh = top;
  valueLow = 1;
  valueHigh = top;
  ShowValues();
  AttachFields(fields_, *this, IDC_RATIO_LOW, IDC_RATIO_HIGH);
  OnSpins(*this, IDC_RATIO_LOW_SPIN, kDecimalSteps, valueLow, minLow, maxLow, [this] { ShowValues(); });
  OnSpins(*this, IDC_RATIO_HIGH_SPIN, kDecimalSteps, valueHigh, minHigh, maxHigh, [this] { ShowValues(); });
  return true;
}

void CCnfRat::ShowValues() {
  Item(IDC_RATIO_LOW).SetText(plat::text::FormatW("%d", int(valueLow)));
  Item(IDC_RATIO_HIGH).SetText(plat::text::FormatW("%d", int(valueHigh)));
}

void CCnfRat::OnOK() {
  Dialog::OnOK();
  *resultLow = uint16_t(valueLow);
  *resultHigh = uint16_t(valueHigh);
}

void CCnfRat::PostNcDestroy() {
  for (fw::CColorStatic& field : fields_) field.UnsubclassWindow();
  Dialog::PostNcDestroy();
}

}  // namespace tqzsnt
