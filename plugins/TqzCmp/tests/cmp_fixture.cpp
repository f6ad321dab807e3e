#include "cmp_fixture.h"

#include "fw/host_api.h"
#include "plat/ui/wnd.h"

namespace cmptest {
namespace {

constexpr int32_t kReportList = 1001;

plat::ui::Wnd* Report() {
  return plat::ui::test::Desktop::FindByTitle(std::string("Complementary commands configuration errors ") + kMachine);
}

}  // namespace

void PrintTo(const InputSet& s, std::ostream* os) { *os << "{" << s.code << ", " << s.map << ", " << s.id << "}"; }

void CmpTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzCmp");
  plugin->Handshake("TQZCMP100");
  host.ClearLog();
}

devhost::Document& CmpTest::Write(const CmpDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

void CmpTest::Call(const std::string& exportName, const std::string& key, uint32_t h) {
  plugin->Verb(exportName, h, key);
}

devhost::Document& CmpTest::Load(const CmpDocument& document, uint32_t h) {
  devhost::Document& doc = Write(document, h);
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
  return doc;
}

void CmpTest::FailedRun(uint32_t h) {
  ExpectBox(Boxed(kMajorError));
  Run(h);
}

bool CmpTest::Save(uint32_t h) { return plugin->Save("SAVSETCMP", h, kRunKey); }

void CmpTest::ChangeTable(int k, const devhost::Words& words, uint32_t h) {
  devhost::Datum& d = host.Doc(int32_t(h)).At(Config(k));
  d.value = words;
  d.changeCount += 1;
  Call("VALSETCMP", Config(k), h);
}

void CmpTest::ChangeKnock(int32_t value, uint32_t h) {
  devhost::Datum& d = host.Doc(int32_t(h)).At(kKnockDetection);
  d.value = value;
  d.changeCount = 1;
  Call("KNKSETCMP", kKnockDetection, h);
}

void CmpTest::ExpectBox(const std::string& text, int answer, std::function<void()> whileUp) {
  plat::ui::test::Script::Instance().Box(text, answer, std::move(whileUp));
}

void CmpTest::OnMapDialog(std::vector<step::Step> steps) {
  plat::ui::test::Script::Instance().OnDialog(step::DialogMatch::Template(kMapDialog), std::move(steps));
}

bool CmpTest::ReportShown() { return devhost::WindowShown(Report()); }

Rows CmpTest::ReportRows() { return devhost::ListRows(Report(), kReportList); }

std::vector<std::string> CmpTest::TextsWritten(const std::string& name) const {
  std::vector<std::string> texts;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == name) texts.push_back(c.sent.Text());
  return texts;
}

std::vector<devhost::Words> CmpTest::TablesWritten(const std::string& name) const {
  std::vector<devhost::Words> tables;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == name) tables.push_back(c.sent.Words());
  return tables;
}

std::vector<std::pair<std::string, int32_t>> CmpTest::Switches(int32_t code) const {
  std::vector<std::pair<std::string, int32_t>> out;
  for (const auto& c : host.CallsOf(code)) out.emplace_back(c.name, c.sent.Int());
  return out;
}

}  // namespace cmptest
