#include "lim_fixture.h"

#include "fw/host_api.h"

namespace limtest {

std::vector<devhost::Words> LimTest::WrittenTables() {
  std::vector<devhost::Words> tables;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == kTable) tables.push_back(c.sent.Words());
  return tables;
}

}  // namespace limtest
