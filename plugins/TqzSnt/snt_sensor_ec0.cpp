#include "snt_sensor_ec0.h"

#include <algorithm>
#include <array>

#include "fw/messages.h"
#include "fw/setting_session.h"
#include "fw/variable_id.h"
#include "plat/module.h"
#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"
#include "snt_ids.h"
#include "snt_map_creation.h"
#include "snt_session.h"
#include "snt_value_dialogs.h"

namespace tqzsnt {
namespace {

namespace ui = plat::ui;

// The kinds an auxiliary measurement may read, in the order the kind drop-downs offer them.
constexpr uint32_t kFastKindsOffered[] = {kKindLinearPosition,   kKindAngularPosition,      kKindRatio,
                                          kKindAbsolutePressure, kKindDifferentialPressure, kKindStandardTemperature,
                                          kKindHighTemperature};
constexpr uint32_t kSlowKindsOffered[] = {kKindStandardTemperature, kKindHighTemperature};
constexpr uint16_t kSecuredType = 4;

// The track 2 kind of a track 1 throttle or pedal kind; 0 for any other kind.
uint32_t PartnerKind(uint32_t kind) {
  switch (kind) {
    case 0x8: return 0x10;
    case 0x20: return 0x40;
    case 0x100: return 0x200;
    default: return 0;
  }
}

constexpr uint32_t kTrack2Kinds = 0x10 | 0x40 | 0x200;

bool KnownFast1Type(uint16_t type) { return type == 0 || type == 3 || type == 4; }

}  // namespace

CCnfSerEc0::CCnfSerEc0(const void* parent, CSntSession& owner, SntTrackTable& caller)
    : CSensorDialog(IDD_SENSOR_THREE_CHANNELS, parent, owner, caller) {}

bool CCnfSerEc0::OnInitDialog() {
  BindThreeChannelControls();
  return CSensorDialog::OnInitDialog();
}

int32_t CCnfSerEc0::TitleId() const { return IDS_EC0_TITLE; }

void CCnfSerEc0::BuildCandidateLists() {
  const SntSensorChoices choices = Ec0ChoicesFor(track);
  track.fastChannel1Bits = choices.fast1.bits;
  BuildCandidates(fastChannel1, choices.fast1.kinds, {});
  fastChannel1Types.push_back(choices.fast1Type);
  track.fastChannel2Bits = choices.fast2.bits;
  BuildCandidates(fastChannel2, choices.fast2.kinds, {fastChannel1.measure});
  track.slowChannelBits = choices.slow.bits;
  BuildCandidates(slowChannel, choices.slow.kinds, {fastChannel1.measure, fastChannel2.measure});
}

void CCnfSerEc0::FillControls() {
  FillFastChannel1();
  FillFastChannel2();
  FillSlowChannel();
  ShowMissingKinds(ui::Icon::Information);
}

void CCnfSerEc0::FillFastChannel1() {
  SensorChannel& ch = fastChannel1;
  FillKindCombo(ch, IDC_FAST1_KIND_COMBO, IDC_FAST1_KIND_LABEL, kFastKindsOffered);
  ch.items.assign(1, nullptr);
  for (SntMeasure* m : ch.candidates)
    if (m != nullptr) ch.items.push_back(m);
  ch.rememberedVariable = std::max(0, FillVariableCombo(ch, IDC_FAST1_VARIABLE_COMBO));
  const bool usable = ch.measure != nullptr && !LacksSensorKind(ch.measure);
  Item(IDC_FAST1_VARIABLE_COMBO).Enable(!LacksSensorKind(ch.measure));
  EnableMapButton(IDC_FAST1_MAP, ch.measure);
  ui::Combo type(Item(IDC_FAST1_TYPE_COMBO));
  type.Reset();
  ch.rememberedType = 0;
  ch.typeItems.clear();
  Item(IDC_FAST1_TYPE_COMBO).Enable(usable);
  if (usable) {
    bool matched = false;
    for (uint16_t v : fastChannel1Types) {
      if (!KnownFast1Type(v)) continue;
      if (v == track.fastChannel1Type) {
        ch.rememberedType = int32_t(ch.typeItems.size());
        matched = true;
      }
      ch.typeItems.push_back(v);
      type.Add(fw::LoadResString(IDS_FIRST_FAST1_TYPE + v));
    }
    if (!matched) track.fastChannel1Type = ch.typeItems.empty() ? 0 : ch.typeItems.front();
  } else {
    type.Add(fw::LoadResString(IDS_FAST1_NOT_USED));
    track.fastChannel1Type = 0;
  }
  ShowBits(kFast1Bits, kWideBits, track.fastChannel1Bits, usable);
  ui::Combo(Item(IDC_FAST1_VARIABLE_COMBO)).SetCurSel(ch.rememberedVariable);
  type.SetCurSel(ch.rememberedType);
}

void CCnfSerEc0::FillFastChannel2() {
  SensorChannel& ch = fastChannel2;
  for (int32_t id : {IDC_FAST2_VARIABLE_COMBO, IDC_FAST2_TYPE_COMBO, IDC_FAST2_KIND_COMBO})
    ui::Combo(Item(id)).Reset();
  ch.rememberedVariable = ch.rememberedKind = ch.rememberedType = 0;
  ch.items.clear();
  ch.kindItems.clear();
  ch.typeItems.clear();
  const SntMeasure* f1 = fastChannel1.measure;
  const bool exists = NibbleCode(track) == kSixDataNibbles && f1 != nullptr && !LacksSensorKind(f1) &&
                      track.fastChannel1Type != kSecuredType;
  if (!exists) {
    if (ch.measure != nullptr) DropMeasure(ch);
    track.fastChannel2Type = 0;
    *Words(SntChannel::Fast2).variable = kNoVariable;
    for (int32_t id : {IDC_FAST2_VARIABLE_COMBO, IDC_FAST2_KIND_COMBO, IDC_FAST2_KIND_LABEL, IDC_FAST2_TYPE_COMBO})
      Item(id).Enable(false);
    ShowBits(kFast2Bits, kNarrowBits, 0, false);
    Item(IDC_FAST2_MAP).Enable(false);
    return;
  }
  FillKindCombo(ch, IDC_FAST2_KIND_COMBO, IDC_FAST2_KIND_LABEL, kFastKindsOffered);
  const uint32_t partner = PartnerKind(f1->kindMask);
  if (partner != 0) {
    ImposePartnerTrack(IDC_FAST2_VARIABLE_COMBO, partner);
  } else {
    ch.items.assign(1, nullptr);
    for (std::size_t i = 1; i < ch.candidates.size(); ++i) {
      SntMeasure* m = ch.candidates[i];
      if (m->variableId == f1->variableId || (m->kindMask & kTrack2Kinds) != 0) continue;
      ch.items.push_back(m);
    }
    const int32_t at = FillVariableCombo(ch, IDC_FAST2_VARIABLE_COMBO);
    if (at < 0) {
      DropMeasure(ch);
      ch.rememberedVariable = 0;
    } else {
      ch.rememberedVariable = at;
    }
  }
  const bool usable = ch.measure != nullptr && !LacksSensorKind(ch.measure);
  Item(IDC_FAST2_VARIABLE_COMBO).Enable(!LacksSensorKind(ch.measure));
  EnableMapButton(IDC_FAST2_MAP, ch.measure);
  ui::Combo type(Item(IDC_FAST2_TYPE_COMBO));
  Item(IDC_FAST2_TYPE_COMBO).Enable(usable);
  if (usable) {
    ch.typeItems.push_back(0);
    type.Add(fw::LoadResString(IDS_FIRST_FAST2_TYPE));
  } else {
    type.Add(fw::LoadResString(IDS_FAST2_NOT_USED));
  }
  track.fastChannel2Type = 0;
  ShowBits(kFast2Bits, kNarrowBits, track.fastChannel2Bits, usable);
  ui::Combo(Item(IDC_FAST2_VARIABLE_COMBO)).SetCurSel(ch.rememberedVariable);
  type.SetCurSel(ch.rememberedType);
}

void CCnfSerEc0::FillSlowChannel() {
  SensorChannel& ch = slowChannel;
  ui::Combo(Item(IDC_SLOW_VARIABLE_COMBO)).Reset();
  ui::Combo(Item(IDC_SLOW_KIND_COMBO)).Reset();
  ch.rememberedVariable = ch.rememberedKind = 0;
  const SntMeasure* f1 = fastChannel1.measure;
  if (f1 == nullptr) {
    RestoreKind(ch.measure);
    ch.measure = nullptr;
    for (int32_t id : {IDC_SLOW_VARIABLE_COMBO, IDC_SLOW_KIND_COMBO, IDC_SLOW_KIND_LABEL}) Item(id).Enable(false);
    ShowBits(kSlowBits, kWideBits, 0, false);
    Item(IDC_SLOW_MAP).Enable(false);
    return;
  }
  FillKindCombo(ch, IDC_SLOW_KIND_COMBO, IDC_SLOW_KIND_LABEL, kSlowKindsOffered);
  const SntMeasure* f2 = fastChannel2.measure;
  ch.items.assign(1, nullptr);
  for (std::size_t i = 1; i < ch.candidates.size(); ++i) {
    SntMeasure* m = ch.candidates[i];
    if (m->variableId == f1->variableId || (f2 != nullptr && m->variableId == f2->variableId)) continue;
    ch.items.push_back(m);
  }
  const int32_t at = FillVariableCombo(ch, IDC_SLOW_VARIABLE_COMBO);
  if (at < 0) {
    DropMeasure(ch);
  } else {
    ch.rememberedVariable = at;
  }
  Item(IDC_SLOW_VARIABLE_COMBO).Enable(!LacksSensorKind(ch.measure));
  EnableMapButton(IDC_SLOW_MAP, ch.measure);
  ShowBits(kSlowBits, kWideBits, track.slowChannelBits, ch.measure != nullptr && !LacksSensorKind(ch.measure));
  ui::Combo(Item(IDC_SLOW_VARIABLE_COMBO)).SetCurSel(ch.rememberedVariable);
}

SntBounds CCnfSerEc0::DefaultChannelLimits(const SensorChannel& channel) {
  const SensorChannelWords words = Words(channel.which);
  return DefaultLimits(channel.measure->kindMask, words.characteristic[2], words.characteristic[3], *words.bits);
}

void CCnfSerEc0::CreateChannelMap(SensorChannel& channel) {
  SntMeasure* m = channel.measure;
  if (m == nullptr) return;
  const SensorChannelWords words = Words(channel.which);
  std::vector<uint16_t> existing;
  const bool read = session->ReadWordTable(m->conversionMapName, existing);
  SntBounds bounds{*words.low, *words.high};
  const MapChannel mapChannel{m->kindMask, m->originalKindMask, *words.bits, words.characteristic, track.sensorType};
  const AskMapValues ask = [this, m, &words](SntBounds b, int32_t& value1, int32_t& value2) {
    CCnfMap dialog(plat::App::MainWindow(), *session, *m, *words.bits, &value1, &value2, b.low, b.high);
    return dialog.DoModal() == ui::IDOK;
  };
  const MapCreationBox box = CreateConversionMap(mapChannel, read ? &existing : nullptr, bounds, channel.map, ask);
  *words.low = bounds.low;
  *words.high = bounds.high;
  if (box.id != 0) session->ShowMessage(box.id, box.icon, ui::Buttons::Ok, fw::BoxHead::None);
}

}  // namespace tqzsnt
