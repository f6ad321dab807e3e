// The session of a handle and the refusals and failures of the engine state action: creation by
// the begin verb, the busy rule, unreadable and unwritable data.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "k7q_fixture.h"

namespace k7qtest {
namespace {

using SessionTest = K7qTest;
using devhost::Failing;

TEST_F(SessionTest, TheHandshakeRegistersTheModule) {
  host.ClearLog();
  plugin->Handshake("K7QDISP100");
  ASSERT_EQ(host.Registrations().size(), 1u);
  EXPECT_EQ(host.Registrations()[0].first, "K7QDISP");
}

TEST_F(SessionTest, TheSessionIsCreatedWhateverTheHostLevel) {
  for (const int32_t level : {0, 2, 3}) {
    const uint32_t h = kHandle + uint32_t(level) + 1;
    Write(0x8002, h).hostLevel = level;
    Begin(kKey, h);
    EXPECT_EQ(CallCount(fw::ACT_HOST_LEVEL), 0u);
    EXPECT_EQ(TakeWrites().size(), 2u) << level;
    EXPECT_TRUE(EndKeys().empty());
  }
}

TEST_F(SessionTest, WithoutAMachineNameNoSessionIsLeft) {
  Write(0x8002);
  host.Inject(Failing(fw::ACT_MACHINE_NAME, "", true, 1));
  ExpectBox(Boxed(kDataError));
  Begin();
  EXPECT_EQ(EndKeys(), (Keys{kKey}));
  EXPECT_TRUE(TakeWrites().empty());
  // No session: the notices and resets of the handle do nothing.
  Notice(kFlags);
  Reset();
  EXPECT_TRUE(host.Calls().empty());
  // The next begin creates it.
  Begin();
  EXPECT_EQ(TakeWrites().size(), 2u);
  EXPECT_TRUE(EndKeys().empty());
}

TEST_F(SessionTest, AHandleBeyondTheSessionTableIsEndedAtOnce) {
  Write(0x8002, 1024);
  Begin(kKey, 1024);
  EXPECT_EQ(EndKeys(), (Keys{kKey}));
  EXPECT_TRUE(TakeWrites().empty());
}

TEST_F(SessionTest, ABeginWhileTheActionRunsIsRefused) {
  Write(0x8002);
  Begin();
  TakeWrites();
  // Another key: the box, and that request alone is ended.
  ExpectBox(Boxed(kAnotherAction));
  Begin("DEB_SECOND");
  EXPECT_EQ(EndKeys(), (Keys{"DEB_SECOND"}));
  EXPECT_TRUE(TakeWrites().empty());
  // The running action's own key: the box, and no end, so the action goes on.
  ExpectBox(Boxed(kAnotherAction));
  Begin(kKey);
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_TRUE(TakeWrites().empty());
  ChangeFlags(0x8012);
  EXPECT_EQ(TakeWrites(), (Writes{{kMotor, "Engine\tphased"}}));
  // Its own reset ends it; a new begin is accepted.
  Reset();
  Begin("DEB_SECOND");
  EXPECT_EQ(TakeWrites().size(), 2u);
}

TEST_F(SessionTest, TheBusyBoxIsTheMachineNameAndItsWholeTextWithTheErrorIcon) {
  Write(0x8002);
  Begin();
  TakeWrites();
  ExpectBox(Boxed(kAnotherAction));
  Begin("DEB_SECOND");
  EXPECT_EQ(ShownBoxes(),
            (std::vector<devhost::ShownBox>{{Boxed(kAnotherAction), plat::ui::Icon::Error, plat::ui::Buttons::Ok}}));
}

TEST_F(SessionTest, AnUnreadableFlagWordWritesNothing) {
  struct Case {
    int32_t result;
    const char* text;
  };
  const Case cases[] = {{1, "Action canceled\nDll data error"},       {2, "Action canceled\nDll target error"},
                        {3, "Action canceled\nDll action error"},     {4, "Action canceled\nAcces rights too low"},
                        {5, "Action canceled\nDll transfert error"},  {-1, "Action canceled\nTolmira internal error"},
                        {9, "Action canceled\nUnknown error"}};
  for (const Case& c : cases) {
    Write(0x16DE);
    host.Inject(Failing(fw::ACT_READ_DATA, kFlags, true, c.result));
    ExpectBox(Boxed(c.text));
    Begin();
    EXPECT_TRUE(TakeWrites().empty()) << c.result;
    // The action runs: the next readable word writes both texts.
    Notice(kFlags);
    EXPECT_EQ(TakeWrites().size(), 2u) << c.result;
    Reset();
  }
}

TEST_F(SessionTest, AFlagWordOfAnotherFormIsNotRead) {
  Write(0x16DE);
  devhost::Fault malformed = Failing(fw::ACT_READ_DATA, kFlags, true, 0);
  malformed.answer = devhost::RawAnswer::TextWithoutNul("16DE");
  host.Inject(malformed);
  ExpectBox(Boxed("Action canceled\nTolmira internal error"));
  Begin();
  EXPECT_TRUE(TakeWrites().empty());
}

TEST_F(SessionTest, AFailedWriteIsNotRepeatedUntilItsTextChanges) {
  Write(0x8002);
  host.Inject(Failing(fw::ACT_WRITE_DATA, kRegime, true, 1));
  ExpectBox(Boxed(kDataError));
  Begin();
  // The usage text still follows.
  EXPECT_EQ(TakeWrites(), (Writes{{kMotor, "Engine\tusage not ready"}}));
  // A change the regime text does not show leaves it unwritten.
  ChangeFlags(0x8012);
  EXPECT_EQ(TakeWrites(), (Writes{{kMotor, "Engine\tphased"}}));
  ChangeFlags(0x0012);
  EXPECT_EQ(TakeWrites(), (Writes{{kRegime, "Engine\trunning\nFlywheel teeth\tseen\nEngine dynamic phase\tnot found"}}));
}

TEST_F(SessionTest, HandlesAreServedApart) {
  Write(0x8002, 8);
  Write(0x16DE, 9);
  Begin(kKey, 8);
  Begin(kKey, 9);
  EXPECT_TRUE(EndKeys().empty());
  TakeWrites();
  Reset(kKey, 8);
  ChangeFlags(0x0002, 8);
  ChangeFlags(0x16CE, 9);
  const Writes writes = TakeWrites();
  EXPECT_EQ(writes, (Writes{{kMotor, "Engine\tusage not ready"}}));
}

}  // namespace
}  // namespace k7qtest
