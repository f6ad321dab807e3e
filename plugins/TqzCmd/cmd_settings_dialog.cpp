#include "cmd_settings_dialog.h"

#include <algorithm>

#include "cmd_ids.h"
#include "cmd_session.h"
#include "cmd_types.h"
#include "fw/messages.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/help.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/notify.h"

namespace tqzcmd {
namespace {

// The last number shown without a parameter (the On-Off families), and the last PWM number:
// above it the parameter counts pulses per engine cycle.
constexpr uint16_t kLastOnOffNumber = 0x181F;
constexpr uint16_t kLastPwmNumber = 0x281F;
constexpr uint16_t kFixedStateNumber = 4096;
// Attribute 0: the output inversion is offered.
constexpr int32_t kOffersInversion = 0x0001;

struct TwinFamily {
  int32_t comboId;
  uint16_t first;
};
// The twin family shown in each list, for the negative half of a pair.
constexpr TwinFamily kTwinFamilies[] = {
    {IDC_ON_OFF_COMBO, 0x1800}, {IDC_PWM_COMBO, 0x2800}, {IDC_ANGULAR_COMBO, 0x3800}, {IDC_SYNCHRONOUS_COMBO, 0x4800}};
constexpr uint16_t kFamilySpan = 0x20;

}  // namespace

CZelCalAffDialog::CZelCalAffDialog(const void* parent, CCmdSession& session, std::u16string title, int32_t output,
                                   std::size_t outputCount)
    : Dialog(IDD_SETTINGS, parent),
      session_(session),
      title_(std::move(title)),
      output_(output),
      outputCount_(outputCount),
      bounds_(session.peakHoldBounds) {
  combos_[0] = {IDC_ON_OFF_COMBO, 0x181F, 0x1020, {}, -1};
  combos_[1] = {IDC_PWM_COMBO, 0x281F, 0x2020, {}, -1};
  combos_[2] = {IDC_ANGULAR_COMBO, 0x381F, 0x3020, {}, -1};
  combos_[3] = {IDC_SYNCHRONOUS_COMBO, 0x481F, 0x4020, {}, -1};

  const auto i = std::size_t(output);
  if (output >= 0 && i < session.capabilities.size()) capability_ = session.capabilities[i];
  if (output >= 0 && i < session.configs.size()) work_ = session.configs[i];
  // The gate lets only outputs of the known layout through; a shorter copy still gets every word.
  if (work_.size() < cfg::kWords) work_.resize(cfg::kWords, 0);
  allowed_ = AllowedNumbers(capability_);

  twinIndex_ = capability_.twinIndex;
  // A record may name its own output as its twin; that output has no partner to keep in step,
  // and taking its own copy for the partner's would lose the edit at OK.
  if (output >= 0 && twinIndex_ == uint32_t(output)) twinIndex_ = kNoTwin;
  if (twinIndex_ < outputCount_ && twinIndex_ < session.capabilities.size()) {
    twinCapability_ = session.capabilities[twinIndex_];
    twinAllowed_ = AllowedNumbers(twinCapability_);
    if (session.GetCommandState(twinIndex_) == fw::CHECK_OK && twinIndex_ < session.configs.size())
      twin_ = session.configs[twinIndex_];
  }
  twinCanLead_ = std::any_of(twinAllowed_.begin(), twinAllowed_.end(), [&](uint16_t n) { return KindOf(n) == 1; });

  const uint32_t R = capability_.modeMask;
  if (!IsAllowedNumber(capability_, Number())) {
    Number() = kNotUsedCommand;
    Mode() = 0;
    ClearAllScaleInputs(work_);
    std::fill(work_.begin() + cfg::kParameter, work_.begin() + cfg::kWords, uint16_t(0));
  }
  // What the output imposes replaces what was chosen.
  if (R & kModePushPullImposed) Mode() = uint16_t((Mode() & ~kModePushPullChosen) | kModePushPullImposed);
  if (R & kModePeakHoldImposed) Mode() = uint16_t((Mode() & ~kModePeakHoldChosen) | kModePeakHoldImposed);
  // What the number needs.
  const int32_t a0 = Attribute(ATTR_MODE_RULES, Number());
  if ((a0 & kModePushPullImposed) && !(Mode() & kModePushPullImposed)) {
    Mode() |= kModePushPullChosen;
    if (!(a0 & kModePeakHoldImposed)) Mode() &= uint16_t(~kModePeakHoldChosen);
  }
  if ((a0 & kModePeakHoldImposed) && !(Mode() & kModePeakHoldImposed)) {
    Mode() |= kModePeakHoldChosen;
    if (!(a0 & kModePushPullImposed)) Mode() &= uint16_t(~kModePushPullChosen);
  }
  if (Mode() & kModePeakHold) {
    const uint32_t first = work_[cfg::kPeakHoldFirst];
    work_[cfg::kPeakHoldFirst] = uint16_t(first > bounds_.firstHighest  ? bounds_.firstHighest
                                          : first < bounds_.firstLowest ? bounds_.firstLowest
                                                                        : first);
    const uint16_t flag = work_[cfg::kPeakHoldSecond] & kPeakSwitchesFlag;
    const uint32_t peak = work_[cfg::kPeakHoldSecond] & ~kPeakSwitchesFlag & 0xFFFF;
    work_[cfg::kPeakHoldSecond] = uint16_t(
        flag | (ClampCurrentToStep(peak, bounds_.lowest, bounds_.secondHighest, bounds_.step) & ~kPeakSwitchesFlag));
    work_[cfg::kPeakHoldThird] = uint16_t(
        ClampCurrentToStep(work_[cfg::kPeakHoldThird], bounds_.lowest, bounds_.thirdHighest, bounds_.step));
  } else {
    work_[cfg::kPeakHoldFirst] = work_[cfg::kPeakHoldSecond] = work_[cfg::kPeakHoldThird] = 0;
  }
  min_ = Attribute(ATTR_PARAMETER_LOW, Number());
  max_ = Attribute(ATTR_PARAMETER_HIGH, Number());
  parameter_ = std::min(max_, std::max(int32_t(work_[cfg::kParameter]), min_));
  std::copy(cfg::kSignature.begin(), cfg::kSignature.end(), work_.begin() + 1);
}

int32_t CZelCalAffDialog::Attribute(int32_t attribute, uint32_t number) const {
  return session_.CommandAttribute(attribute, number);
}
int32_t CZelCalAffDialog::KindOf(uint32_t number) const { return Attribute(ATTR_TWIN_KIND, number); }
uint16_t CZelCalAffDialog::PartnerOf(uint32_t number) const { return uint16_t(Attribute(ATTR_PARTNER, number)); }

bool CZelCalAffDialog::TwinOn(uint16_t bits) const {
  return TwinPresent() && (twinCapability_.modeMask & bits) != 0 && (twin_[cfg::kMode] & bits) != 0;
}

bool CZelCalAffDialog::Checked(int32_t id) { return plat::ui::Button(Item(id)).GetCheck() == 1; }
void CZelCalAffDialog::SetCheck(int32_t id, bool checked) { plat::ui::Button(Item(id)).SetCheck(checked ? 1 : 0); }
void CZelCalAffDialog::Enable(int32_t id, bool enabled) { Item(id).Enable(enabled); }
void CZelCalAffDialog::Show(int32_t id, bool shown) { Item(id).Show(shown); }

void CZelCalAffDialog::DoDataExchange(plat::ui::DX& dx) {
  Dialog::DoDataExchange(dx);
  dx.Int(IDC_PARAMETER, parameter_);
}

bool CZelCalAffDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  for (std::size_t c = 0; c < combos_.size(); ++c) {
    On(combos_[c].id, plat::ui::CBN_SELENDOK, [this, c](plat::ui::Notify&) {
      OnNumberChosen(c);
      return 0;
    });
    On(combos_[c].id, plat::ui::CBN_CLOSEUP, [this, c](plat::ui::Notify&) {
      plat::ui::Combo(Item(combos_[c].id)).SetCurSel(combos_[c].chosen);
      return 0;
    });
  }
  OnClicked(IDC_PUSH_PULL, [this] {
    Mode() = uint16_t(Checked(IDC_PUSH_PULL) ? Mode() | kModePushPullChosen : Mode() & ~kModePushPullChosen);
    UpdateModeChecks();
  });
  OnClicked(IDC_PEAK_HOLD, [this] {
    Mode() = uint16_t(Checked(IDC_PEAK_HOLD) ? Mode() | kModePeakHoldChosen : Mode() & ~kModePeakHoldChosen);
    UpdateModeChecks();
  });
  OnClicked(IDC_PEAK_HOLD_TUNING, [this] { OnPeakHoldTuning(); });
  PrepareNumbers();
  return true;
}

