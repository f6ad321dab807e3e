#include "snt_sensor_ec1.h"

#include <algorithm>
#include <array>
#include <bit>

#include "fw/map_table.h"
#include "fw/messages.h"
#include "fw/setting_session.h"
#include "fw/variable_id.h"
#include "plat/module.h"
#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"
#include "snt_ids.h"
#include "snt_session.h"
#include "snt_value_dialogs.h"

namespace tqzsnt {
namespace {

namespace ui = plat::ui;

constexpr uint32_t kFast2Kinds = kKindAtmosphericPressure | kKindStandardTemperature | kKindAnalogAuxiliary |
                                 kKindResistiveAuxiliary;
constexpr uint32_t kSlowKinds = kFast2Kinds | kKindRatio;
constexpr uint32_t kFast2KindsOffered[] = {kKindStandardTemperature};
constexpr uint32_t kSlowKindsOffered[] = {kKindStandardTemperature, kKindRatio};
constexpr uint16_t kNoSlowCode = 0xFFFF;

// The slow channel code of the kind the slow channel's measure reads.
uint16_t SlowChannelCode(const SntMeasure* m) {
  if (m == nullptr) return kNoSlowCode;
  switch (m->kindMask) {
    case kKindAtmosphericPressure: return 4;
    case kKindStandardTemperature: return 0;
    case kKindRatio: return 2;
    default: return kNoSlowCode;
  }
}

// Fast channel 2 has what fast channel 1 leaves of the 24 data bits.
uint16_t Fast2BitsLeft(uint16_t fast1Bits) { return fast1Bits == 16 ? 8 : fast1Bits == 14 ? 10 : 12; }

bool ListedOnSecondChannels(const SntMeasure* m) {
  return m->kindMask == kKindStandardTemperature || m->kindMask == kKindAtmosphericPressure ||
         IsAuxiliary(m->originalKindMask);
}

}  // namespace

CCnfSerEc1::CCnfSerEc1(const void* parent, CSntSession& owner, SntTrackTable& caller)
    : CSensorDialog(IDD_SENSOR_THREE_CHANNELS, parent, owner, caller) {}

bool CCnfSerEc1::OnInitDialog() {
  // The fast channel 1 kind drop-down stays empty here, so its handler never acts.
  BindThreeChannelControls();
  for (std::size_t i = 0; i < kWideBits.size(); ++i) {
    const uint16_t width = kWideBits[i];
    OnClicked(kFast1Bits[i], [this, width] { ChooseBits(track.fastChannel1Bits, width, {&fastChannel1, &fastChannel2}); });
    OnClicked(kSlowBits[i], [this, width] { ChooseBits(track.slowChannelBits, width, {&slowChannel}); });
  }
  return CSensorDialog::OnInitDialog();
}

int32_t CCnfSerEc1::TitleId() const { return IDS_EC1_TITLE; }

uint16_t CCnfSerEc1::ChannelType() const { return 0; }

bool CCnfSerEc1::ComputesTemperature(uint16_t bits) const { return bits == 8 || bits == 10 || bits == 12; }

bool CCnfSerEc1::Admits(SntChannel, uint32_t allowed, uint32_t kindMask) const {
  return std::popcount(kindMask) == 1 && (kindMask & allowed) != 0;
}

void CCnfSerEc1::BuildCandidateLists() {
  const bool six = NibbleCode(track) == kSixDataNibbles;
  BuildCandidates(fastChannel1, six ? kKindAirFlow : 0, {});
  BuildCandidates(fastChannel2, six ? kFast2Kinds : 0, {});
  BuildCandidates(slowChannel, kSlowKinds, {fastChannel2.measure});
  track.slowChannelCode = SlowChannelCode(slowChannel.measure);
}

void CCnfSerEc1::FillControls() {
  for (int32_t id : {IDC_FAST1_VARIABLE_COMBO, IDC_FAST1_KIND_COMBO, IDC_FAST1_TYPE_COMBO, IDC_FAST2_VARIABLE_COMBO,
                     IDC_FAST2_KIND_COMBO, IDC_FAST2_TYPE_COMBO, IDC_SLOW_VARIABLE_COMBO, IDC_SLOW_KIND_COMBO})
    ui::Combo(Item(id)).Reset();
  for (SensorChannel* ch : {&fastChannel1, &fastChannel2, &slowChannel})
    ch->rememberedVariable = ch->rememberedKind = ch->rememberedType = 0;
  FillFastChannel1();
  FillFastChannel2();
  FillSlowChannel();
  ShowMissingKinds(ui::Icon::Information);
}

void CCnfSerEc1::FillType(SensorChannel& ch, int32_t comboId, int32_t firstTypeId, int32_t notUsedId, bool used) {
  ui::Combo combo(Item(comboId));
  ch.typeItems.clear();
  uint16_t* type = Words(ch.which).type;
  Item(comboId).Enable(used);
  if (used) {
    ch.typeItems.push_back(ChannelType());
    combo.Add(fw::LoadResString(firstTypeId + ChannelType()));
    *type = ChannelType();
  } else {
    combo.Add(fw::LoadResString(notUsedId));
    *type = 0;
  }
  combo.SetCurSel(0);
}

void CCnfSerEc1::ShowChosenBits(const std::array<int32_t, 3>& ids, uint16_t& bits, bool shown) {
  if (shown && (bits == 0 || bits == 12)) bits = 12;
  if (!shown) bits = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    Item(ids[i]).Enable(shown);
    ui::Button(Item(ids[i])).SetCheck(shown && kWideBits[i] == bits ? 1 : 0);
  }
}

