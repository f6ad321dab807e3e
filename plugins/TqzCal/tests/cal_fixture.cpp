#include "cal_fixture.h"

#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"

namespace caltest {
namespace {

plat::ui::Wnd* Report() { return plat::ui::test::Desktop::FindByTitle(std::string(kReportTitle) + " " + kMachine); }

}  // namespace

std::string ItemHeading(std::size_t i) {
  return plat::text::ToUtf8(plat::text::ToUpper(plat::text::FromUtf8(ItemLabel(i))));
}

void CalTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzCal");
  plugin->Handshake("TQZCAL100");
  host.ClearLog();
}

devhost::Document& CalTest::Write(const CalDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

void CalTest::Verb(const std::string& verb, const std::string& key, uint32_t h) {
  plugin->Verb(verb + "SETCAL", h, key);
}

void CalTest::Rac(const std::string& verb, const std::string& key, uint32_t h) {
  plugin->Verb(verb + "SETRAC", h, key);
}

void CalTest::Loaded(uint32_t h) {
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
}

bool CalTest::Save(uint32_t h) { return plugin->Save("SAVSETCAL", h, kRunKey); }

void CalTest::Tick(uint32_t ms, const std::string& key, uint32_t h) {
  host.Doc(int32_t(h)).clockMs = int32_t(ms);
  Verb("TIM", key, h);
}

void CalTest::ExpectBox(const std::string& text, int answer, std::function<void()> whileUp) {
  plat::ui::test::Script::Instance().Box(text, answer, std::move(whileUp));
}

void CalTest::InRacDialog(std::vector<plat::ui::test::Step> steps) {
  plat::ui::test::Script::Instance().OnDialog(plat::ui::test::DialogMatch::Template(kRacDialog), std::move(steps));
}

bool CalTest::ReportShown() { return devhost::WindowShown(Report()); }

std::vector<std::string> CalTest::ReportRows() { return devhost::ListRows(Report(), kReportList); }

std::string TextOf(plat::ui::Wnd& dialog, int32_t id) {
  plat::ui::Wnd* control = dialog.Child(id);
  return control ? plat::text::ToUtf8(control->GetText()) : std::string("<no control>");
}

int32_t ProgressOf(plat::ui::Wnd& dialog) {
  plat::ui::Wnd* control = dialog.Child(kProgress);
  return control ? plat::ui::Progress(*control).GetPos() : -1;
}

}  // namespace caltest
