// The X-CAN plug-in under the shared fuzzing of the auxiliary CAN builds.
#include "can_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const canfuzz::CanFuzzBuild kBuild{
      {"TqzXcan", "TQZXCA100", "SETXCA", xcantest::kRunKey}, "XCA", "VALXCAN", 1011, 1010, 0xFF00};
  canfuzz::Run(kBuild, data, size);
  return 0;
}
