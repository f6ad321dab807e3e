// The flywheel description computed alone on any flywheel word and cylinder table, of any length:
// it must end, never read or write past a table, and either describe the flywheel in tables of the
// sizes the machine expects or give no tables and leave the flywheel table as it was.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "flywheel.h"
#include "harness.h"

namespace {

using Table = std::vector<uint16_t>;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "flywheel fuzz: %s\n", what);
  std::abort();
}

bool Sized(const Table& t, std::size_t words) { return t.size() == words && t[0] == words * 2; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  Table vlm = in.Words(in.Bool() ? 17 : in.Count(20));
  Table cyl = in.Words(in.Bool() ? 3 : in.Count(4));
  // Mostly a wheel of a sound size and a listed cylinder count, so the walks run.
  if (vlm.size() > 1 && in.Bool()) vlm[1] = uint16_t((vlm[1] & 0xFFC0) | (10 + in.Count(48)));
  if (cyl.size() > 2 && in.Bool()) cyl[1] = uint16_t(in.Count(12)), cyl[2] = in.Bool() ? 0 : cyl[2];
  const Table before = vlm;
  Table segment{1}, angle{2}, position{3}, previous{4};
  if (!tqzemg::ComputeFlywheelTables(vlm, cyl, segment, angle, position, previous)) {
    if (vlm != before) Fail("a refused flywheel changed its table");
    if (!segment.empty() || !angle.empty() || !position.empty() || !previous.empty()) Fail("tables left");
    return 0;
  }
  const tqzemg::FlywheelWord w = tqzemg::FlywheelWord::Of(vlm[1]);
  const std::size_t cycle = std::size_t(2 * w.teeth);
  const std::size_t positions = std::size_t(2 * (w.teeth - w.excess * w.references));
  if (!Sized(segment, cycle + 2) || !Sized(angle, cycle + 1) || !Sized(position, positions + 1) ||
      !Sized(previous, cycle + 1))
    Fail("a table of the wrong size");
  for (std::size_t i = 1; i < before.size(); ++i)
    if (i != 2 && (i < 5 || i > 10) && vlm[i] != before[i]) Fail("a word outside the header changed");
  return 0;
}
