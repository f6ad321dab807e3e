// The speed control design's fuzzing with the traction control's row.
#include "../../speed_control/fuzz/speed_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  static speedfuzz::Design design(speedtest::Ctc());
  design.Play(in);
  return 0;
}
