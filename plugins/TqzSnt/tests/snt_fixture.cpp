#include "snt_fixture.h"

#include "fw/host_api.h"

namespace snttest {

void SntTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzSnt");
  plugin->Handshake("TQZSNT100");
  host.ClearLog();
}

devhost::Document& SntTest::Write(const SntDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

devhost::Document& SntTest::Loaded(const SntDocument& document, uint32_t h) {
  devhost::Document& doc = Write(document, h);
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
  return doc;
}

void SntTest::Verb(const std::string& verb, uint32_t h, const std::string& key) {
  plugin->Verb(verb + "SETSNT", h, key);
}

bool SntTest::Save(uint32_t h) { return plugin->Save("SAVSETSNT", h, kRunKey); }

void SntTest::Changed(devhost::Document& doc, std::size_t track, const std::string& verb, uint32_t h) {
  doc.At(kTracks[track]).changeCount++;
  Verb(verb, h, kTracks[track]);
}

void SntTest::Person(std::vector<plat::ui::test::Step> steps) {
  plat::ui::test::Script::Instance().OnDialog(plat::ui::test::DialogMatch::Template(kTrackDialog), std::move(steps));
}

void SntTest::ExpectBox(const std::string& text) { plat::ui::test::Script::Instance().Box(text); }

std::vector<std::string> SntTest::ReportRows() {
  return devhost::ListRows(plat::ui::test::Desktop::FindByTitle(kReportTitle), 1001);
}

bool SntTest::ReportShown() { return devhost::WindowShown(plat::ui::test::Desktop::FindByTitle(kReportTitle)); }

std::vector<devhost::Words> SntTest::WrittenTables(const std::string& name) {
  std::vector<devhost::Words> tables;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == name && c.sent.kind > 0) tables.push_back(c.sent.Words());
  return tables;
}

}  // namespace snttest
