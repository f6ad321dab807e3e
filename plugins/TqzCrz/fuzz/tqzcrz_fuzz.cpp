// The speed control design's fuzzing with the cruise control's row.
#include "../../speed_control/fuzz/speed_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  static speedfuzz::Design design(speedtest::Crz());
  design.Play(in);
  return 0;
}
