#include "snt_sensor_nop.h"

#include <algorithm>
#include <array>
#include <bit>

#include "fw/messages.h"
#include "fw/setting_session.h"
#include "fw/variable_id.h"
#include "plat/module.h"
#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"
#include "snt_ids.h"
#include "snt_map_sensorless.h"
#include "snt_session.h"
#include "snt_value_dialogs.h"

namespace tqzsnt {
namespace {

namespace ui = plat::ui;

constexpr uint32_t kFourDataNibbles = 3;
constexpr uint16_t kStandardType = 0;
constexpr uint16_t kErrorIfNullType = 1;
constexpr uint16_t kDualTrackType = 2;
constexpr uint16_t kHighSpeedType = 3;
constexpr uint16_t kSecuredType = 4;

constexpr uint32_t kBank1Track1 = 0x8, kBank1Track2 = 0x10, kBank2Track1 = 0x20, kBank2Track2 = 0x40;
constexpr uint32_t kPedalPosition = 0x80, kPedalTrack1 = 0x100, kPedalTrack2 = 0x200;

constexpr std::array<int32_t, 3> kTwoFast1Bits = {IDC_TWO_FAST1_BITS, IDC_TWO_FAST1_BITS + 1, IDC_TWO_FAST1_BITS + 2};
constexpr std::array<int32_t, 3> kTwoFast2Bits = {IDC_TWO_FAST2_BITS, IDC_TWO_FAST2_BITS + 1, IDC_TWO_FAST2_BITS + 2};

bool IsOneOf(uint32_t kind, std::initializer_list<uint32_t> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool FirstTrack(uint32_t kind) { return IsOneOf(kind, {kBank1Track1, kBank2Track1, kPedalTrack1}); }

uint32_t PartnerTrack(uint32_t kind) {
  return kind == kBank1Track1 ? kBank1Track2 : kind == kBank2Track1 ? kBank2Track2 : kPedalTrack2;
}

// Whether a measure of that kind may run fast channel 1 as that type.
bool TypeOffered(uint16_t type, uint32_t kind) {
  switch (type) {
    case kStandardType: return !IsOneOf(kind, {kPedalPosition, kBank1Track1, kBank2Track1});
    case kErrorIfNullType: return kind == kKindAirFlow;
    case kDualTrackType: return FirstTrack(kind);
    case kHighSpeedType: return true;
    case kSecuredType: return !IsOneOf(kind, {kKindAirFlow, kPedalTrack1, kBank1Track1, kBank2Track1});
    default: return false;
  }
}

int32_t TypeText(uint16_t type, uint32_t kind) {
  if (type == kDualTrackType && kind == kPedalTrack1) return IDS_FIRST_FAST1_TYPE + 5;
  return IDS_FIRST_FAST1_TYPE + type;
}

}  // namespace

CCnfSerNop::CCnfSerNop(const void* parent, CSntSession& owner, SntTrackTable& caller)
    : CCnfSerNop(parent, owner, caller, false) {}

CCnfSerNop::CCnfSerNop(const void* parent, CSntSession& owner, SntTrackTable& caller, bool unlisted)
    : CSensorDialog(IDD_SENSOR_TWO_CHANNELS, parent, owner, caller), unlistedType(unlisted) {}

bool CCnfSerNop::OnInitDialog() {
  BindVariableCombo(IDC_TWO_FAST1_VARIABLE_COMBO, fastChannel1);
  BindKindCombo(IDC_TWO_FAST1_KIND_COMBO, fastChannel1);
  BindTypeCombo(IDC_TWO_FAST1_TYPE_COMBO, fastChannel1);
  BindVariableCombo(IDC_TWO_FAST2_VARIABLE_COMBO, fastChannel2);
  BindKindCombo(IDC_TWO_FAST2_KIND_COMBO, fastChannel2);
  BindTypeCombo(IDC_TWO_FAST2_TYPE_COMBO, fastChannel2);
  if (!unlistedType) {
    for (std::size_t i = 0; i < kTwoFast1Bits.size(); ++i)
      OnClicked(kTwoFast1Bits[i], [this, i] { ChooseFastChannel1Bits(kWideBits[i]); });
  }
  OnClicked(IDC_TWO_FAST1_MAP, [this] { CreateChannelMap(fastChannel1); });
  OnClicked(IDC_TWO_FAST2_MAP, [this] { CreateChannelMap(fastChannel2); });
  return CSensorDialog::OnInitDialog();
}

int32_t CCnfSerNop::TitleId() const { return IDS_NOP_TITLE; }

bool CCnfSerNop::SixDataNibbles() const { return NibbleCode(track) == kSixDataNibbles; }

void CCnfSerNop::BuildCandidateLists() {
  const bool six = SixDataNibbles();
  const bool unlisted = unlistedType;
  BuildCandidates(
      fastChannel1,
      [six, unlisted](const SntMeasure& m) {
        if (IsOneOf(m.kindMask, {kBank1Track2, kBank2Track2, kPedalTrack2})) return false;
        if (unlisted && m.kindMask == kKindAirFlow) return false;
        return six || !IsOneOf(m.kindMask, {kKindAirFlow, kPedalPosition, kKindStandardTemperature,
                                            kKindHighTemperature, kPedalTrack1, kBank1Track1, kBank2Track1});
      },
      {});
  if (NibbleCode(track) == kFourDataNibbles) {
    fastChannel1Types = {kHighSpeedType};
  } else if (six && unlistedType) {
    fastChannel1Types = {kStandardType, kDualTrackType, kSecuredType};
  } else if (six) {
    fastChannel1Types = {kStandardType, kErrorIfNullType, kDualTrackType, kSecuredType};
  } else {
    fastChannel1Types = {kStandardType};
  }
  BuildCandidates(
      fastChannel2,
      [six](const SntMeasure& m) {
        return six && !IsOneOf(m.kindMask, {kKindAirFlow, kBank1Track1, kBank2Track1, kPedalTrack1});
      },
      {});
}

void CCnfSerNop::FillControls() {
  FillFastChannel1();
  FillFastChannel2();
  ShowMissingKinds(ui::Icon::Information);
}

void CCnfSerNop::FillFastChannel1() {
  SensorChannel& ch = fastChannel1;
  std::vector<uint32_t> kinds = {kKindAbsolutePressure, kKindDifferentialPressure};
  if (SixDataNibbles()) kinds.insert(kinds.end(), {kKindStandardTemperature, kKindHighTemperature});
  kinds.insert(kinds.end(), {kKindLinearPosition, kKindAngularPosition, kKindRatio});
  FillKindCombo(ch, IDC_TWO_FAST1_KIND_COMBO, IDC_TWO_FAST1_KIND_LABEL, kinds);
  // Once a variable is chosen, fast channel 1 cannot be left without one.
  ch.items.clear();
  if (ch.measure == nullptr) ch.items.push_back(nullptr);
  ch.items.insert(ch.items.end(), ch.candidates.begin() + 1, ch.candidates.end());
  ch.rememberedVariable = std::max(0, FillVariableCombo(ch, IDC_TWO_FAST1_VARIABLE_COMBO));
  ui::Combo(Item(IDC_TWO_FAST1_VARIABLE_COMBO)).SetCurSel(ch.rememberedVariable);
  Item(IDC_TWO_FAST1_VARIABLE_COMBO).Enable(!LacksSensorKind(ch.measure));
  EnableMapButton(IDC_TWO_FAST1_MAP, ch.measure);
  FillFastChannel1Type();
  FillFastChannel1Bits();
}

void CCnfSerNop::FillFastChannel1Type() {
  SensorChannel& ch = fastChannel1;
  ui::Combo type(Item(IDC_TWO_FAST1_TYPE_COMBO));
  type.Reset();
  ch.typeItems.clear();
  ch.rememberedType = 0;
  const bool usable = ch.measure != nullptr && !LacksSensorKind(ch.measure);
  Item(IDC_TWO_FAST1_TYPE_COMBO).Enable(usable);
  if (!usable) {
    type.Add(fw::LoadResString(IDS_FAST1_NOT_USED));
    track.fastChannel1Type = 0;
    type.SetCurSel(0);
    return;
  }
  const uint32_t kind = ch.measure->kindMask;
  bool matched = false;
  for (uint16_t v : fastChannel1Types) {
    if (!TypeOffered(v, kind)) continue;
    if (v == track.fastChannel1Type) {
      ch.rememberedType = int32_t(ch.typeItems.size());
      matched = true;
    }
    ch.typeItems.push_back(v);
    type.Add(fw::LoadResString(TypeText(v, kind)));
  }
  if (!matched) track.fastChannel1Type = ch.typeItems.empty() ? 0 : ch.typeItems.front();
  type.SetCurSel(ch.rememberedType);
}

void CCnfSerNop::FillFastChannel1Bits() {
  const SntMeasure* m = fastChannel1.measure;
  const bool usable = m != nullptr && !LacksSensorKind(m);
  uint16_t& bits = track.fastChannel1Bits;
  if (!usable) {
    bits = 0;
    ShowBits(kTwoFast1Bits, kWideBits, 0, false);
    return;
  }
  // An air flow meter may share the frame's 24 bits otherwise than 12 and 12.
  const bool shared = !unlistedType && m->kindMask == kKindAirFlow;
  if (!shared || (bits != 14 && bits != 16)) bits = 12;
  for (std::size_t i = 0; i < kTwoFast1Bits.size(); ++i) {
    Item(kTwoFast1Bits[i]).Enable(shared || kWideBits[i] == 12);
    ui::Button(Item(kTwoFast1Bits[i])).SetCheck(kWideBits[i] == bits ? 1 : 0);
  }
}

void CCnfSerNop::ChooseFastChannel1Bits(uint16_t bits) {
  if (track.fastChannel1Bits == bits) return;
  track.fastChannel1Bits = bits;
  fastChannel1.map.clear();
  fastChannel2.map.clear();
  FillControls();
}

void CCnfSerNop::FillFastChannel2() {
  SensorChannel& ch = fastChannel2;
  for (int32_t id : {IDC_TWO_FAST2_VARIABLE_COMBO, IDC_TWO_FAST2_TYPE_COMBO, IDC_TWO_FAST2_KIND_COMBO})
    ui::Combo(Item(id)).Reset();
  ch.rememberedVariable = ch.rememberedKind = ch.rememberedType = 0;
  ch.items.clear();
  ch.kindItems.clear();
  ch.typeItems.clear();
  const SntMeasure* f1 = fastChannel1.measure;
  const bool exists =
      SixDataNibbles() && f1 != nullptr && !LacksSensorKind(f1) && track.fastChannel1Type != kSecuredType;
  if (!exists) {
    if (ch.measure != nullptr) DropMeasure(ch);
    *Words(SntChannel::Fast2).variable = kNoVariable;
    track.fastChannel2Type = 0;
    track.fastChannel2Bits = 0;
    for (int32_t id : {IDC_TWO_FAST2_VARIABLE_COMBO, IDC_TWO_FAST2_KIND_COMBO, IDC_TWO_FAST2_KIND_LABEL,
                       IDC_TWO_FAST2_TYPE_COMBO, IDC_TWO_FAST2_MAP})
      Item(id).Enable(false);
    ShowBits(kTwoFast2Bits, kNarrowBits, 0, false);
    return;
  }
  const uint32_t k1 = f1->kindMask;
  std::vector<uint32_t> kinds;
  // Each kind an auxiliary measurement may read on fast channel 2, with the fast channel 1 kinds
  // it may be paired with.
  struct Offer {
    uint32_t kind;
    uint32_t behind;
  };
  constexpr Offer kOffers[] = {
      {kKindLinearPosition, kKindLinearPosition},
      {kKindAngularPosition, kKindAngularPosition},
      {kKindRatio, kKindRatio},
      {kKindAbsolutePressure, kKindAbsolutePressure | kKindRatio},
      {kKindDifferentialPressure, kKindDifferentialPressure},
      {kKindStandardTemperature, kKindAirFlow | kKindAbsolutePressure | kKindDifferentialPressure |
                                     kKindStandardTemperature | kKindLinearPosition | kKindAngularPosition |
                                     kKindRatio},
      {kKindHighTemperature, kKindHighTemperature},
  };
  for (const Offer& o : kOffers)
    if ((k1 & o.behind) != 0 && std::has_single_bit(k1)) kinds.push_back(o.kind);
  FillKindCombo(ch, IDC_TWO_FAST2_KIND_COMBO, IDC_TWO_FAST2_KIND_LABEL, kinds);
  FillFastChannel2Variable();
  Item(IDC_TWO_FAST2_VARIABLE_COMBO).Enable(!LacksSensorKind(ch.measure));
  EnableMapButton(IDC_TWO_FAST2_MAP, ch.measure);
  FillFastChannel2Type();
  const bool usable = ch.measure != nullptr && !LacksSensorKind(ch.measure);
  uint16_t& bits = track.fastChannel2Bits;
  if (!usable) {
    bits = 0;
  } else if (!unlistedType && k1 == kKindAirFlow) {
    // The six nibbles' 24 bits are shared with fast channel 1.
    bits = track.fastChannel1Bits == 16 ? 8 : track.fastChannel1Bits == 14 ? 10 : 12;
  } else {
    bits = 12;
  }
  ShowBits(kTwoFast2Bits, kNarrowBits, bits, usable);
}

void CCnfSerNop::FillFastChannel2Variable() {
  SensorChannel& ch = fastChannel2;
  const SntMeasure* f1 = fastChannel1.measure;
  const uint32_t k1 = f1->kindMask;
  if (FirstTrack(k1)) {
    // The second track of a dual sensor is the only measure it can pair with.
    ImposePartnerTrack(IDC_TWO_FAST2_VARIABLE_COMBO, PartnerTrack(k1));
    return;
  }
  ch.items.assign(1, nullptr);
  for (std::size_t i = 1; i < ch.candidates.size(); ++i) {
    SntMeasure* m = ch.candidates[i];
    const bool auxiliary = IsAuxiliary(m->originalKindMask);
    bool listed = false;
    if (!unlistedType && k1 == kKindAirFlow) {
      listed = m->kindMask == kKindStandardTemperature || m->kindMask == kKindAtmosphericPressure || auxiliary;
    } else if (m->variableId == f1->variableId) {
      listed = false;
    } else if (k1 == kKindHighTemperature) {
      listed = m->kindMask == kKindHighTemperature || auxiliary;
    } else {
      listed = m->kindMask == k1 || m->kindMask == kKindStandardTemperature || auxiliary ||
               (k1 == kKindRatio && m->kindMask == kKindAbsolutePressure);
    }
    if (listed) ch.items.push_back(m);
  }
  const int32_t at = FillVariableCombo(ch, IDC_TWO_FAST2_VARIABLE_COMBO);
  if (at < 0) {
    DropMeasure(ch);
    ch.rememberedVariable = 0;
  } else {
    ch.rememberedVariable = at;
  }
  ui::Combo(Item(IDC_TWO_FAST2_VARIABLE_COMBO)).SetCurSel(ch.rememberedVariable);
}

void CCnfSerNop::FillFastChannel2Type() {
  SensorChannel& ch = fastChannel2;
  ui::Combo type(Item(IDC_TWO_FAST2_TYPE_COMBO));
  const SntMeasure* m = ch.measure;
  const bool usable = m != nullptr && !LacksSensorKind(m);
  Item(IDC_TWO_FAST2_TYPE_COMBO).Enable(usable);
  uint16_t value = kStandardType;
  if (!usable) {
    type.Add(fw::LoadResString(IDS_FAST2_NOT_USED));
  } else {
    const uint16_t t1 = track.fastChannel1Type;
    const bool errorIfNull = m->kindMask == kBank1Track2 || m->kindMask == kBank2Track2 ||
                             (m->kindMask == kPedalTrack2 && t1 == kDualTrackType) ||
                             (!unlistedType && fastChannel1.measure->kindMask == kKindAirFlow && t1 == kErrorIfNullType);
    value = errorIfNull ? kErrorIfNullType : kStandardType;
    ch.typeItems.push_back(value);
    type.Add(fw::LoadResString(IDS_FIRST_FAST2_TYPE + value));
  }
  track.fastChannel2Type = value;
  type.SetCurSel(0);
}

SntBounds CCnfSerNop::DefaultChannelLimits(const SensorChannel& channel) {
  const SensorChannelWords words = Words(channel.which);
  return SensorlessLimits({channel.measure->kindMask, channel.measure->originalKindMask, *words.type, *words.bits,
                           unlistedType});
}

void CCnfSerNop::CreateChannelMap(SensorChannel& channel) {
  SntMeasure* m = channel.measure;
  if (m == nullptr) return;
  const SensorChannelWords words = Words(channel.which);
  std::vector<uint16_t> existing;
  const bool read = session->ReadWordTable(m->conversionMapName, existing);
  const AskMapValues ask = [this, m, &words](SntBounds b, int32_t& value1, int32_t& value2) {
    CCnfMap dialog(plat::App::MainWindow(), *session, *m, *words.bits, &value1, &value2, b.low, b.high);
    return dialog.DoModal() == ui::IDOK;
  };
  const MapCreationBox box = CreateSensorlessMap(
      {m->kindMask, m->originalKindMask, *words.type, *words.bits, unlistedType}, read ? &existing : nullptr,
      channel.map, ask);
  // The bounds a created map is made for are those OK stores: any change of kind, type or bits
  // empties the map.
  if (!channel.map.empty()) {
    const SntBounds bounds = DefaultChannelLimits(channel);
    *words.low = bounds.low;
    *words.high = bounds.high;
  }
  if (box.id != 0) session->ShowMessage(box.id, box.icon, ui::Buttons::Ok, fw::BoxHead::None);
}

CCnfSerEs0::CCnfSerEs0(const void* parent, CSntSession& owner, SntTrackTable& caller)
    : CCnfSerNop(parent, owner, caller, true) {}

int32_t CCnfSerEs0::TitleId() const { return IDS_EC0_TITLE; }

void CCnfSerEs0::BuildCandidateLists() {
  CCnfSerNop::BuildCandidateLists();
  // The serial channel of an unknown sensor type is not used.
  track.slowChannelBits = 0;
}

}  // namespace tqzsnt
