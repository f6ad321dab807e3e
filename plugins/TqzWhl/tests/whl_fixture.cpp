#include "whl_fixture.h"

#include "fw/host_api.h"
#include "plat/ui/wnd.h"

namespace whltest {
namespace {

constexpr int32_t kReportList = 1001;

plat::ui::Wnd* Report() {
  return plat::ui::test::Desktop::FindByTitle(std::string("Driving wheels configuration errors ") + kMachine);
}

}  // namespace

void WhlTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzWhl");
  plugin->Handshake("TQZWHL100");
  host.ClearLog();
}

devhost::Document& WhlTest::Write(const WhlDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

void WhlTest::Call(const std::string& exportName, const std::string& key, uint32_t h) {
  plugin->Verb(exportName, h, key);
}

void WhlTest::Loaded(uint32_t h) {
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
}

devhost::Document& WhlTest::Load(const WhlDocument& document, uint32_t h) {
  devhost::Document& doc = Write(document, h);
  Loaded(h);
  return doc;
}

bool WhlTest::Save(uint32_t h) { return plugin->Save("SAVSETWHL", h, kRunKey); }

void WhlTest::ChangeMask(int32_t mask, uint32_t h, int32_t count) {
  devhost::Datum& d = host.Doc(int32_t(h)).At(kMask);
  d.value = mask;
  d.changeCount = count;
  Call("VALSETWHL", kMask, h);
}

void WhlTest::ChangeSensors(const devhost::Words& words, uint32_t h, int32_t count) {
  devhost::Datum& d = host.Doc(int32_t(h)).At(kSensors);
  d.value = words;
  d.changeCount = count;
  Call("SENSETWHL", kSensors, h);
}

void WhlTest::ExpectBox(const std::string& text, int answer, std::function<void()> whileUp) {
  plat::ui::test::Script::Instance().Box(text, answer, std::move(whileUp));
}

void WhlTest::OnWheels(std::vector<step::Step> steps) {
  plat::ui::test::Script::Instance().OnDialog(step::DialogMatch::Template(kWheelsDialog), std::move(steps));
}

bool WhlTest::ReportShown() { return devhost::WindowShown(Report()); }

Rows WhlTest::ReportRows() { return devhost::ListRows(Report(), kReportList); }

std::vector<int32_t> WhlTest::Written(const std::string& name) const {
  std::vector<int32_t> values;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == name) values.push_back(c.sent.Int());
  return values;
}

}  // namespace whltest
