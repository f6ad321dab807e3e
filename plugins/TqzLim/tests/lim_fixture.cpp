#include "lim_fixture.h"

#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/wnd.h"

namespace limtest {
namespace {

constexpr int32_t kReportList = 1015;

plat::ui::Wnd* Report() {
  return plat::ui::test::Desktop::FindByTitle(std::string("Engine RPM limiter configuration errors ") + kMachine);
}

}  // namespace

devhost::Fault Failing(int32_t code, const std::string& name, int32_t result) {
  devhost::Fault f;
  f.code = code;
  if (!name.empty()) f.name = name;
  f.result = result;
  return f;
}

void LimTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzLim");
  plugin->Handshake("TQZLIM100");
  host.ClearLog();
}

devhost::Document& LimTest::Write(const LimDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

devhost::Document& LimTest::Load(const LimDocument& document, uint32_t h) {
  devhost::Document& doc = Write(document, h);
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
  return doc;
}

void LimTest::Verb(const std::string& verb, uint32_t h, const std::string& key) {
  plugin->Verb(verb + "SETLIM", h, key);
}

bool LimTest::Save(uint32_t h) { return plugin->Save("SAVSETLIM", h, kRunKey); }

void LimTest::InDialog(std::vector<plat::ui::test::Step> steps) {
  plat::ui::test::Script::Instance().OnDialog(plat::ui::test::DialogMatch::Template(kDialog), std::move(steps));
}

std::vector<std::string> LimTest::BoxTexts() {
  std::vector<std::string> out;
  for (const auto& b : plat::ui::test::Journal::Instance().Boxes()) out.push_back(plat::text::ToUtf8(b.text));
  return out;
}

void LimTest::ExpectBox(const std::string& text, std::function<void()> whileUp) {
  plat::ui::test::Script::Instance().Box(text, plat::ui::IDOK, std::move(whileUp));
}

bool LimTest::ReportExists() { return Report() != nullptr; }
bool LimTest::ReportShown() { return devhost::WindowShown(Report()); }
std::vector<std::string> LimTest::ReportRows() { return devhost::ListRows(Report(), kReportList); }

std::vector<int32_t> LimTest::SentInts(int32_t code, const std::string& name) {
  std::vector<int32_t> values;
  for (const auto& c : host.CallsOf(code))
    if (c.name == name) values.push_back(c.sent.Int());
  return values;
}

std::size_t LimTest::CallCount(int32_t code, const std::string& name) {
  std::size_t n = 0;
  for (const auto& c : host.CallsOf(code))
    if (name.empty() || c.name == name) ++n;
  return n;
}

std::vector<devhost::Words> LimTest::WrittenTables() {
  std::vector<devhost::Words> tables;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == kTable) tables.push_back(c.sent.Words());
  return tables;
}

}  // namespace limtest
