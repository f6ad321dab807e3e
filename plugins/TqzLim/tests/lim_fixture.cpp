#include "lim_fixture.h"

#include "fw/host_api.h"

namespace limtest {

devhost::Document& LimTest::Write(const LimDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

devhost::Document& LimTest::Load(const LimDocument& document, uint32_t h) {
  devhost::Document& doc = Write(document, h);
  Loaded(h);
  return doc;
}

std::vector<devhost::Words> LimTest::WrittenTables() {
  std::vector<devhost::Words> tables;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == kTable) tables.push_back(c.sent.Words());
  return tables;
}

}  // namespace limtest