void CZelCalAffDialog::ShowTextBox(int32_t first, int32_t second) {
  plat::ui::MessageBox(GetWnd(), fw::LoadResString(first) + u"\n" + fw::LoadResString(second),
                       plat::ui::Icon::Warning, plat::ui::Buttons::Ok);
}

void CZelCalAffDialog::PrepareNumbers() {
  twinUsable_ = true;
  negativeHalf_ = false;
  const int32_t kind = KindOf(Number());
  if (twinIndex_ >= outputCount_) {
    if (kind == 2 || kind == 3) Number() = kNotUsedCommand;
  } else if (TwinPresent()) {
    const uint16_t twinNumber = twin_[cfg::kNumber];
    const int32_t twinKind = KindOf(twinNumber);
    // Only a twin that drives this output, or waits for it as its asynchronous half, decides the
    // number; next to an independent twin the output keeps its own.
    if (twinKind == 1 || twinKind == 3) {
      negativeHalf_ = twinKind == 1;
      const uint16_t p = PartnerOf(twinNumber);
      if (Number() != p) Number() = KindOf(p) == 3 ? p : kNotUsedCommand;
    }
  } else {
    twinUsable_ = false;
    if (kind == 1) {
      Number() = kNotUsedCommand;
      ShowTextBox(IDS_POSITIVE_TWIN_LOCKED, IDS_CANCEL_AND_CORRECT_TWIN);
    } else if (kind == 2 || kind == 3) {
      Number() = kNotUsedCommand;
      ShowTextBox(IDS_TUNE_POSITIVE_TWIN_FIRST, IDS_CANCEL_AND_CORRECT_TWIN);
    } else if (twinCanLead_) {
      ShowTextBox(IDS_TUNE_POSITIVE_TWIN_FIRST, IDS_CANCEL_AND_CORRECT_TWIN);
    }
  }
  if (negativeHalf_) FillNegativeHalfCombos();
  else FillNumberCombos();
  UpdateParameterArea();
  UpdateModeChecks();
}

