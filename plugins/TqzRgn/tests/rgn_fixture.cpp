#include "rgn_fixture.h"

#include "fw/host_api.h"

namespace rgntest {

std::vector<Switch> RgnTest::Switches() {
  std::vector<Switch> out;
  for (const auto& c : host.Calls())
    if (c.code == fw::ACT_ENABLE_FUNCTION || c.code == fw::ACT_ENABLE_ACTION || c.code == fw::ACT_ENABLE_DATA)
      out.emplace_back(c.code, c.name, c.sent.Int(-99));
  return out;
}

std::vector<Switch> FourSwitches(int32_t a, int32_t b, int32_t c, int32_t d) {
  return {{fw::ACT_ENABLE_FUNCTION, "F_A", a},
          {fw::ACT_ENABLE_ACTION, "S_B", b},
          {fw::ACT_ENABLE_DATA, "D_C", c},
          {fw::ACT_ENABLE_FUNCTION, "F_D", d}};
}

}  // namespace rgntest
