#include "snt_sensor_dialog.h"

#include <algorithm>
#include <bit>

#include "fw/help_table.h"
#include "fw/host_api.h"
#include "fw/messages.h"
#include "fw/setting_session.h"
#include "fw/variable_id.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/help.h"
#include "plat/ui/notify.h"
#include "snt_ids.h"
#include "snt_session.h"

namespace tqzsnt {
namespace {

namespace ui = plat::ui;

SntVariableWords WordsOf(int32_t id) {
  const fw::VariableIdWords w = fw::StoreVariableId(id);
  return {w.low, w.high};
}

// The help popups of the sensor dialogs, by control.
const fw::HelpTable kHelp{{
    {IDC_FAST1_VARIABLE_COMBO, IDC_FAST1_VARIABLE_COMBO + 1, IDS_HELP_FAST1_VARIABLE},
    {IDC_FAST1_KIND_COMBO, IDC_FAST1_KIND_COMBO + 1, IDS_HELP_FAST1_KIND},
    {IDC_FAST1_TYPE_COMBO, IDC_FAST1_TYPE_COMBO + 1, IDS_HELP_FAST1_TYPE},
    {IDC_FAST1_BITS, IDC_FAST1_BITS + 3, IDS_HELP_FAST1_BITS},
    {IDC_FAST1_MAP, IDC_FAST1_MAP, IDS_HELP_FAST1_MAP},
    {IDC_FAST2_VARIABLE_COMBO, IDC_FAST2_VARIABLE_COMBO + 1, IDS_HELP_FAST2_VARIABLE},
    {IDC_FAST2_KIND_COMBO, IDC_FAST2_KIND_COMBO + 1, IDS_HELP_FAST2_KIND},
    {IDC_FAST2_TYPE_COMBO, IDC_FAST2_TYPE_COMBO + 1, IDS_HELP_FAST2_TYPE},
    {IDC_FAST2_BITS, IDC_FAST2_BITS + 3, IDS_HELP_FAST2_BITS},
    {IDC_FAST2_MAP, IDC_FAST2_MAP, IDS_HELP_FAST2_MAP},
    {IDC_SLOW_VARIABLE_COMBO, IDC_SLOW_VARIABLE_COMBO + 1, IDS_HELP_SLOW_VARIABLE},
    {IDC_SLOW_KIND_COMBO, IDC_SLOW_KIND_COMBO + 1, IDS_HELP_SLOW_KIND},
    {IDC_SLOW_BITS, IDC_SLOW_BITS + 3, IDS_HELP_SLOW_BITS},
    {IDC_SLOW_MAP, IDC_SLOW_MAP, IDS_HELP_SLOW_MAP},
    {IDC_TWO_FAST1_VARIABLE_COMBO, IDC_TWO_FAST1_VARIABLE_COMBO + 1, IDS_HELP_FAST1_VARIABLE},
    {IDC_TWO_FAST1_KIND_COMBO, IDC_TWO_FAST1_KIND_COMBO + 1, IDS_HELP_FAST1_KIND},
    {IDC_TWO_FAST1_TYPE_COMBO, IDC_TWO_FAST1_TYPE_COMBO + 1, IDS_HELP_FAST1_TYPE},
    {IDC_TWO_FAST1_BITS, IDC_TWO_FAST1_BITS + 3, IDS_HELP_FAST1_BITS},
    {IDC_TWO_FAST1_MAP, IDC_TWO_FAST1_MAP, IDS_HELP_FAST1_MAP},
    {IDC_TWO_FAST2_VARIABLE_COMBO, IDC_TWO_FAST2_VARIABLE_COMBO + 1, IDS_HELP_FAST2_VARIABLE},
    {IDC_TWO_FAST2_KIND_COMBO, IDC_TWO_FAST2_KIND_COMBO + 1, IDS_HELP_FAST2_KIND},
    {IDC_TWO_FAST2_TYPE_COMBO, IDC_TWO_FAST2_TYPE_COMBO + 1, IDS_HELP_FAST2_TYPE},
    {IDC_TWO_FAST2_BITS, IDC_TWO_FAST2_BITS + 3, IDS_HELP_FAST2_BITS},
    {IDC_TWO_FAST2_MAP, IDC_TWO_FAST2_MAP, IDS_HELP_FAST2_MAP},
}};

}  // namespace

CSensorDialog::CSensorDialog(int32_t templateId, const void* parent, CSntSession& owner, SntTrackTable& caller)
    : ScrollableDialog(templateId, parent), session(&owner), callerTrack(&caller), track(caller) {
  // A track stored by OK is a configured one.
  track.serialType &= 0xFF;
}

bool CSensorDialog::OnInitDialog() {
  ScrollableDialog::OnInitDialog();
  SetWindowText(fw::LoadResString(TitleId()));
  BuildCandidateLists();
  FillControls();
  return true;
}

void CSensorDialog::OnOK() {
  if (!CheckAndStore()) return;
  ScrollableDialog::OnOK();
  if (Ended()) *callerTrack = track;
}

void CSensorDialog::OnCancel() {
  ScrollableDialog::OnCancel();
  for (SensorChannel* channel : {&fastChannel1, &fastChannel2, &slowChannel}) RestoreKind(channel->measure);
}

bool CSensorDialog::OnHelp(const ui::HelpInfo& info) {
  const int32_t text = kHelp.TextOf(info.ctrlId);
  if (text == 0) return false;
  ui::HelpPopup(GetWnd(), fw::LoadResString(text), info.mousePos);
  return true;
}

void CSensorDialog::VariableChosen(SensorChannel& channel) {
  // A later channel's choice depends on the earlier ones.
  if (channel.which == SntChannel::Fast1) DropMeasure(fastChannel2);
  if (channel.which != SntChannel::Slow) DropMeasure(slowChannel);
}

bool CSensorDialog::Admits(SntChannel which, uint32_t allowed, uint32_t kindMask) const {
  return CandidateFits(which, allowed, kindMask);
}

SensorChannelWords CSensorDialog::Words(SntChannel which) {
  SntTrackTable& t = track;
  switch (which) {
    case SntChannel::Fast1:
      return {&t.fastChannel1Variable, &t.fastChannel1Bits, &t.fastChannel1Type, &t.fastChannel1Low,
              &t.fastChannel1High, t.fastChannel1Characteristic};
    case SntChannel::Fast2:
      return {&t.fastChannel2Variable, &t.fastChannel2Bits, &t.fastChannel2Type, &t.fastChannel2Low,
              &t.fastChannel2High, t.fastChannel2Characteristic};
    case SntChannel::Slow:
    default:
      return {&t.slowChannelVariable, &t.slowChannelBits, nullptr, &t.slowChannelLow, &t.slowChannelHigh,
              t.slowChannelCharacteristic};
  }
}

SensorChannel& CSensorDialog::ChannelOf(SntChannel which) {
  return which == SntChannel::Fast1 ? fastChannel1 : which == SntChannel::Fast2 ? fastChannel2 : slowChannel;
}

void CSensorDialog::BuildCandidates(SensorChannel& channel, uint32_t allowed,
                                    std::initializer_list<const SntMeasure*> taken) {
  BuildCandidates(
      channel, [this, &channel, allowed](const SntMeasure& m) { return Admits(channel.which, allowed, m.kindMask); },
      taken);
  channel.allowedKinds = allowed;
}

void CSensorDialog::BuildCandidates(SensorChannel& channel, const std::function<bool(const SntMeasure&)>& fits,
                                    std::initializer_list<const SntMeasure*> taken) {
  channel.allowedKinds = ~0u;
  channel.candidates.assign(1, nullptr);
  SntVariableWords& stored = *Words(channel.which).variable;
  SntMeasure* chosen = nullptr;
  for (SntMeasure& m : session->measures) {
    if (!fits(m)) continue;
    channel.candidates.push_back(&m);
    if (m.variableId == stored.Id() && std::find(taken.begin(), taken.end(), &m) == taken.end()) chosen = &m;
  }
  channel.measure = chosen;
  if (chosen == nullptr) {
    stored = kNoVariable;
    return;
  }
  if (chosen->kindMask == kKindAnalogAuxiliary || chosen->kindMask == kKindResistiveAuxiliary) {
    const uint16_t k = StoredKindNumber(track.auxiliaryKinds, channel.which);
    if (k != 0) chosen->kindMask = KindOfNumber(k);
  }
}

void CSensorDialog::FillKindCombo(SensorChannel& channel, int32_t comboId, int32_t labelId,
                                  std::span<const uint32_t> offered) {
  ui::Combo combo(Item(comboId));
  combo.Reset();
  channel.rememberedKind = 0;
  channel.kindItems.clear();
  SntMeasure* m = channel.measure;
  const bool auxiliary = m != nullptr && IsAuxiliary(m->originalKindMask);
  Item(comboId).Enable(auxiliary);
  Item(labelId).Enable(auxiliary);
  if (!auxiliary) return;
  channel.kindItems.push_back(m->originalKindMask);
  for (uint32_t kind : offered)
    if (channel.allowedKinds & kind) channel.kindItems.push_back(kind);
  for (uint32_t kind : channel.kindItems) combo.Add(fw::LoadResString(IDS_FIRST_KIND + std::countr_zero(kind)));
  const auto at = std::find(channel.kindItems.begin(), channel.kindItems.end(), m->kindMask);
  if (at == channel.kindItems.end()) {
    m->kindMask = m->originalKindMask;
  } else {
    channel.rememberedKind = int32_t(at - channel.kindItems.begin());
  }
  combo.SetCurSel(channel.rememberedKind);
}

int32_t CSensorDialog::FillVariableCombo(SensorChannel& channel, int32_t comboId) {
  ui::Combo combo(Item(comboId));
  combo.Reset();
  int32_t found = -1;
  for (std::size_t i = 0; i < channel.items.size(); ++i) {
    const SntMeasure* m = channel.items[i];
    std::string label;
    if (m == nullptr || !session->ReadLabelText(m->variableName, label)) {
      combo.Add(fw::LoadResString(IDS_NO_DATA));
    } else {
      combo.Add(plat::text::Widen1252(label));
    }
    if (m == channel.measure) found = int32_t(i);
  }
  return found;
}

void CSensorDialog::ImposePartnerTrack(int32_t comboId, uint32_t partnerKind) {
  SensorChannel& ch = fastChannel2;
  SntMeasure* partner = nullptr;
  for (std::size_t i = 1; i < ch.candidates.size() && partner == nullptr; ++i)
    if (ch.candidates[i]->kindMask == partnerKind) partner = ch.candidates[i];
  if (partner == nullptr) return;
  if (ch.measure != partner) RestoreKind(ch.measure);
  ch.measure = partner;
  *Words(SntChannel::Fast2).variable = WordsOf(partner->variableId);
  ch.items.assign(1, partner);
  FillVariableCombo(ch, comboId);
  ch.rememberedVariable = 0;
  ui::Combo(Item(comboId)).SetCurSel(0);
}

void CSensorDialog::ShowBits(const std::array<int32_t, 3>& ids, const std::array<uint16_t, 3>& widths, uint16_t bits,
                             bool shown) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const bool on = shown && widths[i] == bits;
    Item(ids[i]).Enable(on);
    ui::Button(Item(ids[i])).SetCheck(on ? 1 : 0);
  }
}

