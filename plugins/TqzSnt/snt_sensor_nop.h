// The sensors that report no characteristic data: a track without serial channel, and an
// enhanced C0 sensor whose type code is not a known one. Only the two fast channels are offered;
// what each admits follows from the frame's data nibbles and the measure chosen on fast channel 1.
#pragma once

#include <cstdint>
#include <vector>

#include "snt_sensor_dialog.h"

namespace tqzsnt {

class CCnfSerNop : public CSensorDialog {
 public:
  CCnfSerNop(const void* parent, CSntSession& session, SntTrackTable& callerTrack);

  bool OnInitDialog() override;

  std::vector<uint16_t> fastChannel1Types;

 protected:
  // `unlistedType`: a sensor of unknown type, which carries no air flow and always 12 bits.
  CCnfSerNop(const void* parent, CSntSession& session, SntTrackTable& callerTrack, bool unlistedType);

  void BuildCandidateLists() override;
  void FillControls() override;
  int32_t TitleId() const override;
  SntBounds DefaultChannelLimits(const SensorChannel& channel) override;
  void CreateChannelMap(SensorChannel& channel) override;

 private:
  bool SixDataNibbles() const;
  void FillFastChannel1();
  void FillFastChannel1Type();
  void FillFastChannel1Bits();
  void FillFastChannel2();
  void FillFastChannel2Variable();
  void FillFastChannel2Type();
  void ChooseFastChannel1Bits(uint16_t bits);

  bool unlistedType;
};

class CCnfSerEs0 : public CCnfSerNop {
 public:
  CCnfSerEs0(const void* parent, CSntSession& session, SntTrackTable& callerTrack);

 protected:
  void BuildCandidateLists() override;
  int32_t TitleId() const override;
};

}  // namespace tqzsnt
