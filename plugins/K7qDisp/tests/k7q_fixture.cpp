#include "k7q_fixture.h"

#include <ostream>

#include "fw/host_api.h"
#include "plat/ui/test.h"

namespace k7qtest {

void PrintTo(const Write& w, std::ostream* os) { *os << "{" << w.name << ", \"" << w.text << "\"}"; }

void K7qTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("K7qDisp");
  plugin->Handshake("K7QDISP100");
  host.ClearLog();
}

devhost::Document& K7qTest::Write(int32_t flags, uint32_t h) {
  devhost::Document& doc = host.Doc(int32_t(h));
  doc.Add(devhost::Datum{.name = kFlags, .id = 0x00020001, .value = flags, .notices = devhost::Names{"VALENGSTA"}});
  doc.Add(devhost::Datum{.name = kRegime, .id = 0x00030001, .value = std::string(), .notices = devhost::Names{}});
  doc.Add(devhost::Datum{.name = kMotor, .id = 0x00030002, .value = std::string(), .notices = devhost::Names{}});
  host.ClearLog();
  return doc;
}

void K7qTest::Begin(const std::string& key, uint32_t h) { plugin->Verb("DEBENGSTA", h, key); }
void K7qTest::Reset(const std::string& key, uint32_t h) { plugin->Verb("RSTENGSTA", h, key); }
void K7qTest::Notice(const std::string& datum, uint32_t h) { plugin->Verb("VALENGSTA", h, datum); }

void K7qTest::ChangeFlags(int32_t flags, uint32_t h) { host.Change(int32_t(h), kFlags, flags); }

void K7qTest::ExpectBox(const std::string& text) { plat::ui::test::Script::Instance().Box(text, plat::ui::IDOK); }

Writes K7qTest::TakeWrites() {
  Writes writes;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA)) {
    if (c.result != 0) continue;
    writes.push_back({c.name, c.sent.Text()});
    // The host is sent the text with its NUL and nothing after it.
    EXPECT_EQ(c.sent.kind, int32_t(writes.back().text.size() + 1)) << c.name;
    EXPECT_TRUE(!c.sent.bytes.empty() && c.sent.bytes.back() == 0) << c.name;
  }
  host.ClearLog();
  return writes;
}

}  // namespace k7qtest