void CZelCalAffDialog::FillNumberCombos() {
  std::size_t cursor = !allowed_.empty() && allowed_.front() == kNotUsedCommand ? 1 : 0;
  for (NumberCombo& c : combos_) {
    plat::ui::Combo combo(Item(c.id));
    combo.Window().Enable(true);
    combo.Reset();
    c.numbers.clear();
    c.chosen = 0;
    auto add = [&](uint16_t number) {
      combo.Add(fw::LoadResString(Attribute(ATTR_SHORT_TEXT, number)));
      c.numbers.push_back(number);
      // An entry is chosen when it stands for the work number.
      if (number == Number()) c.chosen = int32_t(c.numbers.size() - 1);
    };
    add(kNotUsedCommand);
    for (; cursor < allowed_.size() && allowed_[cursor] <= c.highest; ++cursor) {
      const uint16_t n = allowed_[cursor];
      if (n >= c.twinFrom && !twinUsable_) continue;
      const int32_t kind = KindOf(n);
      if (kind == 0) {
        add(n);
      } else if (kind == 1) {
        const uint16_t partner = PartnerOf(n);
        const bool asynchronous = KindOf(partner) == 3;
        if (!asynchronous) add(n);
        if (partner != kNotUsedCommand) {
          // The asynchronous pair is offered under its partner's text and edited in that form.
          if (n == Number() && asynchronous) Number() = partner;
          add(partner);
        }
      }
    }
    combo.SetCurSel(c.chosen);
  }
}

