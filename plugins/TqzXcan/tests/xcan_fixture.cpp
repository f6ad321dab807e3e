#include "xcan_fixture.h"

#include "fw/host_api.h"

namespace xcantest {

void XcanTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin(build.library);
  plugin->Handshake(std::string("TQZ") + build.letters + "100");
  host.ClearLog();
}

XcanDocument XcanTest::Draft() const {
  XcanDocument d;
  d.verbSuffix = build.letters;
  d.busTypes = build.busTypes;
  return d;
}

devhost::Document& XcanTest::Write(const XcanDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

devhost::Document& XcanTest::Loaded(const XcanDocument& document, uint32_t h) {
  devhost::Document& doc = Write(document, h);
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
  return doc;
}

void XcanTest::Verb(const std::string& verb, uint32_t h, const std::string& key) {
  plugin->Verb(verb + "SET" + build.letters, h, key);
}

bool XcanTest::Save(uint32_t h) { return plugin->Save(std::string("SAVSET") + build.letters, h, kRunKey); }

void XcanTest::ChangeTable(const std::string& verb, const std::string& name, const devhost::Words& value,
                           uint32_t h) {
  devhost::Datum& d = host.Doc(int32_t(h)).At(name);
  d.value = value;
  d.changeCount++;
  Verb(verb, h, name);
}

std::string XcanTest::Format(uint32_t h, int32_t id, int32_t raw, int32_t relative) {
  return plugin->Format(build.formatter, h, id, raw, relative);
}

void XcanTest::ExpectBox(const std::string& text) { plat::ui::test::Script::Instance().Box(text); }

void XcanTest::CancelNextEditor() {
  plat::ui::test::Script::Instance().OnDialog(plat::ui::test::DialogMatch::Template(build.fullEditor),
                                              {plat::ui::test::PressCancel()});
}

std::vector<std::string> XcanTest::ReportRows() {
  return devhost::ListRows(plat::ui::test::Desktop::FindByTitle(kReportTitle), kReportList);
}

bool XcanTest::ReportShown() { return devhost::WindowShown(plat::ui::test::Desktop::FindByTitle(kReportTitle)); }

std::vector<devhost::Words> XcanTest::WrittenTables(const std::string& name) {
  std::vector<devhost::Words> tables;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == name && c.sent.kind > 0) tables.push_back(c.sent.Words());
  return tables;
}

std::vector<int32_t> XcanTest::Enabled(const std::string& name) const { return SentInts(fw::ACT_ENABLE_DATA, name); }

}  // namespace xcantest
