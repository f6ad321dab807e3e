#include "imp_fixture.h"

#include "fw/host_api.h"

namespace imptest {

void PrintTo(const Write& w, std::ostream* os) {
  *os << w.name << " = ";
  if (const auto* i = std::get_if<int32_t>(&w.value)) {
    *os << *i;
  } else if (const auto* t = std::get_if<devhost::Words>(&w.value)) {
    for (uint16_t word : *t) *os << word << ' ';
  }
}

void ImpTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzImp");
  plugin->Handshake("TQZIMP100");
  host.ClearLog();
}

devhost::Document& ImpTest::WriteDocument(const ImpDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

devhost::Document& ImpTest::Loaded(const ImpDocument& document, uint32_t h) {
  devhost::Document& doc = WriteDocument(document, h);
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
  return doc;
}

void ImpTest::Verb(const std::string& exportName, const std::string& key, uint32_t h) {
  plugin->Verb(exportName, h, key);
}

bool ImpTest::Save(uint32_t h) { return plugin->Save("SAVSETIMP", h, kRunKey); }

void ImpTest::Import(const std::function<void()>& changes, uint32_t h) {
  Verb("IMASETIMP", "", h);
  changes();
  Verb("EMASETIMP", "", h);
}

void ImpTest::Change(const std::string& name, devhost::Value value, uint32_t h) {
  host.Change(int32_t(h), name, std::move(value));
}

void ImpTest::ChangeCommand(std::size_t i, uint16_t number, uint32_t h) {
  Change(CommandName(i), Configuration(number), h);
}

void ImpTest::ExpectBox(const std::string& text) { plat::ui::test::Script::Instance().Box(text, plat::ui::IDOK); }

Rows ImpTest::ReportRows() { return devhost::ListRows(plat::ui::test::Desktop::FindByTitle(kReportTitle), 1015); }

bool ImpTest::ReportShown() { return devhost::WindowShown(plat::ui::test::Desktop::FindByTitle(kReportTitle)); }

std::vector<Write> ImpTest::Writes() const {
  std::vector<Write> writes;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA)) {
    if (c.result != 0) continue;
    if (c.sent.HoldsInt()) {
      writes.push_back({c.name, c.sent.Int()});
    } else {
      writes.push_back({c.name, c.sent.Words()});
    }
  }
  return writes;
}

}  // namespace imptest