void CZelCalAffDialog::FillNegativeHalfCombos() {
  const uint16_t twinNumber = twin_[cfg::kNumber];
  for (NumberCombo& c : combos_) {
    plat::ui::Combo combo(Item(c.id));
    combo.Reset();
    c.numbers.clear();
    const auto family = std::find_if(std::begin(kTwinFamilies), std::end(kTwinFamilies),
                                     [&](const TwinFamily& f) { return f.comboId == c.id; });
    const bool holdsTwin = twinNumber >= family->first && twinNumber < family->first + kFamilySpan;
    if (holdsTwin) {
      const uint16_t textOf = Number() != kNotUsedCommand ? Number() : twinNumber;
      combo.Add(fw::LoadResString(Attribute(ATTR_TWIN_SHORT_TEXT, textOf)));
      c.numbers.push_back(Number());
    } else {
      combo.Add(fw::LoadResString(Attribute(ATTR_SHORT_TEXT, kNotUsedCommand)));
      c.numbers.push_back(kNotUsedCommand);
    }
    c.chosen = 0;
    combo.SetCurSel(0);
    combo.Window().Enable(false);
  }
}

void CZelCalAffDialog::UpdateParameterArea() {
  const uint16_t number = Number();
  min_ = Attribute(ATTR_PARAMETER_LOW, number);
  max_ = Attribute(ATTR_PARAMETER_HIGH, number);
  parameter_ = std::min(max_, std::max(int32_t(work_[cfg::kParameter]), min_));
  const int32_t a0 = Attribute(ATTR_MODE_RULES, number);
  int32_t note = Attribute(ATTR_USAGE_NOTE, number);
  bool parameterShown = false;
  bool inversionShown = false;
  if (negativeHalf_) {
    note = Attribute(ATTR_TWIN_USAGE_NOTE, twin_[cfg::kNumber]);
  } else if (number == kNotUsedCommand) {
  } else if (number > kLastOnOffNumber) {
    const int32_t label = number > kLastPwmNumber ? IDS_PULSES_PER_CYCLE : IDS_PWM_FREQUENCY;
    Item(IDC_PARAMETER_LABEL)
        .SetText(fw::LoadResString(label) +
                 plat::text::FormatW(" (%u - %u)", unsigned(uint32_t(min_)), unsigned(uint32_t(max_))));
    parameterShown = true;
    inversionShown = (a0 & kOffersInversion) != 0;
    Item(IDC_INVERSION).SetText(fw::LoadResString(IDS_OUTPUT_INVERTED));
  } else {
    inversionShown = (a0 & kOffersInversion) != 0;
    Item(IDC_INVERSION)
        .SetText(fw::LoadResString(number == kFixedStateNumber ? IDS_OUTPUT_TO_GROUND : IDS_OUTPUT_INVERTED));
  }
  validate_ = parameterShown;
  Show(IDC_PARAMETER, parameterShown);
  Show(IDC_PARAMETER_LABEL, parameterShown);
  Show(IDC_INVERSION, inversionShown);
  if (inversionShown) SetCheck(IDC_INVERSION, (Mode() & kModeInverted) != 0);
  Item(IDC_USAGE_NOTE).SetText(fw::LoadResString(note));
  UpdateData(false);
}

