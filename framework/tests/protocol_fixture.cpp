#include "protocol_fixture.h"

#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"

namespace protocol {

void ProtocolTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzFix");
  plugin->Handshake("TQZFIX100");
  host.settings.actions[kAction] = {.id = 7, .enabled = 1, .target = kTable, .editRight = 1};
  host.ClearLog();
}

devhost::Document& ProtocolTest::Setting(uint32_t h, TableWords words) {
  devhost::Document& doc = host.Doc(int32_t(h));
  doc.Add({.name = kRunKey, .id = 0x10010, .kind = 1, .value = devhost::Ints{8, kTableId}});
  doc.Add({.name = kTable,
           .id = kTableId,
           .kind = 1,
           .value = devhost::Words{10, kSignature, words.reset, words.value, words.limit}});
  doc.Add({.name = kRpm, .id = 0x10020, .value = 0});
  doc.link = 1;
  return doc;
}

std::vector<uint16_t> ProtocolTest::DocumentTable(uint32_t h) {
  return std::get<devhost::Words>(host.Doc(int32_t(h)).At(kTable).value);
}

void ProtocolTest::Verb(const std::string& verb, uint32_t h, const std::string& key) {
  plugin->Verb(verb + "SETFIX", h, key);
}

void ProtocolTest::Loaded(uint32_t h) {
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
}

bool ProtocolTest::Save(uint32_t h, const std::string& key) { return plugin->Save("SAVSETFIX", h, key); }

int32_t ProtocolTest::Number(uint32_t h, int32_t datumId) {
  int32_t v = 0;
  std::string text = plugin->Format("VALFIX", h, datumId, 0, 0);
  if (!plat::text::ParseIntEx(text, v)) ADD_FAILURE() << "no session on handle " << h << ": \"" << text << "\"";
  return v;
}

std::vector<plat::ui::Icon> ProtocolTest::BoxIcons() {
  std::vector<plat::ui::Icon> out;
  for (const auto& b : plat::ui::test::Journal::Instance().Boxes()) out.push_back(b.icon);
  return out;
}

std::vector<int32_t> ProtocolTest::Transmitted(int32_t mode) {
  std::vector<int32_t> handles;
  for (const auto& t : host.Transmissions())
    if (t.mode == mode && t.name != "VSYS_RSTMAC") handles.push_back(t.handle);
  return handles;
}

namespace {

constexpr int32_t kReportList = 1001;

plat::ui::Wnd* Report() {
  return plat::ui::test::Desktop::FindByTitle(std::string("Fixture configuration errors ") + kMachine);
}

}  // namespace

bool ProtocolTest::ReportExists() { return Report() != nullptr; }

bool ProtocolTest::ReportShown() { return devhost::WindowShown(Report()); }

std::vector<std::string> ProtocolTest::ReportRows() {
  return devhost::ListRows(Report(), kReportList);
}

void ProtocolTest::ExpectEdit(int answer, std::function<void()> whileUp) {
  plat::ui::test::Script::Instance().Box(kEditBox, answer, std::move(whileUp));
}

void ProtocolTest::ExpectBox(const std::string& text, int answer, std::function<void()> whileUp) {
  plat::ui::test::Script::Instance().Box(text, answer, std::move(whileUp));
}

}  // namespace protocol