void CSensorDialog::EnableMapButton(int32_t id, const SntMeasure* m) {
  Item(id).Enable(m != nullptr && !LacksSensorKind(m) && m->conversionMapId != -1);
}

void CSensorDialog::DropMeasure(SensorChannel& channel) {
  RestoreKind(channel.measure);
  channel.measure = nullptr;
  *Words(channel.which).variable = kNoVariable;
  channel.map.clear();
}

void CSensorDialog::ShowMissingKinds(ui::Icon icon) {
  const int32_t ids[] = {IDS_FAST1_KIND_MISSING, IDS_FAST2_KIND_MISSING, IDS_SLOW_KIND_MISSING};
  int i = 0;
  for (const SensorChannel* channel : {&fastChannel1, &fastChannel2, &slowChannel}) {
    if (LacksSensorKind(channel->measure)) session->ShowMessage(ids[i], icon);
    ++i;
  }
}

void CSensorDialog::BindCombo(int32_t comboId, int32_t SensorChannel::*remembered, SensorChannel& channel,
                              std::function<void(int32_t selection)> act) {
  On(comboId, ui::CBN_CLOSEUP, [this, comboId, remembered, &channel](ui::Notify&) {
    ui::Combo(Item(comboId)).SetCurSel(channel.*remembered);
    return 0;
  });
  On(comboId, ui::CBN_SELENDOK, [this, comboId, remembered, &channel, act](ui::Notify&) {
    ui::Combo combo(Item(comboId));
    const int32_t selection = combo.GetCurSel();
    if (selection < 0 || combo.Count() == 0 || selection == channel.*remembered) return 0;
    const int32_t before = channel.*remembered;
    channel.*remembered = selection;
    act(before);
    FillControls();
    return 0;
  });
}