void CCnfSerEc1::FillFastChannel1() {
  SensorChannel& ch = fastChannel1;
  Item(IDC_FAST1_KIND_COMBO).Enable(false);
  Item(IDC_FAST1_KIND_LABEL).Enable(false);
  ch.kindItems.clear();
  ch.items = ch.candidates;
  ch.rememberedVariable = std::max(0, FillVariableCombo(ch, IDC_FAST1_VARIABLE_COMBO));
  ui::Combo(Item(IDC_FAST1_VARIABLE_COMBO)).SetCurSel(ch.rememberedVariable);
  Item(IDC_FAST1_VARIABLE_COMBO).Enable(true);
  EnableMapButton(IDC_FAST1_MAP, ch.measure);
  FillType(ch, IDC_FAST1_TYPE_COMBO, IDS_FIRST_FAST1_TYPE, IDS_FAST1_NOT_USED, ch.measure != nullptr);
  ShowChosenBits(kFast1Bits, track.fastChannel1Bits, ch.measure != nullptr);
}

void CCnfSerEc1::FillFastChannel2() {
  SensorChannel& ch = fastChannel2;
  ch.items.clear();
  ch.kindItems.clear();
  ch.typeItems.clear();
  const bool exists = NibbleCode(track) == kSixDataNibbles && fastChannel1.measure != nullptr;
  if (!exists) {
    if (ch.measure != nullptr) DropMeasure(ch);
    track.fastChannel2Type = 0;
    track.fastChannel2Bits = 0;
    track.fastChannel2Variable = kNoVariable;
    for (int32_t id : {IDC_FAST2_VARIABLE_COMBO, IDC_FAST2_KIND_COMBO, IDC_FAST2_KIND_LABEL, IDC_FAST2_TYPE_COMBO,
                       IDC_FAST2_MAP})
      Item(id).Enable(false);
    ShowBits(kFast2Bits, kNarrowBits, 0, false);
    return;
  }
  FillKindCombo(ch, IDC_FAST2_KIND_COMBO, IDC_FAST2_KIND_LABEL, kFast2KindsOffered);
  ch.items.assign(1, nullptr);
  for (std::size_t i = 1; i < ch.candidates.size(); ++i)
    if (ListedOnSecondChannels(ch.candidates[i])) ch.items.push_back(ch.candidates[i]);
  const int32_t at = FillVariableCombo(ch, IDC_FAST2_VARIABLE_COMBO);
  if (at < 0) DropMeasure(ch);
  ch.rememberedVariable = std::max(0, at);
  ui::Combo(Item(IDC_FAST2_VARIABLE_COMBO)).SetCurSel(ch.rememberedVariable);
  const bool ownKind = LacksSensorKind(ch.measure);
  Item(IDC_FAST2_VARIABLE_COMBO).Enable(!ownKind);
  if (ownKind) {
    Item(IDC_FAST2_MAP).Enable(false);
  } else {
    EnableMapButton(IDC_FAST2_MAP, ch.measure);
  }
  const bool usable = ch.measure != nullptr && !ownKind;
  FillType(ch, IDC_FAST2_TYPE_COMBO, IDS_FIRST_FAST2_TYPE, IDS_FAST2_NOT_USED, usable);
  track.fastChannel2Bits = usable ? Fast2BitsLeft(track.fastChannel1Bits) : 0;
  ShowBits(kFast2Bits, kNarrowBits, track.fastChannel2Bits, usable);
}

