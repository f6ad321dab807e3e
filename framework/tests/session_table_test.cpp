// The application object's table of sessions, seen through RUN and a formatter.
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "plat/ui/test.h"

namespace {

using devhost::Fault;

class SessionTableTest : public devhost::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    plugin = &LoadPlugin("TqzFix");
    plugin->Handshake("TQZFIX100");
    host.ClearLog();
  }
  // Datum 0 of the fixture formats the session's RUN count: blanks tell that there is none.
  std::string Runs(uint32_t handle) { return plugin->Format("VALFIX", handle, 0, 0, 0); }

  devhost::Plugin* plugin = nullptr;
};

TEST_F(SessionTableTest, RunCreatesTheSessionOnceAndReusesIt) {
  plugin->Verb("RUNSETFIX", 9, "DESC_A");
  EXPECT_EQ(Runs(9), "    1000");
  plugin->Verb("RUNSETFIX", 9, "DESC_A");
  EXPECT_EQ(Runs(9), "    2000");
  // The host level is read when the session is created, the machine name then and again by the
  // RUN that loads (the second RUN finds the setting loaded and does nothing).
  EXPECT_EQ(host.CallsOf(fw::ACT_HOST_LEVEL).size(), 1u);
  EXPECT_EQ(host.CallsOf(fw::ACT_MACHINE_NAME).size(), 2u);
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_EQ(Runs(10), "        ");
}

TEST_F(SessionTableTest, TheLastHandleHasASessionButTheNextDoesNot) {
  plugin->Verb("RUNSETFIX", 1023, "DESC");
  EXPECT_EQ(Runs(1023), "    1000");

  plugin->Verb("RUNSETFIX", 1024, "DESC");
  // The host was answered with the module's RST for the same handle and key.
  EXPECT_EQ(host.Exports().back().name, "RSTSETFIX");
  EXPECT_EQ(host.Exports().back().handle, 1024);
  EXPECT_EQ(host.Exports().back().key, "DESC");
  EXPECT_EQ(Runs(1024), "        ");
  // Nothing was asked for handle 1024; the host is still told that the request has ended.
  EXPECT_EQ(host.CallsOf(fw::ACT_HOST_LEVEL).size(), 1u);
  ASSERT_EQ(host.EndActions().size(), 1u);
  EXPECT_EQ(host.EndActions()[0].handle, 1024);
  EXPECT_EQ(host.EndActions()[0].key, "DESC");
}

TEST_F(SessionTableTest, ADocumentBelowLevelThreeGetsNoSessionAndNoBox) {
  host.Doc(3).hostLevel = 2;
  plugin->Verb("RUNSETFIX", 3, "DESC");
  EXPECT_EQ(Runs(3), "        ");
  ASSERT_EQ(host.EndActions().size(), 1u);
  EXPECT_EQ(host.EndActions()[0].handle, 3);
  EXPECT_EQ(host.EndActions()[0].key, "DESC");
  EXPECT_TRUE(plat::ui::test::Journal::Instance().Boxes().empty());

  // A later RUN, at a level that allows it, creates the session afresh.
  host.Doc(3).hostLevel = 3;
  plugin->Verb("RUNSETFIX", 3, "DESC");
  EXPECT_EQ(Runs(3), "    1000");
}

struct UnreadableCase {
  const char* what;
  int32_t code;
  int32_t result;
  bool once;
  const char* box;
};

class SessionUnreadableTest : public SessionTableTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(SessionUnreadableTest, ShowsTheHostErrorAndEndsTheRequest) {
  const auto& c = GetParam();
  Fault f;
  f.code = c.code;
  f.result = c.result;
  f.once = c.once;
  host.Inject(f);
  plat::ui::test::Script::Instance().Box(c.box);
  plugin->Verb("RUNSETFIX", 6, "DESC");
  EXPECT_EQ(Runs(6), "        ");
  ASSERT_EQ(host.EndActions().size(), 1u);
  EXPECT_EQ(host.EndActions()[0].key, "DESC");
  auto boxes = plat::ui::test::Journal::Instance().Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, plat::ui::Icon::Error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionUnreadableTest,
    ::testing::Values(
        // The box reads the name again: a name that fails once is there, one that always fails is not.
        UnreadableCase{"name_fails_once", fw::ACT_MACHINE_NAME, 1, true, "ECU-1\nAction canceled\nDll data error"},
        UnreadableCase{"name_always_fails", fw::ACT_MACHINE_NAME, 7, false, "Machine\nAction canceled\nUnknown error"},
        UnreadableCase{"level_internal_error", fw::ACT_HOST_LEVEL, -1, true,
                       "ECU-1\nAction canceled\nTolmira internal error"},
        UnreadableCase{"level_rights", fw::ACT_HOST_LEVEL, 4, true, "ECU-1\nAction canceled\nAcces rights too low"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SessionTableTest, AMalformedMachineNameIsAnInternalError) {
  Fault f;
  f.code = fw::ACT_MACHINE_NAME;
  f.answer = devhost::RawAnswer::TextWithoutNul("ECU");
  f.once = true;
  host.Inject(f);
  plat::ui::test::Script::Instance().Box("Action canceled\nTolmira internal error");
  plugin->Verb("RUNSETFIX", 6, "DESC");
  EXPECT_EQ(Runs(6), "        ");
  EXPECT_EQ(host.EndActions().size(), 1u);
}

TEST_F(SessionTableTest, UnloadingDeletesEverySession) {
  for (uint32_t h : {0u, 8u, 1023u}) plugin->Verb("RUNSETFIX", h, "DESC");
  host.UnloadAll();
  // Loaded again, the library starts with an empty table.
  plugin = &LoadPlugin("TqzFix");
  EXPECT_EQ(Runs(8), "        ");
}

}  // namespace
