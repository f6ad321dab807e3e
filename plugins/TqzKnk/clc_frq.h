// The centre frequency calculator: the person sets the engine's piston diameter with three
// up-downs, and OK proposes the centre frequency of the knock signal filter for it.
#pragma once

#include <cstdint>
#include <string>

#include "fw/color_static.h"
#include "plat/ui/dialog.h"

namespace tqzknk {

class CClcFrq : public plat::ui::Dialog {
 public:
  // OK writes the frequency in Hz to `*result`.
  CClcFrq(const void* parent, std::u16string title, int32_t* result);

  bool OnInitDialog() override;
  void OnOK() override;
  void PostNcDestroy() override;

  int32_t* result;
  uint32_t diameter = 800;  // tenths of a millimetre, 300 to 5700
  std::u16string title;
  fw::CColorStatic display;

 private:
  void OnDiameterSpin(uint32_t step, bool up);
};

}  // namespace tqzknk