void CCnfSerEc1::FillSlowChannel() {
  SensorChannel& ch = slowChannel;
  ch.items.clear();
  ch.kindItems.clear();
  if (fastChannel1.measure == nullptr) {
    if (ch.measure != nullptr) DropMeasure(ch);
    track.slowChannelCode = kNoSlowCode;
    track.slowChannelBits = 0;
    track.slowChannelVariable = kNoVariable;
    for (int32_t id : {IDC_SLOW_VARIABLE_COMBO, IDC_SLOW_KIND_COMBO, IDC_SLOW_KIND_LABEL, IDC_SLOW_MAP})
      Item(id).Enable(false);
    ShowChosenBits(kSlowBits, track.slowChannelBits, false);
    return;
  }
  FillKindCombo(ch, IDC_SLOW_KIND_COMBO, IDC_SLOW_KIND_LABEL, kSlowKindsOffered);
  const SntMeasure* f2 = fastChannel2.measure;
  ch.items.assign(1, nullptr);
  for (std::size_t i = 1; i < ch.candidates.size(); ++i) {
    SntMeasure* m = ch.candidates[i];
    if (m != f2 && (ListedOnSecondChannels(m) || m->kindMask == kKindRatio)) ch.items.push_back(m);
  }
  const int32_t at = FillVariableCombo(ch, IDC_SLOW_VARIABLE_COMBO);
  if (at < 0) DropMeasure(ch);
  ch.rememberedVariable = std::max(0, at);
  ui::Combo(Item(IDC_SLOW_VARIABLE_COMBO)).SetCurSel(ch.rememberedVariable);
  track.slowChannelCode = SlowChannelCode(ch.measure);
  const bool ownKind = LacksSensorKind(ch.measure);
  Item(IDC_SLOW_VARIABLE_COMBO).Enable(!ownKind);
  if (ownKind) {
    Item(IDC_SLOW_MAP).Enable(false);
  } else {
    EnableMapButton(IDC_SLOW_MAP, ch.measure);
  }
  ShowChosenBits(kSlowBits, track.slowChannelBits, ch.measure != nullptr && !ownKind);
}

void CCnfSerEc1::ChooseBits(uint16_t& bits, uint16_t width, std::initializer_list<SensorChannel*> cleared) {
  if (bits == width) return;
  bits = width;
  for (SensorChannel* ch : cleared) ch->map.clear();
  FillControls();
}

SntBounds CCnfSerEc1::SetDefaultLimits(uint32_t kind, uint16_t bits) {
  const auto byBits = [bits](SntBounds b8, SntBounds b10, SntBounds b12, SntBounds b14, SntBounds other) {
    return bits == 8 ? b8 : bits == 10 ? b10 : bits == 12 ? b12 : bits == 14 ? b14 : other;
  };
  switch (kind) {
    case kKindStandardTemperature: return byBits({1, 248}, {1, 1016}, {1, 4088}, {1, 16376}, {1, 65528});
    case kKindAtmosphericPressure: return byBits({12, 237}, {48, 969}, {193, 3896}, {770, 15607}, {3080, 62449});
    case kKindAirFlow:
      return bits == 16 ? SntBounds{3080, 62449} : bits == 14 ? SntBounds{770, 15607} : SntBounds{193, 3896};
    case kKindRatio: return byBits({444, 65084}, {444, 65084}, {444, 3644}, {444, 15932}, {444, 65084});
    default: return {};
  }
}

SntBounds CCnfSerEc1::DefaultChannelLimits(const SensorChannel& channel) {
  return SetDefaultLimits(channel.measure->kindMask, *Words(channel.which).bits);
}

bool CCnfSerEc1::AskValues(SntMeasure& m, uint16_t bits, SntBounds bounds, int32_t& value1, int32_t& value2) {
  CCnfMap dialog(plat::App::MainWindow(), *session, m, bits, &value1, &value2, bounds.low, bounds.high);
  return dialog.DoModal() == ui::IDOK;
}

