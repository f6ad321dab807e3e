#include "srn_fixture.h"

#include "fw/host_api.h"
#include "plat/text.h"

namespace srntest {

void SrnTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzSrn");
  plugin->Handshake("TQZSRN100");
  host.ClearLog();
}

devhost::Document& SrnTest::Write(const SrnDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

devhost::Document& SrnTest::Loaded(const SrnDocument& document, uint32_t h) {
  devhost::Document& doc = Write(document, h);
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
  return doc;
}

void SrnTest::Verb(const std::string& verb, uint32_t h, const std::string& key) {
  plugin->Verb(verb + "SETSRN", h, key);
}

bool SrnTest::Save(uint32_t h) { return plugin->Save("SAVSETSRN", h, kRunKey); }

void SrnTest::Changed(devhost::Document& doc, const std::string& name, uint32_t h) {
  doc.At(name).changeCount++;
  Verb("VAL", h, name);
}

void SrnTest::ExpectBox(const std::string& text) { plat::ui::test::Script::Instance().Box(text); }

std::vector<std::string> SrnTest::ReportRows() {
  return devhost::ListRows(plat::ui::test::Desktop::FindByTitle(kReportTitle), 1080);
}

bool SrnTest::ReportShown() { return devhost::WindowShown(plat::ui::test::Desktop::FindByTitle(kReportTitle)); }

std::vector<int32_t> SrnTest::WrittenInts(const std::string& name) {
  std::vector<int32_t> values;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == name && c.sent.HoldsInt()) values.push_back(c.sent.Int());
  return values;
}

std::vector<devhost::Words> SrnTest::WrittenTables(const std::string& name) {
  std::vector<devhost::Words> tables;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == name && c.sent.kind > 0) tables.push_back(c.sent.Words());
  return tables;
}

}  // namespace srntest
