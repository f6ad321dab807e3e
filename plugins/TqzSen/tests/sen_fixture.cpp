#include "sen_fixture.h"

#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"

namespace sentest {
namespace {

constexpr int32_t kReportList = 1081;

plat::ui::Wnd* Report(const std::string& title) {
  return plat::ui::test::Desktop::FindByTitle(title + " " + kMachine);
}

std::string Capitals(const std::string& label) {
  return plat::text::ToUtf8(plat::text::ToUpper(plat::text::FromUtf8(label)));
}

}  // namespace

std::string MeasurementHeading(std::size_t i) { return Capitals(MeasurementLabel(i)); }
std::string ConversionMapHeading(std::size_t i) { return Capitals(ConversionMapLabel(i)); }
std::string AverageConfigHeading(std::size_t i) { return Capitals(AverageConfigLabel(i)); }

void SenTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzSen");
  plugin->Handshake("TQZSEN100");
  host.ClearLog();
}

devhost::Document& SenTest::Write(const SenDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

void SenTest::Verb(const std::string& verb, uint32_t h, const std::string& key) {
  plugin->Verb(verb + "SETSEN", h, key);
}

void SenTest::Loaded(uint32_t h) {
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
}

bool SenTest::Save(uint32_t h) { return plugin->Save("SAVSETSEN", h, kRunKey); }

void SenTest::ExpectBox(const std::string& text, int answer, std::function<void()> whileUp) {
  plat::ui::test::Script::Instance().Box(text, answer, std::move(whileUp));
}

bool SenTest::ReportExists(const std::string& title) { return Report(title) != nullptr; }

bool SenTest::ReportShown(const std::string& title) { return devhost::WindowShown(Report(title)); }

std::vector<std::string> SenTest::ReportRows(const std::string& title) {
  return devhost::ListRows(Report(title), kReportList);
}

}  // namespace sentest
