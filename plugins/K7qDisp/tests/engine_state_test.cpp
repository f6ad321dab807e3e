// The engine state texts through the action's exports: what a start writes for a flag word, and
// which texts a new flag word rewrites while the action runs.
#include <gtest/gtest.h>

#include "k7q_fixture.h"

namespace k7qtest {
namespace {

using EngineStateTest = K7qTest;

TEST_F(EngineStateTest, AStartWritesTheRegimeTextThenTheUsageText) {
  struct Case {
    int32_t flags;
    const char* regime;
    const char* motor;
  };
  const Case cases[] = {
      {0x8002, "Engine\tstopped\nFlywheel teeth\tnot seen\nEngine dynamic phase\tnot fetched", "Engine\tusage not ready"},
      {0x16DE,
       "Engine\trunning\nSynchronisation\tcompleted\nIntake phase mark\tfound\nExhaust phase mark\tfound",
       "Engine\tphased"},
      {0x000A, "Engine\trunning\nFlywheel teeth\tseen\nIntake phase teeth\tnot seen\nExhaust phase mark\tnot used",
       "Engine\tusage not ready"},
      // No phase management: two lines; ready without phase management is "not phased".
      {0x4010, "Engine\tstarting\nFlywheel teeth\tseen", "Engine\tnot phased"},
      {0x0000, "Engine\trunning\nFlywheel teeth\tseen", "Engine\tusage not ready"},
      // Synchronisation: lost before completed before searched again, all before the teeth.
      {0x9800 | 0x1000, "Engine\tstopped\nSynchronisation\tlost", "Engine\tusage not ready"},
      {0x3000, "Engine\trunning\nSynchronisation\tcompleted", "Engine\tusage not ready"},
      {0xA000, "Engine\tstopped\nSynchronisation\tsearch againg", "Engine\tusage not ready"},
      // The dynamic phase, without marks.
      {0x0012, "Engine\trunning\nFlywheel teeth\tseen\nEngine dynamic phase\tnot found", "Engine\tphased"},
      {0x0202, "Engine\trunning\nFlywheel teeth\tseen\nEngine dynamic phase\tfound", "Engine\tusage not ready"},
      // The intake line: lost first, then a stopped engine, the teeth, the mark.
      {0x810E, "Engine\tstopped\nFlywheel teeth\tnot seen\nIntake phase mark\tlost\nExhaust phase teeth\tnot fetched",
       "Engine\tusage not ready"},
      {0x060E | 0x0020,
       "Engine\trunning\nFlywheel teeth\tseen\nIntake phase mark\tfound\nExhaust phase mark\tlost",
       "Engine\tusage not ready"},
      {0x040E, "Engine\trunning\nFlywheel teeth\tseen\nIntake phase mark\tnot found\nExhaust phase teeth\tnot seen",
       "Engine\tusage not ready"},
      {0x048E, "Engine\trunning\nFlywheel teeth\tseen\nIntake phase mark\tnot found\nExhaust phase mark\tnot found",
       "Engine\tusage not ready"},
      {0x800E | 0x0400 | 0x0080,
       "Engine\tstopped\nFlywheel teeth\tnot seen\nIntake phase teeth\tnot fetched\nExhaust phase teeth\tnot fetched",
       "Engine\tusage not ready"},
  };
  for (const Case& c : cases) {
    Write(c.flags, kHandle);
    Begin();
    EXPECT_EQ(TakeWrites(), (Writes{{kRegime, c.regime}, {kMotor, c.motor}})) << std::hex << c.flags;
    Reset();
    EXPECT_TRUE(EndKeys().empty());
  }
}

TEST_F(EngineStateTest, ANewFlagWordRewritesTheTextsThatShowWhatChanged) {
  struct Case {
    int32_t before;
    int32_t after;
    bool regime;
    bool motor;
  };
  const Case cases[] = {
      {0x16DE, 0x16DE, false, false},            // the same word
      {0x16DE, 0x16DF, false, false},            // the lowest bit is shown by neither
      {0x16DE, 0x16CE, false, true},             // usage ready
      {0x16DE, 0x16D6, true, true},              // the marks bit: both depend on it
      {0x16DE, 0x16DA, true, true},              // the exhaust phase bit
      {0x16DE, 0x14DE, true, false},             // intake teeth
      {0x16DE, 0x96DE, true, false},             // engine stopped
      {0x16DE, 0x16DE | 0x10000, true, true},    // the high half of the word
      {0x0000, 0x0002, true, true},              // phase management begins
  };
  for (const Case& c : cases) {
    Write(c.before);
    Begin();
    TakeWrites();
    ChangeFlags(c.after);
    std::vector<std::string> written;
    for (const auto& w : TakeWrites()) written.push_back(w.name);
    std::vector<std::string> expected;
    if (c.regime) expected.push_back(kRegime);
    if (c.motor) expected.push_back(kMotor);
    EXPECT_EQ(written, expected) << std::hex << c.before << " -> " << c.after;
    Reset();
  }
}

TEST_F(EngineStateTest, TheTextsFollowTheFlagWordStepByStep) {
  Write(0x8002);
  Begin();
  TakeWrites();
  // The engine starts turning: only the regime text moves.
  ChangeFlags(0x0002);
  EXPECT_EQ(TakeWrites(), (Writes{{kRegime, "Engine\trunning\nFlywheel teeth\tseen\nEngine dynamic phase\tnot found"}}));
  // Usage ready and phased.
  ChangeFlags(0x0212);
  EXPECT_EQ(TakeWrites(), (Writes{{kRegime, "Engine\trunning\nFlywheel teeth\tseen\nEngine dynamic phase\tfound"},
                                  {kMotor, "Engine\tphased"}}));
  // The marks take over from the dynamic phase.
  ChangeFlags(0x021A);
  EXPECT_EQ(TakeWrites(),
            (Writes{{kRegime, "Engine\trunning\nFlywheel teeth\tseen\nIntake phase teeth\tnot seen\nExhaust phase mark\tnot used"},
                    {kMotor, "Engine\tphased"}}));
  EXPECT_TRUE(EndKeys().empty());
}

TEST_F(EngineStateTest, OnlyTheFlagWordOfARunningActionIsFollowed) {
  Write(0x8002);
  Begin();
  TakeWrites();
  // Another datum.
  host.Doc(kHandle).At(kFlags).value = int32_t(0x16DE);
  Notice(kMotor);
  Notice("flag_rpmmes_0");
  EXPECT_TRUE(host.Calls().empty());
  // After the reset, which itself sends nothing.
  Reset();
  EXPECT_TRUE(host.Calls().empty());
  Notice(kFlags);
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_TRUE(EndKeys().empty());
}

TEST_F(EngineStateTest, AResetWithAnotherKeyLeavesTheActionRunning) {
  Write(0x8002);
  Begin();
  Reset("DEB_OTHER");
  TakeWrites();
  ChangeFlags(0x8012);
  EXPECT_EQ(TakeWrites(), (Writes{{kMotor, "Engine\tphased"}}));
}

TEST_F(EngineStateTest, EveryStartWritesBothTextsAgain) {
  for (const int32_t flags : {0x16DE, -1}) {
    Write(flags);
    Begin();
    Reset();
    TakeWrites();
    // The same word: a new start still writes both, even a word of all ones.
    Begin();
    const Writes writes = TakeWrites();
    ASSERT_EQ(writes.size(), 2u) << flags;
    EXPECT_EQ(writes[0].name, kRegime);
    EXPECT_EQ(writes[1].name, kMotor);
    Reset();
  }
  // All ones: engine stopped wins, lost synchronisation, the intake mark lost, the exhaust mark lost.
  Write(-1);
  Begin();
  EXPECT_EQ(TakeWrites(),
            (Writes{{kRegime, "Engine\tstopped\nSynchronisation\tlost\nIntake phase mark\tlost\nExhaust phase mark\tlost"},
                    {kMotor, "Engine\tphased"}}));
}

}  // namespace
}  // namespace k7qtest
