// The Z-CAN plug-in under the shared fuzzing of the auxiliary CAN builds.
#include "../../TqzXcan/fuzz/can_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const canfuzz::CanFuzzBuild kBuild{
      {"TqzZcan", "TQZZCA100", "SETZCA", xcantest::kRunKey}, "ZCA", "VALZCAN", 1012, 1011, 0xF800};
  canfuzz::Run(kBuild, data, size);
  return 0;
}
