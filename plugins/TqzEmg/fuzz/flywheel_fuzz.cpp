// The flywheel description computed alone on any flywheel word and cylinder table, of any length:
// it must end, never read or write past a table, and either describe the flywheel in tables of the
// sizes the machine expects or give no tables and leave the flywheel table as it was.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (tables of the sizes
// the machine sends, a sound wheel, four cylinders), so that short inputs run the walks.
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
  Table vlm = in.Words(in.Bool() ? in.Count(20) : 17);
  Table cyl = in.Words(in.Bool() ? in.Count(4) : 3);
  // Mostly a wheel of a sound size (two missing teeth on a 0) and a listed cylinder count (four on
  // a 0), so the walks run.
  if (vlm.size() > 1 && !in.Bool()) {
    const auto teeth = uint16_t(10 + in.Count(48));
    const auto missing = uint16_t((2 + in.Count(6)) % 7);
    vlm[1] = uint16_t(((teeth + missing) << 8) | (vlm[1] & 0xC0) | teeth);
  }
  if (cyl.size() > 2 && !in.Bool()) cyl[1] = uint16_t((4 + in.Count(12)) % 13), cyl[2] = in.Bool() ? cyl[2] : 0;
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
