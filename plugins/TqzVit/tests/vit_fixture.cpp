#include "vit_fixture.h"

#include "fw/host_api.h"
#include "plat/ui/wnd.h"

namespace vittest {
namespace {

constexpr int32_t kReportList = 1001;

plat::ui::Wnd* Report() {
  return plat::ui::test::Desktop::FindByTitle(std::string("Speed measurement configuration errors ") + kMachine);
}

}  // namespace

void PrintTo(const InputSet& s, std::ostream* os) {
  *os << "{" << s.code << ", " << s.map << ", " << s.id << "}";
}

void VitTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzVit");
  plugin->Handshake("TQZVIT100");
  host.ClearLog();
}

devhost::Document& VitTest::Write(const VitDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

void VitTest::Call(const std::string& exportName, const std::string& key, uint32_t h) {
  plugin->Verb(exportName, h, key);
}

void VitTest::Loaded(uint32_t h) {
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
}

devhost::Document& VitTest::Load(const VitDocument& document, uint32_t h) {
  devhost::Document& doc = Write(document, h);
  Loaded(h);
  return doc;
}

void VitTest::FailedRun(uint32_t h) {
  ExpectBox(Boxed(kMajorError));
  Run(h);
}

bool VitTest::Save(uint32_t h) { return plugin->Save("SAVSETVIT", h, kRunKey); }

void VitTest::ChangeTable(int e, const devhost::Words& words, uint32_t h) {
  devhost::Datum& d = host.Doc(int32_t(h)).At(Table(e));
  d.value = words;
  d.changeCount += 1;
  Call("VALSETVIT", Table(e), h);
}

void VitTest::ChangeInt(const std::string& name, int32_t value, const std::string& verb, uint32_t h) {
  devhost::Datum& d = host.Doc(int32_t(h)).At(name);
  d.value = value;
  d.changeCount += 1;
  Call(verb, name, h);
}

void VitTest::ExpectBox(const std::string& text, int answer, std::function<void()> whileUp) {
  plat::ui::test::Script::Instance().Box(text, answer, std::move(whileUp));
}

void VitTest::OnMapDialog(std::vector<step::Step> steps) {
  plat::ui::test::Script::Instance().OnDialog(step::DialogMatch::Template(kMapDialog), std::move(steps));
}

bool VitTest::ReportShown() { return devhost::WindowShown(Report()); }

Rows VitTest::ReportRows() { return devhost::ListRows(Report(), kReportList); }

std::vector<devhost::Words> VitTest::TablesWritten(const std::string& name) const {
  std::vector<devhost::Words> tables;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == name) tables.push_back(c.sent.Words());
  return tables;
}

std::vector<int32_t> VitTest::IntsWritten(const std::string& name) const {
  std::vector<int32_t> values;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == name) values.push_back(c.sent.Int());
  return values;
}

Names VitTest::Transmitted(int32_t mode) const {
  Names names;
  for (const auto& c : host.CallsOf(fw::ACT_TRANSMIT))
    if (c.sent.Int() == mode) names.push_back(c.name);
  return names;
}

Names VitTest::IntWrites() const {
  Names names;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.sent.HoldsInt()) names.push_back(c.name);
  return names;
}

std::vector<std::pair<std::string, int32_t>> VitTest::Enables() const {
  std::vector<std::pair<std::string, int32_t>> out;
  for (const auto& c : host.CallsOf(fw::ACT_ENABLE_DATA)) out.emplace_back(c.name, c.sent.Int());
  return out;
}

}  // namespace vittest