void CZelCalAffDialog::UpdateModeChecks() {
  const uint32_t R = capability_.modeMask;
  const uint32_t T = twinCapability_.modeMask;
  const int32_t a0 = Attribute(ATTR_MODE_RULES, Number());
  const bool notUsed = Number() == kNotUsedCommand;
  auto tuning = [&](bool enabled) {
    Enable(IDC_PEAK_HOLD_TUNING, enabled);
    Enable(IDC_PEAK_HOLD_TUNING_TEXT, enabled);
  };
  if (negativeHalf_) {
    SetCheck(IDC_PUSH_PULL, TwinOn(kModePushPull));
    Enable(IDC_PUSH_PULL, false);
    SetCheck(IDC_PEAK_HOLD, TwinOn(kModePeakHold));
    Enable(IDC_PEAK_HOLD, false);
    tuning(false);
    return;
  }
  if (!(R & kModePushPull)) {
    SetCheck(IDC_PUSH_PULL, TwinOn(kModePushPull));
    Enable(IDC_PUSH_PULL, false);
  } else if (notUsed && (!TwinPresent() || (T & kModePushPull))) {
    SetCheck(IDC_PUSH_PULL, (Mode() & kModePushPullImposed) != 0);
    Enable(IDC_PUSH_PULL, false);
  } else if (((uint32_t(a0) | R) & kModePushPullImposed) != 0) {
    SetCheck(IDC_PUSH_PULL, true);
    Enable(IDC_PUSH_PULL, false);
  } else {
    SetCheck(IDC_PUSH_PULL, (Mode() & kModePushPull) != 0);
    Enable(IDC_PUSH_PULL, true);
  }
  if (!(R & kModePeakHold)) {
    SetCheck(IDC_PEAK_HOLD, TwinOn(kModePeakHold));
    Enable(IDC_PEAK_HOLD, false);
    tuning(false);
  } else if (notUsed && (!TwinPresent() || (T & kModePeakHold))) {
    SetCheck(IDC_PEAK_HOLD, (Mode() & kModePeakHoldImposed) != 0);
    Enable(IDC_PEAK_HOLD, false);
    tuning(false);
  } else {
    if (((uint32_t(a0) | R) & kModePeakHoldImposed) != 0) {
      SetCheck(IDC_PEAK_HOLD, true);
      Enable(IDC_PEAK_HOLD, false);
    } else {
      SetCheck(IDC_PEAK_HOLD, (Mode() & kModePeakHold) != 0);
      Enable(IDC_PEAK_HOLD, true);
    }
    tuning(Checked(IDC_PEAK_HOLD));
  }
}

void CZelCalAffDialog::OnNumberChosen(std::size_t index) {
  NumberCombo& c = combos_[index];
  const int32_t selected = plat::ui::Combo(Item(c.id)).GetCurSel();
  if (selected == c.chosen || selected < 0 || std::size_t(selected) >= c.numbers.size()) return;
  c.chosen = selected;
  Number() = c.numbers[std::size_t(selected)];
  for (NumberCombo& other : combos_) {
    if (&other == &c) continue;
    other.chosen = 0;
    plat::ui::Combo(Item(other.id)).SetCurSel(0);
  }
  UpdateModeChecks();
  UpdateParameterArea();
}

bool CZelCalAffDialog::OnHelp(const plat::ui::HelpInfo& info) {
  const uint32_t R = capability_.modeMask;
  int32_t text = 0;
  switch (info.ctrlId) {
    case IDC_PWM_COMBO: case IDC_ON_OFF_COMBO: case IDC_PWM_LABEL: case IDC_ON_OFF_LABEL:
    case IDC_ANGULAR_COMBO: case IDC_ANGULAR_LABEL: case IDC_SYNCHRONOUS_COMBO: case IDC_SYNCHRONOUS_LABEL:
      text = IDS_HELP_NUMBER;
      break;
    case IDC_PARAMETER: case IDC_PARAMETER_LABEL:
      text = IDS_HELP_PARAMETER;
      break;
    case IDC_PEAK_HOLD: case IDC_PEAK_HOLD_TUNING: case IDC_PEAK_HOLD_TUNING_TEXT:
      if (R & kModePeakHold) text = IDS_HELP_PEAK_HOLD;
      break;
    case IDC_INVERSION:
      text = Number() == kFixedStateNumber ? IDS_HELP_FIXED_STATE : IDS_HELP_INVERSION;
      break;
    case IDC_PUSH_PULL:
      if (R & kModePushPull) text = IDS_HELP_PUSH_PULL;
      break;
    default:
      break;
  }
  if (text == 0) return false;
  plat::ui::HelpPopup(GetWnd(), fw::LoadResString(text), info.mousePos);
  return true;
}

}  // namespace tqzcmd