void CSensorDialog::BindVariableCombo(int32_t comboId, SensorChannel& channel) {
  BindCombo(comboId, &SensorChannel::rememberedVariable, channel, [this, &channel](int32_t before) {
    const std::size_t now = std::size_t(channel.rememberedVariable);
    if (now >= channel.items.size()) return;
    SntMeasure* previous = before >= 0 && std::size_t(before) < channel.items.size() ? channel.items[before] : nullptr;
    SntMeasure* chosen = channel.items[now];
    // Two auxiliary measurements swapped: the sensor kind chosen stays with the channel.
    if (previous && chosen && IsAuxiliary(previous->originalKindMask) && IsAuxiliary(chosen->originalKindMask) &&
        !LacksSensorKind(previous))
      chosen->kindMask = previous->kindMask;
    RestoreKind(previous);
    channel.measure = chosen;
    *Words(channel.which).variable = chosen ? WordsOf(chosen->variableId) : kNoVariable;
    channel.map.clear();
    VariableChosen(channel);
  });
}

void CSensorDialog::BindKindCombo(int32_t comboId, SensorChannel& channel) {
  BindCombo(comboId, &SensorChannel::rememberedKind, channel, [&channel](int32_t) {
    const std::size_t now = std::size_t(channel.rememberedKind);
    if (channel.measure != nullptr && now < channel.kindItems.size()) channel.measure->kindMask = channel.kindItems[now];
    channel.map.clear();
  });
}

