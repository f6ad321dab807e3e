// The sensor of an enhanced C0 serial channel whose type code is a known one: the code decides
// what each channel admits, its bits and the fast channel 1 types; the user assigns the session's
// measures to the channels and may create their conversion maps.
#pragma once

#include <cstdint>
#include <vector>

#include "snt_sensor_dialog.h"

namespace tqzsnt {

class CCnfSerEc0 : public CSensorDialog {
 public:
  CCnfSerEc0(const void* parent, CSntSession& session, SntTrackTable& callerTrack);

  bool OnInitDialog() override;

  std::vector<uint16_t> fastChannel1Types;

 protected:
  void BuildCandidateLists() override;
  void FillControls() override;
  int32_t TitleId() const override;
  SntBounds DefaultChannelLimits(const SensorChannel& channel) override;
  void CreateChannelMap(SensorChannel& channel) override;

 private:
  void FillFastChannel1();
  void FillFastChannel2();
  void FillSlowChannel();
};

}  // namespace tqzsnt
