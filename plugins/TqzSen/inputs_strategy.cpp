// The error strategy section of the inputs dialog: what replaces the selected input's measurement
// on error (standard, a fixed value or a variable) and what triggers the error (the input itself
// or an activation variable, against two limits), each value with its slider, spin and display.
#include <algorithm>

#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "inputs_dialog.h"
#include "inputs_layout.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "sen_messages.h"
#include "sen_session.h"

namespace tqzsen {
namespace {

using plat::ui::Combo;
using plat::ui::Notify;
using plat::ui::TrackBar;

constexpr int32_t IDS_STRATEGY_TITLE = 19000;
constexpr int32_t IDS_STANDARD_STRATEGY = 19001;
constexpr int32_t IDS_FIXED_VALUE = 19002;
constexpr int32_t IDS_STANDARD_TRIGGER = 19003;
constexpr int32_t IDS_BLACKOUT = 19004;
constexpr int32_t IDS_BLACKOUT_OF_INPUT = 19005;
constexpr int32_t IDS_SHORT_CIRCUIT = 19006;
constexpr int32_t IDS_SHORT_CIRCUIT_OF_INPUT = 19007;
constexpr int32_t IDS_LAMBDA_BLACKOUT = 19008;
constexpr int32_t IDS_LAMBDA_MOVEMENT = 19009;
constexpr int32_t IDS_LAMBDA_SHORT = 19010;
constexpr int32_t IDS_LAMBDA_GAP_TIME = 19011;
constexpr int32_t IDS_BLACKOUT_OF_TRIGGER = 19012;
constexpr int32_t IDS_SHORT_CIRCUIT_OF_TRIGGER = 19013;
constexpr int32_t IDS_BLACKOUT_CUSTOM = 19014;
constexpr int32_t IDS_SHORT_CIRCUIT_CUSTOM = 19015;

constexpr int32_t kLambdaStrategy = 2;
constexpr int32_t kWordMax = 0xFFFF;

// The first entries of the two lists, before the candidates.
constexpr int32_t kStandardEntry = 0;
constexpr int32_t kFixedEntry = 1;
constexpr int32_t kFirstReplacementVariable = 2;
constexpr int32_t kFirstTriggerVariable = 1;

// A slider and a spin hold 16-bit record words: their limits stay within them, and a range
// that is upside down counts as the whole word.
void SetClampedRange(int32_t* range, int32_t min, int32_t max) {
  min = std::max(min, 0);
  max = std::min(max, kWordMax);
  if (min > max) {
    min = 0;
    max = kWordMax;
  }
  range[0] = min;
  range[1] = max;
}

uint16_t ClampInto(int32_t value, const int32_t* range) { return uint16_t(std::clamp(value, range[0], range[1])); }

// A variable's entry in the replacement and activation lists: its label, "NO DATA" when it
// cannot be read.
std::u16string CandidateEntry(CSenSession& session, const std::string& name) {
  std::string label;
  return session.ReadLabelText(name, label) ? plat::text::Widen1252(label) : fw::LoadResString(IDS_NO_DATA);
}

}  // namespace

CZelCalSenDialog::StrategyValue CZelCalSenDialog::StrategyValueOf(int32_t controlId) {
  switch (controlId) {
    case IDC_FIXED_SLIDER:
    case IDC_FIXED_SPIN:
    case IDC_FIXED_VALUE:
      return {IDC_FIXED_SLIDER, IDC_FIXED_SPIN, IDC_FIXED_VALUE, kConfigFixedValue, fixedRange, &fixedActive};
    case IDC_BLACKOUT_SLIDER:
    case IDC_BLACKOUT_SPIN:
    case IDC_BLACKOUT_VALUE:
      return {IDC_BLACKOUT_SLIDER, IDC_BLACKOUT_SPIN, IDC_BLACKOUT_VALUE, kConfigBlackOutLimit, blackOutRange,
              &limitsActive};
    default:
      return {IDC_SHORT_SLIDER, IDC_SHORT_SPIN, IDC_SHORT_VALUE, kConfigShortCircuitLimit, shortCircuitRange,
              &limitsActive};
  }
}

void CZelCalSenDialog::RegisterStrategyHandlers() {
  On(IDC_REPLACEMENT_LIST, plat::ui::CBN_SELENDOK, [this](Notify&) {
    OnReplacementChosen();
    return 0;
  });
  On(IDC_REPLACEMENT_LIST, plat::ui::CBN_CLOSEUP, [this](Notify&) {
    Combo(Item(IDC_REPLACEMENT_LIST)).SetCurSel(replacementChoice);
    return 0;
  });
  On(IDC_TRIGGER_LIST, plat::ui::CBN_SELENDOK, [this](Notify&) {
    OnTriggerChosen();
    return 0;
  });
  On(IDC_TRIGGER_LIST, plat::ui::CBN_CLOSEUP, [this](Notify&) {
    Combo(Item(IDC_TRIGGER_LIST)).SetCurSel(triggerChoice);
    return 0;
  });
  for (int32_t slider : {int32_t(IDC_FIXED_SLIDER), int32_t(IDC_BLACKOUT_SLIDER), int32_t(IDC_SHORT_SLIDER)}) {
    On(slider, plat::ui::NM_CUSTOMDRAW, [this, slider](Notify&) {
      OnStrategySliderDrawn(slider);
      return plat::ui::CDRF_DODEFAULT;
    });
  }
  for (int32_t spin : {int32_t(IDC_FIXED_SPIN), int32_t(IDC_BLACKOUT_SPIN), int32_t(IDC_SHORT_SPIN)}) {
    On(spin, plat::ui::UDN_DELTAPOS, [this, spin](Notify& n) {
      OnStrategySpin(spin, n.delta);
      return 0;
    });
  }
}

uint32_t CZelCalSenDialog::StrategyKind(int32_t i) const {
  if (ChannelOf(i) < 0) return CHAN_NOT_CONNECTED;
  const uint32_t kind = KindOf(i);
  if ((kind & CHAN_CALCULATION) && !calculationCandidates.Contains(IdAt(i, kConfigScaleLow))) return CHAN_NOT_CONNECTED;
  return kind;
}

void CZelCalSenDialog::ShowErrorStrategy(int32_t i) {
  if (i < 0 || i >= inputCount) return;
  selectedInput = i;
  // Until this input's values are in them, the sliders still show the previous input's: a
  // repaint meanwhile (under the box of a failed read) must not write those into this record.
  fixedActive = 0;
  limitsActive = 0;
  if (replacementChoice == -1) {
    // From the first input shown on, the title is long: it takes the room of the frame line.
    plat::ui::Wnd& line = Item(IDC_STRATEGY_LINE);
    plat::ui::Wnd& title = Item(IDC_STRATEGY_TITLE);
    line.Show(false);
    plat::ui::Rect r = title.WindowRect();
    r.right = line.WindowRect().right;
    title.Move(r);
  }
  Item(IDC_STRATEGY_TITLE).SetText(fw::FormatResString(IDS_STRATEGY_TITLE, LabelOfName(Input(i).measurementName)));

  const uint32_t kind = StrategyKind(i);
  const int32_t strategy = Input(i).inputFlags & 3;
  const bool full = session->accessFull != 0;
  uint16_t& options = Word(i, kConfigOptions);

  replacementChoice = kStandardEntry;
  int32_t mode = 0;  // 0: standard only; 1: standard or fixed; 2: every entry
  bool enabled = false;
  if (!(kind & CHAN_NOT_CONNECTED) && strategy != 0) {
    enabled = !((kind & CHAN_CALCULATION) && VariableLocked(IdAt(i, kConfigScaleLow)));
    if ((options & OPT_REPLACEMENT) && Word(i, kConfigReplacementLow) != 0) {
      mode = 2;
      if (!full) enabled = false;
      const int32_t at = replacementCandidates.PositionOf(IdAt(i, kConfigReplacementLow));
      if (at >= 0) replacementChoice = kFirstReplacementVariable + at;
    } else {
      if (options & OPT_REPLACEMENT) replacementChoice = kFixedEntry;
      mode = full ? 2 : 1;
    }
  }
  if (replacementChoice == kStandardEntry) {
    options = uint16_t(options & ~OPT_REPLACEMENT);
    ClearId(i, kConfigReplacementLow);
  }

  Combo list(Item(IDC_REPLACEMENT_LIST));
  list.Reset();
  list.Add(fw::LoadResString(IDS_STANDARD_STRATEGY));
  if (mode >= 1) list.Add(fw::LoadResString(IDS_FIXED_VALUE));
  if (mode == 2) {
    for (const std::string& name : replacementCandidates.names) list.Add(CandidateEntry(*session, name));
  }
  list.SetCurSel(replacementChoice);
  list.Window().Enable(enabled);

  const StrategyValue fixed = StrategyValueOf(IDC_FIXED_SLIDER);
  fixedActive = 0;
  if (replacementChoice == kFixedEntry) {
    int32_t min = 0, max = 0;
    // A failed read keeps the range the slider had.
    if (session->ReadDataRange(Input(i).measurementName, min, max)) SetClampedRange(fixedRange, min, max);
    Word(i, kConfigFixedValue) = ClampInto(Word(i, kConfigFixedValue), fixedRange);
    ShowStrategyValue(fixed, enabled);
    fixedActive = 1;
  } else {
    HideStrategyValue(fixed);
  }
  ShowErrorTrigger();
}

void CZelCalSenDialog::ShowErrorTrigger() {
  const int32_t i = selectedInput;
  if (i < 0 || i >= inputCount) return;
  Combo list(Item(IDC_TRIGGER_LIST));
  if (triggerChoice == -1) {
    list.Add(fw::LoadResString(IDS_STANDARD_TRIGGER));
    for (const std::string& name : triggerCandidates.names) list.Add(CandidateEntry(*session, name));
  }
  triggerChoice = kStandardEntry;
  limitsActive = 0;
  limitSourceName.clear();

  uint16_t& options = Word(i, kConfigOptions);
  const StrategyValue blackOut = StrategyValueOf(IDC_BLACKOUT_SLIDER);
  const StrategyValue shortCircuit = StrategyValueOf(IDC_SHORT_SLIDER);
  if (!(options & OPT_REPLACEMENT)) {
    // Nothing replaces the measurement: nothing to trigger.
    options = uint16_t(options & ~OPT_ACTIVATION);
    ClearId(i, kConfigActivationLow);
    Word(i, kConfigBlackOutLimit) = 0;
    Word(i, kConfigShortCircuitLimit) = 0xFFFF;
    list.SetCurSel(kStandardEntry);
    list.Window().Enable(false);
    for (const StrategyValue& v : {blackOut, shortCircuit}) HideStrategyValue(v);
    Item(IDC_BLACKOUT_TITLE).SetText(fw::LoadResString(IDS_BLACKOUT));
    Item(IDC_BLACKOUT_TEXT).SetText(fw::LoadResString(IDS_BLACKOUT_CUSTOM));
    Item(IDC_SHORT_TITLE).SetText(fw::LoadResString(IDS_SHORT_CIRCUIT));
    Item(IDC_SHORT_TEXT).SetText(fw::LoadResString(IDS_SHORT_CIRCUIT_CUSTOM));
    return;
  }

  const uint32_t kind = StrategyKind(i);
  const int32_t strategy = Input(i).inputFlags & 3;
  const bool full = session->accessFull != 0;
  bool listEnabled = Item(IDC_REPLACEMENT_LIST).IsEnabled();
  bool limitsEnabled = listEnabled;
  if (options & OPT_ACTIVATION) {
    const int32_t at = triggerCandidates.PositionOf(IdAt(i, kConfigActivationLow));
    if (at >= 0) triggerChoice = kFirstTriggerVariable + at;
  }

  // The limits are the input's own, or those of the variable `sourceId`.
  bool ownLimits = true;
  int32_t sourceId = 0;
  if (triggerChoice != kStandardEntry) {
    ownLimits = false;
    sourceId = IdAt(i, kConfigActivationLow);
    if (!full) listEnabled = limitsEnabled = false;
  } else {
    options = uint16_t(options & ~OPT_ACTIVATION);
    ClearId(i, kConfigActivationLow);
    if (Word(i, kConfigChannelCode) == kCalculationCode && strategy != kLambdaStrategy) {
      ownLimits = false;
      sourceId = IdAt(i, kConfigScaleLow);
    }
    if (!full) listEnabled = false;
    if (kind & 0x15C0) limitsEnabled = false;
  }

  std::u16string sourceLabel;
  if (!ownLimits) {
    std::string name;
    if (sourceId != -1 && !IsAbsentId(sourceId) && session->GetDataNameById(sourceId, name)) {
      limitSourceName = name;
      int32_t min = 0, max = 0;
      if (session->ReadDataRange(name, min, max)) {
        SetClampedRange(blackOutRange, min, max);
        SetClampedRange(shortCircuitRange, min, max);
      }
      sourceLabel = LabelOfName(name);
    }
  } else {
    sourceLabel = ChannelLabel(ChannelOf(i));
    int32_t bo[2] = {0, 5000}, sc[2] = {0, 5000};
    if (kind & 0x4C0) {
      bo[1] = sc[1] = kWordMax;
    } else if (strategy == kLambdaStrategy) {
      bo[1] = 1000;
      sc[1] = kWordMax;
    } else if ((kind & KIND_PWM) && (options & 0x40)) {
      bo[0] = sc[0] = session->minInpFrq;
      bo[1] = sc[1] = session->maxInpFrq;
    } else if ((kind & KIND_PWM) && (options & 0x80)) {
      bo[0] = sc[0] = session->minInpRco;
      bo[1] = sc[1] = session->maxInpRco;
    } else if (kind & KIND_PWM) {
      bo[1] = sc[1] = kWordMax;
      limitsEnabled = false;
    }
    SetClampedRange(blackOutRange, bo[0], bo[1]);
    SetClampedRange(shortCircuitRange, sc[0], sc[1]);
  }

  list.SetCurSel(triggerChoice);
  for (const StrategyValue& v : {blackOut, shortCircuit}) {
    Word(i, v.word) = ClampInto(Word(i, v.word), v.range);
    ShowStrategyValue(v, limitsEnabled);
  }

  if ((strategy & 2) && ownLimits) {
    Item(IDC_BLACKOUT_TITLE).SetText(fw::LoadResString(IDS_LAMBDA_BLACKOUT));
    Item(IDC_BLACKOUT_TEXT).SetText(fw::LoadResString(IDS_LAMBDA_MOVEMENT));
    Item(IDC_SHORT_TITLE).SetText(fw::LoadResString(IDS_LAMBDA_SHORT));
    Item(IDC_SHORT_TEXT).SetText(fw::LoadResString(IDS_LAMBDA_GAP_TIME));
  } else {
    const bool trigger = triggerChoice != kStandardEntry;
    Item(IDC_BLACKOUT_TITLE).SetText(fw::LoadResString(IDS_BLACKOUT));
    Item(IDC_SHORT_TITLE).SetText(fw::LoadResString(IDS_SHORT_CIRCUIT));
    Item(IDC_BLACKOUT_TEXT)
        .SetText(fw::FormatResString(trigger ? IDS_BLACKOUT_OF_TRIGGER : IDS_BLACKOUT_OF_INPUT, sourceLabel));
    Item(IDC_SHORT_TEXT)
        .SetText(fw::FormatResString(trigger ? IDS_SHORT_CIRCUIT_OF_TRIGGER : IDS_SHORT_CIRCUIT_OF_INPUT, sourceLabel));
  }
  limitsActive = 1;
  list.Window().Enable(listEnabled);
}

void CZelCalSenDialog::ShowStrategyValue(const StrategyValue& v, bool enabled) {
  const int32_t value = Word(selectedInput, v.word);
  TrackBar slider(Item(v.slider));
  slider.SetRange(v.range[0], v.range[1]);
  slider.SetPos(value);
  slider.Window().Enable(enabled);
  Item(v.spin).Enable(enabled);
  plat::ui::Wnd& display = Item(v.display);
  display.Enable(enabled);
  display.SetText(StrategyValueText(v.display, value));
}

void CZelCalSenDialog::HideStrategyValue(const StrategyValue& v) {
  SetClampedRange(v.range, 0, kWordMax);
  TrackBar slider(Item(v.slider));
  slider.SetRange(0, kWordMax);
  slider.SetPos(0);
  slider.Window().Enable(false);
  Item(v.spin).Enable(false);
  plat::ui::Wnd& display = Item(v.display);
  display.SetText(u"");
  display.Enable(false);
}

std::u16string CZelCalSenDialog::StrategyValueText(int32_t displayId, int32_t value) {
  const SenInput& input = Input(selectedInput);
  std::u16string text;
  if (displayId == IDC_FIXED_VALUE) {
    session->ReadValueText(input.measurementName, 0, 0, value, text);
    return text;
  }
  if (!Item(displayId).IsEnabled()) return text;
  if (!limitSourceName.empty()) {
    session->ReadValueText(limitSourceName, 0, 0, value, text);
    return text;
  }
  const uint32_t kind = StrategyKind(selectedInput);
  if (displayId == IDC_BLACKOUT_VALUE && (input.inputFlags & 3) == kLambdaStrategy) {
    // The richness movement reads as a signed offset from the middle of the word, without its
    // sign.
    std::string shown;
    session->ReadValueTextA(input.measurementName, 0, 0, value + 0x8000, shown, true);
    shown.erase(0, std::min(shown.find_first_not_of(" \t"), shown.size()));
    if (!shown.empty()) shown.erase(0, 1);
    return plat::text::Widen1252(shown);
  }
  if ((kind & KIND_PWM) && (Word(selectedInput, kConfigOptions) & 0x80)) {
    // A duty cycle: 0x8000 is the whole period.
    // The millionths of the low fifteen bits exceed 32 bits before the shift.
    const uint32_t raw = uint32_t(value) & 0xFFFF;
    const uint32_t millionths = uint32_t((uint64_t(raw & 0x7FFF) * 1000000u) >> 15);
    return plat::text::FormatW("%1u.%0.6u", (raw >> 15) & 1, millionths);
  }
  return plat::text::FormatW("%u", uint32_t(value));
}

void CZelCalSenDialog::OnReplacementChosen() {
  const int32_t s = Combo(Item(IDC_REPLACEMENT_LIST)).GetCurSel();
  const int32_t i = selectedInput;
  if (s < 0 || s == replacementChoice || i < 0 || i >= inputCount) return;
  if (s >= kFirstReplacementVariable && std::size_t(s - kFirstReplacementVariable) >= replacementCandidates.Size()) return;
  replacementChoice = s;
  uint16_t& options = Word(i, kConfigOptions);
  if (s == kStandardEntry) {
    options = uint16_t(options & ~OPT_REPLACEMENT);
    ClearId(i, kConfigReplacementLow);
  } else if (s == kFixedEntry) {
    options |= OPT_REPLACEMENT;
    int32_t fallback = 0;
    // The host's own replacement value; the word holds 16 bits, so a larger answer is cut to
    // the nearest word value rather than wrapped.
    if (!session->ReadDataAttr27(Input(i).measurementName, fallback)) fallback = 0;
    Word(i, kConfigReplacementLow) = 0;
    Word(i, kConfigFixedValue) = uint16_t(std::clamp(fallback, 0, kWordMax));
  } else {
    options |= OPT_REPLACEMENT;
    SetId(i, kConfigReplacementLow, replacementCandidates.ids[std::size_t(s - kFirstReplacementVariable)]);
  }
  const std::vector<uint16_t> before = inputStates;
  ValidateInputs();
  if (inputStates != before) RefreshCells();
  ShowErrorStrategy(i);
}

void CZelCalSenDialog::OnTriggerChosen() {
  const int32_t s = Combo(Item(IDC_TRIGGER_LIST)).GetCurSel();
  const int32_t i = selectedInput;
  if (s < 0 || s == triggerChoice || i < 0 || i >= inputCount) return;
  uint16_t& options = Word(i, kConfigOptions);
  if (s >= kFirstTriggerVariable) {
    const std::size_t k = std::size_t(s - kFirstTriggerVariable);
    if (k >= triggerCandidates.Size()) return;
    options |= OPT_ACTIVATION;
    SetId(i, kConfigActivationLow, triggerCandidates.ids[k]);
  } else {
    options = uint16_t(options & ~OPT_ACTIVATION);
  }
  ShowErrorTrigger();
}

void CZelCalSenDialog::OnStrategySliderDrawn(int32_t sliderId) {
  const StrategyValue v = StrategyValueOf(sliderId);
  if (!*v.active || selectedInput < 0 || selectedInput >= inputCount) return;
  const int32_t pos = TrackBar(Item(v.slider)).GetPos();
  Word(selectedInput, v.word) = uint16_t(pos);
  Item(v.display).SetText(StrategyValueText(v.display, pos));
}

void CZelCalSenDialog::OnStrategySpin(int32_t spinId, int32_t delta) {
  const StrategyValue v = StrategyValueOf(spinId);
  if (selectedInput < 0 || selectedInput >= inputCount) return;
  uint16_t& word = Word(selectedInput, v.word);
  if (delta < 0 && word < v.range[1]) ++word;
  else if (delta > 0 && word > v.range[0]) --word;
  Item(v.display).SetText(StrategyValueText(v.display, word));
  TrackBar(Item(v.slider)).SetPos(word);
}

}  // namespace tqzsen
