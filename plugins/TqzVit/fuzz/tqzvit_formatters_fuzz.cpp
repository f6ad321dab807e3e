// The three time formatters on any raw value and relative flag: each answer is a text of eight
// characters in a block the host frees, with nothing leaked or misused.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "harness.h"

namespace {

const fuzz::Target kTarget{"TqzVit", "TQZVIT100", "SETVIT", "DSC_VIT"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  devhost::Plugin& plugin = fuzz::PluginUnderTest(kTarget);
  devhost::Host& host = *devhost::Host::Active();
  host.ClearLog();  // what one input logged says nothing of the next
  do {
    const int32_t raw = in.Int();
    const int32_t relative = in.Bool() ? in.Int() : 0;
    for (const char* exportName : {"TIMVITERR", "TIMMODERR", "TIMVITOUT"}) {
      const std::string text = plugin.FormatState(exportName, raw, relative);
      if (text.size() != 8) {
        std::fprintf(stderr, "fuzz: %s(%d, %d) gave \"%s\"\n", exportName, raw, relative, text.c_str());
        std::abort();
      }
    }
  } while (!in.Empty());
  host.CheckAccounting("end of input");
  if (!host.Problems().empty()) {
    for (const auto& p : host.Problems()) std::fprintf(stderr, "fuzz: %s\n", p.c_str());
    std::abort();
  }
  return 0;
}
