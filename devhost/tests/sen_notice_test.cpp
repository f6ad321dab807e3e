// A change notice that the document names, through the measurement inputs plug-in as it stands:
// the channel assignment table names VERSETSEN, so the plug-in's own rebuild of it during RUN is
// followed by that export alone, and the plug-in's echo rule skips it.
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "sen_document.h"

namespace {

using sentest::kChannelAssign;
using sentest::WordsOf;

constexpr int32_t kLive = 8;

class SenNoticeTest : public devhost::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    plugin = &LoadPlugin("TqzSen");
    plugin->Handshake("TQZSEN100");
    doc = &sentest::SenDocument(2).WriteTo(host, kLive);
    WordsOf(*doc, kChannelAssign) = {8, 7, 7, 7};  // one word too many: RUN rebuilds it
    // As the host's configuration says: this table has its notice, the other data none.
    for (auto& d : doc->data) d.notices = devhost::Names{};
    doc->At(kChannelAssign).notices = devhost::Names{"VERSETSEN"};
    host.settings.changeNotices = devhost::Delivery::AtOnce;
    host.ClearLog();
  }

  std::vector<std::string> HostVerbs() const {
    std::vector<std::string> out;
    for (const auto& e : host.Exports())
      if (e.byHost) out.push_back(e.name + "(" + e.key + ")");
    return out;
  }
  std::size_t CallsFor(int32_t code, const std::string& name) const {
    std::size_t n = 0;
    for (const auto& c : host.Calls()) n += c.code == code && c.name == name;
    return n;
  }

  devhost::Plugin* plugin = nullptr;
  devhost::Document* doc = nullptr;
};

TEST_F(SenNoticeTest, ThePluginsOwnWriteIsFollowedByTheNamedNoticeAloneAndSkipped) {
  plugin->Verb("RUNSETSEN", kLive, sentest::kRunKey);
  EXPECT_EQ(WordsOf(*doc, kChannelAssign), (devhost::Words{6, 1, 2}));
  // Every other datum written during RUN names no notice, so nothing else came.
  EXPECT_EQ(HostVerbs(), std::vector<std::string>{"VERSETSEN(TAB_AFFCHN)"});
  EXPECT_EQ(host.Exports().back().depth, 2u);  // inside the write
  // The echo: the notice read nothing, wrote nothing; the table went to the machine once.
  EXPECT_EQ(CallsFor(fw::ACT_CHANGE_COUNT, kChannelAssign), 0u);
  EXPECT_EQ(CallsFor(fw::ACT_WRITE_DATA, kChannelAssign), 1u);
  ASSERT_EQ(host.Transmissions().size(), 1u);
  EXPECT_EQ(host.Transmissions()[0].name, kChannelAssign);
  EXPECT_TRUE(host.Unrouted().empty());

  // The echo bit was spent: a change the host makes afterwards is one for the plug-in.
  host.ClearLog();
  host.Change(kLive, kChannelAssign, devhost::Words{6, 1, 4});
  EXPECT_EQ(HostVerbs(), std::vector<std::string>{"VERSETSEN(TAB_AFFCHN)"});
  EXPECT_EQ(CallsFor(fw::ACT_CHANGE_COUNT, kChannelAssign), 1u);
  EXPECT_EQ(std::get<int32_t>(doc->At(sentest::ChannelVariable(1)).value), 4);
}

}  // namespace
