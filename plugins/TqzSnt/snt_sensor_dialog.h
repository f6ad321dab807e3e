// What the sensor dialogs share: a working copy of the track marked as configured, the three
// channels with their chosen measures and created conversion maps, the drop-down protocol (the
// remembered entry shown again on close-up, a new valid selection acted on), the OK check that
// fills the channel words and writes the created maps, and the help popups of the three-channel
// template. A measure's kind is narrowed only while it is chosen: it gets its loaded kind back
// when dropped and whichever way the dialog ends.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "fw/scrollable_dialog.h"
#include "plat/ui/msgbox.h"
#include "snt_ids.h"
#include "snt_sensor_rules.h"
#include "snt_tables.h"

namespace tqzsnt {

class CSntSession;

// The bit buttons of the three-channel template and the widths they stand for.
inline constexpr std::array<int32_t, 3> kFast1Bits = {IDC_FAST1_BITS, IDC_FAST1_BITS + 1, IDC_FAST1_BITS + 2};
inline constexpr std::array<int32_t, 3> kFast2Bits = {IDC_FAST2_BITS, IDC_FAST2_BITS + 1, IDC_FAST2_BITS + 2};
inline constexpr std::array<int32_t, 3> kSlowBits = {IDC_SLOW_BITS, IDC_SLOW_BITS + 1, IDC_SLOW_BITS + 2};
inline constexpr std::array<uint16_t, 3> kWideBits = {12, 14, 16};
inline constexpr std::array<uint16_t, 3> kNarrowBits = {8, 10, 12};
// The frame format's code of six data nibbles, the only frame with room for two fast channels.
inline constexpr uint32_t kSixDataNibbles = 5;

// One channel of the sensor: what it admits, its candidates, the items behind its drop-downs,
// the measure chosen and the map created for it.
struct SensorChannel {
  explicit SensorChannel(SntChannel channel) : which(channel) {}
  SntChannel which;
  uint32_t allowedKinds = 0;
  std::vector<SntMeasure*> candidates;  // element 0: no variable
  std::vector<SntMeasure*> items;       // behind the entries of the variable drop-down
  std::vector<uint32_t> kindItems;      // behind the entries of the kind drop-down
  std::vector<uint16_t> typeItems;      // behind the entries of the type drop-down
  std::vector<uint16_t> map;            // the created conversion map; empty: none
  SntMeasure* measure = nullptr;
  int32_t rememberedVariable = -1;
  int32_t rememberedKind = -1;
  int32_t rememberedType = -1;
};

// The track words of one channel.
struct SensorChannelWords {
  SntVariableWords* variable;
  uint16_t* bits;
  uint16_t* type;  // null for the slow channel
  uint16_t* low;
  uint16_t* high;
  uint16_t* characteristic;  // four words
};

class CSensorDialog : public fw::ScrollableDialog {
 public:
  // `callerTrack` is written only by an accepted OK.
  CSensorDialog(int32_t templateId, const void* parent, CSntSession& session, SntTrackTable& callerTrack);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;

  CSntSession* session;
  SntTrackTable* callerTrack;
  SntTrackTable track;
  SensorChannel fastChannel1{SntChannel::Fast1};
  SensorChannel fastChannel2{SntChannel::Fast2};
  SensorChannel slowChannel{SntChannel::Slow};

 protected:
  // Once, before the first fill: the candidates and the bits of the channels.
  virtual void BuildCandidateLists() = 0;
  // All item lists and controls from the track and the chosen measures.
  virtual void FillControls() = 0;
  // The window title's string.
  virtual int32_t TitleId() const = 0;
  // The bounds of a channel without a created map, set at OK.
  virtual SntBounds DefaultChannelLimits(const SensorChannel& channel) = 0;
  // A channel's "Create conversion map" button.
  virtual void CreateChannelMap(SensorChannel& channel) = 0;
  // After a new selection of a channel's variable: the channels that depend on it are cleared.
  virtual void VariableChosen(SensorChannel& channel);
  // Whether a measure of `kindMask` is a candidate of the channel that admits `allowed`; by default
  // only the kinds the channel can carry on any serial channel.
  virtual bool Admits(SntChannel channel, uint32_t allowed, uint32_t kindMask) const;

  SensorChannelWords Words(SntChannel which);
  SensorChannel& ChannelOf(SntChannel which);
  // The channel's candidates from the session's measures that fit `allowed`; the last that carries
  // the stored id (and is none of `taken`) becomes the channel's measure and gets back the sensor
  // kind stored for it. No such measure: the stored id becomes "no variable".
  void BuildCandidates(SensorChannel& channel, uint32_t allowed, std::initializer_list<const SntMeasure*> taken);
  // The same with the channel's own rule of which measures it may carry; it admits every kind.
  void BuildCandidates(SensorChannel& channel, const std::function<bool(const SntMeasure&)>& fits,
                       std::initializer_list<const SntMeasure*> taken);
  // The kind drop-down of an auxiliary measurement: its own kind, then the `offered` kinds the
  // channel admits. A kind not offered falls back to the loaded one.
  void FillKindCombo(SensorChannel& channel, int32_t comboId, int32_t labelId, std::span<const uint32_t> offered);
  // The variable drop-down: "NO DATA" for a null item, the label of each measure. Returns the
  // entry of the channel's measure, -1 when it is not listed.
  int32_t FillVariableCombo(SensorChannel& channel, int32_t comboId);
  // Fast channel 2 behind the first track of a dual sensor: the first candidate of `partnerKind`
  // becomes its measure and the only entry of `comboId`. Without one the channel is left as it is.
  void ImposePartnerTrack(int32_t comboId, uint32_t partnerKind);
  // The radio buttons of a channel's bits: the one of `bits` enabled and checked when `shown`.
  void ShowBits(const std::array<int32_t, 3>& ids, const std::array<uint16_t, 3>& widths, uint16_t bits, bool shown);
  // The map button: for a measure with a conversion map and a sensor kind.
  void EnableMapButton(int32_t id, const SntMeasure* measure);
  // A chosen measure dropped: its kind restored, the channel's id "no variable", its map emptied.
  void DropMeasure(SensorChannel& channel);
  // The boxes that ask for the sensor kind of an auxiliary measurement that lacks one.
  void ShowMissingKinds(plat::ui::Icon icon);
  // The channel's variable, kind or type drop-down; `act` runs on a new valid selection, then the
  // controls are filled again.
  void BindCombo(int32_t comboId, int32_t SensorChannel::*remembered, SensorChannel& channel,
                 std::function<void(int32_t selection)> act);
  void BindVariableCombo(int32_t comboId, SensorChannel& channel);
  void BindKindCombo(int32_t comboId, SensorChannel& channel);
  // A fast channel's type drop-down.
  void BindTypeCombo(int32_t comboId, SensorChannel& channel);
  // The drop-downs and map buttons of the three-channel template.
  void BindThreeChannelControls();
  static void RestoreKind(SntMeasure* measure);
  static bool LacksSensorKind(const SntMeasure* measure);

 private:
  // The choices checked; accepted: the channel words, kinds and bounds filled and the created
  // maps written into the document.
  bool CheckAndStore();
  bool Refuse(int32_t messageId);
  void StoreChannel(SensorChannel& channel);
};

}  // namespace tqzsnt