void CCnfSerEc1::CreateChannelMap(SensorChannel& channel) {
  SntMeasure* m = channel.measure;
  if (m == nullptr) return;
  const SensorChannelWords words = Words(channel.which);
  std::vector<uint16_t> existing;
  const bool read = session->ReadWordTable(m->conversionMapName, existing);
  const auto show = [this](int32_t id, ui::Icon icon) {
    session->ShowMessage(id, icon, ui::Buttons::Ok, fw::BoxHead::None);
  };
  if (!read || existing.size() < fw::kMapHeaderWords || !fw::IsValidMapTable(existing)) {
    show(IDS_MAP_ORIGINAL_WRONG, ui::Icon::Error);
    return;
  }
  const uint16_t bits = *words.bits;
  *words.low = *words.high = 0;
  const SntBounds bounds = SetDefaultLimits(m->kindMask, bits);
  *words.low = bounds.low;
  *words.high = bounds.high;
  channel.map.clear();
  const bool native = m->originalKindMask == m->kindMask;
  int32_t v1 = 0;
  int32_t v2 = 0;
  switch (m->kindMask) {
    case kKindStandardTemperature: {
      if (ComputesTemperature(bits)) {
        v1 = StandardTemperatureAt(bounds.low, bits);
        v2 = StandardTemperatureAt(bounds.high, bits);
      } else if (!AskValues(*m, bits, bounds, v1, v2)) {
        return;
      }
      const int32_t offset = native ? 0 : kTemperatureOffset;
      channel.map = LinearMap(existing, 0, 0xFFFF, uint16_t(v1 + offset), uint16_t(v2 + offset));
      return show(IDS_MAP_CREATED, ui::Icon::Information);
    }
    case kKindAtmosphericPressure:
      if (!AskValues(*m, bits, bounds, v1, v2)) return;
      channel.map = LinearMap(existing, 0, 0xFFFF, uint16_t(v1), uint16_t(v2));
      return show(IDS_MAP_CREATED, ui::Icon::Information);
    case kKindAirFlow: {
      if (!AskValues(*m, bits, bounds, v1, v2)) return;
      bool clipped = false;
      channel.map = AirFlowMap(existing, v1, v2, clipped);
      if (channel.map.empty()) return show(IDS_MAP_UNUSABLE, ui::Icon::Error);
      return clipped ? show(IDS_MAP_PART_UNUSABLE, ui::Icon::Warning) : show(IDS_MAP_LINEAR_FLOW, ui::Icon::Information);
    }
    case kKindRatio:
      if (native) {
        channel.map = LinearMap(existing, 0, 0xFFFF, 0, kSignedOffset);
      } else {
        if (!AskValues(*m, bits, bounds, v1, v2)) return;
        channel.map = LinearMap(existing, 0, 0xFFFF, uint16_t(v1 + kSignedOffset), uint16_t(v2 + kSignedOffset));
      }
      return show(IDS_MAP_CREATED, ui::Icon::Information);
    default:
      return;
  }
}

CCnfSerSht::CCnfSerSht(const void* parent, CSntSession& owner, SntTrackTable& caller)
    : CCnfSerEc1(parent, owner, caller) {}

int32_t CCnfSerSht::TitleId() const { return IDS_SHORT_TITLE; }

// "Error if null value".
uint16_t CCnfSerSht::ChannelType() const { return 1; }

bool CCnfSerSht::ComputesTemperature(uint16_t) const { return false; }

SntBounds CCnfSerSht::SetDefaultLimits(uint32_t kind, uint16_t bits) {
  const SntBounds full = bits == 8    ? SntBounds{1, 255}
                         : bits == 10 ? SntBounds{1, 1023}
                         : bits == 12 ? SntBounds{1, 4095}
                         : bits == 14 ? SntBounds{1, 16383}
                                      : SntBounds{1, 65535};
  switch (kind) {
    case kKindStandardTemperature:
    case kKindAtmosphericPressure: return full;
    case kKindAirFlow:
      return bits == 14 || bits == 16 ? full : SntBounds{1, 4095};
    case kKindRatio: {
      // The user tells what the sensor sends for 0 % and 100 %; without an answer the full range.
      SntBounds bounds = bits == 12 || bits == 14 ? full : SntBounds{1, 65535};
      CCnfRat dialog(plat::App::MainWindow(), *session, bits, &bounds.low, &bounds.high);
      dialog.DoModal();
      return bounds;
    }
    default: return {};
  }
}

}  // namespace tqzsnt
