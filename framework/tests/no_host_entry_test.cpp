// A host executable without ACTIONDLL: every host call fails, and nothing crashes.
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "plat/ui/test.h"

namespace {

using NoHostEntryTest = devhost::HostTest;

TEST_F(NoHostEntryTest, TheHandshakeAnswersTwoZeros) {
  auto& plugin = LoadPlugin("TqzFix");
  auto answer = plugin.Handshake("TQZFIX100");
  EXPECT_EQ(answer.kind, 8);
  EXPECT_EQ(answer.version, 0);
  EXPECT_EQ(answer.language, 0);
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(NoHostEntryTest, RunShowsTheInternalErrorAndKeepsNoSession) {
  auto& plugin = LoadPlugin("TqzFix");
  plugin.Handshake("TQZFIX100");
  auto& script = plat::ui::test::Script::Instance();
  // Host level, then machine name: each failed read shows its box, with the default name.
  script.Box("Machine\nAction canceled\nTolmira internal error");
  script.Box("Machine\nAction canceled\nTolmira internal error");
  plugin.Verb("RUNSETFIX", 2, "DESC");
  EXPECT_EQ(plugin.Format("VALFIX", 2, 0, 0, 0), "        ");
  EXPECT_TRUE(host.Calls().empty());
}

}  // namespace
