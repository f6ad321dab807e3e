// The air flow meters of an enhanced C1 serial channel and of a short serial channel: fast channel 1
// carries the flow on the bits the user chooses, fast channel 2 a second measure on what is left of
// the frame's 24 data bits, the slow channel a third one. Choices depend only on the measures'
// kinds and the frame; bounds and created maps only on the kind and the bit count.
#pragma once

#include <cstdint>

#include "snt_sensor_dialog.h"

namespace tqzsnt {

class CCnfSerEc1 : public CSensorDialog {
 public:
  CCnfSerEc1(const void* parent, CSntSession& session, SntTrackTable& callerTrack);

  bool OnInitDialog() override;

 protected:
  void BuildCandidateLists() override;
  void FillControls() override;
  int32_t TitleId() const override;
  SntBounds DefaultChannelLimits(const SensorChannel& channel) override;
  void CreateChannelMap(SensorChannel& channel) override;
  bool Admits(SntChannel channel, uint32_t allowed, uint32_t kindMask) const override;

  // The operation type both fast channels get when they carry a measure.
  virtual uint16_t ChannelType() const;
  // A channel's bounds without a created map, by the kind its measure reads and its bits.
  virtual SntBounds SetDefaultLimits(uint32_t kind, uint16_t bits);
  // Whether a standard temperature map of `bits` is computed rather than asked for.
  virtual bool ComputesTemperature(uint16_t bits) const;

 private:
  void FillFastChannel1();
  void FillFastChannel2();
  void FillSlowChannel();
  void FillType(SensorChannel& channel, int32_t comboId, int32_t firstTypeId, int32_t notUsedId, bool used);
  // The bit buttons of a channel whose bits the user chooses.
  void ShowChosenBits(const std::array<int32_t, 3>& ids, uint16_t& bits, bool shown);
  void ChooseBits(uint16_t& bits, uint16_t width, std::initializer_list<SensorChannel*> cleared);
  bool AskValues(SntMeasure& measure, uint16_t bits, SntBounds bounds, int32_t& value1, int32_t& value2);
};

class CCnfSerSht : public CCnfSerEc1 {
 public:
  CCnfSerSht(const void* parent, CSntSession& session, SntTrackTable& callerTrack);

 protected:
  int32_t TitleId() const override;
  uint16_t ChannelType() const override;
  SntBounds SetDefaultLimits(uint32_t kind, uint16_t bits) override;
  bool ComputesTemperature(uint16_t bits) const override;
};

}  // namespace tqzsnt
