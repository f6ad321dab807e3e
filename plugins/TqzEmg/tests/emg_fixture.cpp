#include "emg_fixture.h"

#include "fw/host_api.h"
#include "plat/ui/wnd.h"

namespace emgtest {
namespace {

constexpr int32_t kReportList = 1049;

plat::ui::Wnd* Report() {
  return plat::ui::test::Desktop::FindByTitle(std::string("Engine configuration errors ") + kMachine);
}

}  // namespace

void EmgTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzEmg");
  plugin->Handshake("TQZEMG100");
  host.ClearLog();
}

devhost::Document& EmgTest::Write(const EmgDocument& document, uint32_t h) {
  devhost::Document& doc = host.Doc(int32_t(h));
  if (h >= kLive) doc.link = 1;
  document.Install(doc);
  host.ClearLog();
  return doc;
}

void EmgTest::Verb(const std::string& verb, uint32_t h, const std::string& key) {
  plugin->Verb(verb + "SETEMG", h, key);
}

void EmgTest::Loaded(uint32_t h) {
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
}

bool EmgTest::Save(uint32_t h) { return plugin->Save("SAVSETEMG", h, kRunKey); }

void EmgTest::OnDialog(std::vector<plat::ui::test::Step> steps) {
  plat::ui::test::Script::Instance().OnDialog(plat::ui::test::DialogMatch::Template(kEditDialog), std::move(steps));
}

void EmgTest::CancelledEdit(uint32_t h) {
  OnDialog({plat::ui::test::PressCancel()});
  Edit(h);
}

devhost::Document& EmgTest::EditIn(const EmgDocument& d, std::vector<plat::ui::test::Step> steps, uint32_t h) {
  devhost::Document& doc = Write(d, h);
  Loaded(h);
  OnDialog(std::move(steps));
  Edit(h);
  return doc;
}

void EmgTest::ExpectBox(const std::string& text, std::function<void()> whileUp) {
  plat::ui::test::Script::Instance().Box(text, plat::ui::IDOK, std::move(whileUp));
}

bool EmgTest::ReportExists() { return Report() != nullptr; }
bool EmgTest::ReportShown() { return devhost::WindowShown(Report()); }
std::vector<std::string> EmgTest::ReportRows() { return devhost::ListRows(Report(), kReportList); }

std::vector<std::string> EmgTest::WrittenNames() {
  std::vector<std::string> names;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA)) names.push_back(c.name);
  return names;
}

}  // namespace emgtest
