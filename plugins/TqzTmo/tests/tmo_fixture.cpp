#include "tmo_fixture.h"

#include "fw/host_api.h"

namespace tmotest {

void TmoTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzTmo");
  plugin->Handshake("TQZTMO100");
  host.ClearLog();
}

devhost::Document& TmoTest::Write(const TmoDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

devhost::Document& TmoTest::Loaded(const TmoDocument& document, uint32_t h) {
  devhost::Document& doc = Write(document, h);
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
  return doc;
}

void TmoTest::Verb(const std::string& verb, uint32_t h, const std::string& key) {
  plugin->Verb(verb + "SETTMO", h, key);
}

bool TmoTest::Save(uint32_t h) { return plugin->Save("SAVSETTMO", h, kRunKey); }

void TmoTest::Received(devhost::Document& doc, const devhost::Words& value, uint32_t h) {
  doc.At(kDatum).value = value;
  doc.At(kDatum).changeCount++;
  Verb("REC", h, kDatum);
}

void TmoTest::ExpectBox(const std::string& text, int answer) { plat::ui::test::Script::Instance().Box(text, answer); }

void TmoTest::Person(std::vector<plat::ui::test::Step> steps) {
  plat::ui::test::Script::Instance().OnDialog(plat::ui::test::DialogMatch::Template(kTestDialog), std::move(steps));
}

std::vector<std::string> TmoTest::ReportRows() {
  return devhost::ListRows(plat::ui::test::Desktop::FindByTitle(kReportTitle), 1015);
}

bool TmoTest::ReportShown() { return devhost::WindowShown(plat::ui::test::Desktop::FindByTitle(kReportTitle)); }

std::vector<devhost::Words> TmoTest::Written() {
  std::vector<devhost::Words> tables;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == kDatum && c.sent.kind > 0 && c.result == 0) tables.push_back(c.sent.Words());
  return tables;
}

}  // namespace tmotest
