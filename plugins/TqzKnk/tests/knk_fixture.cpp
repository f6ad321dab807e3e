#include "knk_fixture.h"

#include "plat/text.h"
#include "plat/ui/wnd.h"

namespace knktest {
namespace {

constexpr int32_t kReportList = 1025;

plat::ui::Wnd* Window(const std::string& title) {
  return plat::ui::test::Desktop::FindByTitle(title + " " + kMachine);
}

}  // namespace

void KnkTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzKnk");
  plugin->Handshake("TQZKNK100");
  host.ClearLog();
}

devhost::Document& KnkTest::Write(const KnkDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

void KnkTest::Verb(const std::string& verb, const std::string& key, uint32_t h) {
  plugin->Verb(verb + "KNK", h, key);
}

bool KnkTest::Save(uint32_t h) { return plugin->Save("SAVSETKNK", h, kRunKey); }

void KnkTest::Loaded(uint32_t h) {
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
}

void KnkTest::Loaded(const KnkDocument& document, uint32_t h) {
  Write(document, h);
  Loaded(h);
}

void KnkTest::ExpectBox(const std::string& text) { plat::ui::test::Script::Instance().Box(text); }

bool KnkTest::WindowExists(const std::string& title) { return Window(title) != nullptr; }

bool KnkTest::ReportShown(const std::string& title) { return devhost::WindowShown(Window(title)); }

std::vector<std::string> KnkTest::ReportRows(const std::string& title) {
  return devhost::ListRows(Window(title), kReportList);
}

std::vector<std::pair<std::string, int32_t>> KnkTest::Sent(int32_t code) {
  std::vector<std::pair<std::string, int32_t>> out;
  for (const auto& c : host.CallsOf(code)) out.emplace_back(c.name, c.sent.Int());
  return out;
}

std::vector<devhost::Words> KnkTest::WrittenTables(const std::string& name) {
  std::vector<devhost::Words> out;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == name && c.sent.kind > 0) out.push_back(c.sent.Words());
  return out;
}

}  // namespace knktest