void CSensorDialog::BindTypeCombo(int32_t comboId, SensorChannel& channel) {
  BindCombo(comboId, &SensorChannel::rememberedType, channel, [this, &channel](int32_t) {
    const std::size_t now = std::size_t(channel.rememberedType);
    uint16_t* type = Words(channel.which).type;
    if (type != nullptr && now < channel.typeItems.size()) *type = channel.typeItems[now];
    channel.map.clear();
  });
}

void CSensorDialog::BindThreeChannelControls() {
  BindVariableCombo(IDC_FAST1_VARIABLE_COMBO, fastChannel1);
  BindKindCombo(IDC_FAST1_KIND_COMBO, fastChannel1);
  BindTypeCombo(IDC_FAST1_TYPE_COMBO, fastChannel1);
  BindVariableCombo(IDC_FAST2_VARIABLE_COMBO, fastChannel2);
  BindKindCombo(IDC_FAST2_KIND_COMBO, fastChannel2);
  BindTypeCombo(IDC_FAST2_TYPE_COMBO, fastChannel2);
  BindVariableCombo(IDC_SLOW_VARIABLE_COMBO, slowChannel);
  BindKindCombo(IDC_SLOW_KIND_COMBO, slowChannel);
  OnClicked(IDC_FAST1_MAP, [this] { CreateChannelMap(fastChannel1); });
  OnClicked(IDC_FAST2_MAP, [this] { CreateChannelMap(fastChannel2); });
  OnClicked(IDC_SLOW_MAP, [this] { CreateChannelMap(slowChannel); });
}

void CSensorDialog::RestoreKind(SntMeasure* measure) {
  if (measure != nullptr) measure->kindMask = measure->originalKindMask;
}

bool CSensorDialog::LacksSensorKind(const SntMeasure* measure) {
  return measure != nullptr && (measure->kindMask == kKindAnalogAuxiliary || measure->kindMask == kKindResistiveAuxiliary);
}

bool CSensorDialog::Refuse(int32_t messageId) {
  session->ShowMessage(messageId, ui::Icon::Error);
  return false;
}

bool CSensorDialog::CheckAndStore() {
  const SntMeasure* f1 = fastChannel1.measure;
  const SntMeasure* f2 = fastChannel2.measure;
  const SntMeasure* slow = slowChannel.measure;
  if (f1 == nullptr) return Refuse(IDS_NO_FAST1_VARIABLE);
  const auto same = [](const SntMeasure* a, const SntMeasure* b) { return a && b && a->variableId == b->variableId; };
  if (same(f2, slow) || same(f2, f1) || same(slow, f1)) return Refuse(IDS_SAME_VARIABLE);
  if (LacksSensorKind(f1)) return Refuse(IDS_FAST1_KIND_MISSING);
  if (LacksSensorKind(f2)) return Refuse(IDS_FAST2_KIND_MISSING);
  if (LacksSensorKind(slow)) return Refuse(IDS_SLOW_KIND_MISSING);
  track.auxiliaryKinds =
      AuxiliaryKindsWord(f1->kindMask, f2 ? f2->kindMask : 0, slow ? slow->kindMask : 0);
  for (SensorChannel* channel : {&fastChannel1, &fastChannel2, &slowChannel}) StoreChannel(*channel);
  return true;
}

void CSensorDialog::StoreChannel(SensorChannel& channel) {
  const SensorChannelWords words = Words(channel.which);
  SntMeasure* m = channel.measure;
  if (m == nullptr) {
    *words.variable = kNoVariable;
    *words.bits = 0;
    *words.low = *words.high = 0;
    return;
  }
  *words.variable = WordsOf(m->variableId);
  if (channel.map.empty()) {
    const SntBounds bounds = DefaultChannelLimits(channel);
    *words.low = bounds.low;
    *words.high = bounds.high;
  } else {
    session->WriteWordTable(m->conversionMapName, channel.map);
    if (session->index >= fw::kFirstLiveHandle) session->TransmitData(m->conversionMapName);
  }
  RestoreKind(m);
}

}  // namespace tqzsnt
