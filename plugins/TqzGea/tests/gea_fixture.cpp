#include "gea_fixture.h"

#include "plat/ui/wnd.h"

namespace geatest {
namespace {

constexpr int32_t kReportList = 1001;

plat::ui::Wnd* Report() {
  return plat::ui::test::Desktop::FindByTitle(std::string("Gearbox configuration errors ") + kMachine);
}

}  // namespace

void GeaTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzGea");
  plugin->Handshake("TQZGEA100");
  host.ClearLog();
}

devhost::Document& GeaTest::Write(const GeaDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

void GeaTest::Call(const std::string& exportName, const std::string& key, uint32_t h) {
  plugin->Verb(exportName, h, key);
}

void GeaTest::Loaded(uint32_t h) {
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
}

devhost::Document& GeaTest::Load(const GeaDocument& document, uint32_t h) {
  devhost::Document& doc = Write(document, h);
  Loaded(h);
  return doc;
}

bool GeaTest::Save(uint32_t h) { return plugin->Save("SAVSETGEA", h, kRunKey); }

void GeaTest::ChangeGearbox(const devhost::Words& words, uint32_t h) {
  devhost::Datum& table = host.Doc(int32_t(h)).At(kGearbox);
  table.value = words;
  table.changeCount = 1;
  Call("VALSETGEA", kGearbox, h);
}

void GeaTest::ExpectBox(const std::string& text, int answer, std::function<void()> whileUp) {
  plat::ui::test::Script::Instance().Box(text, answer, std::move(whileUp));
}

bool GeaTest::ReportShown() { return devhost::WindowShown(Report()); }

std::vector<std::string> GeaTest::ReportRows() { return devhost::ListRows(Report(), kReportList); }

std::pair<int32_t, int32_t> GeaTest::MapInputs(devhost::Document& doc, std::size_t m) {
  const devhost::Datum& map = doc.At(Map(m));
  return {map.verticalInput, map.horizontalInput};
}

}  // namespace geatest
