// The knock command: its finding while the knock detection is off, and its pilot map, datum,
// action and function switched with the knock detection.
#include <gtest/gtest.h>

#include "cmp_fixture.h"
#include "fw/host_api.h"

namespace cmptest {
namespace {

using KnockTest = CmpTest;
using Switched = std::vector<std::pair<std::string, int32_t>>;

// What the knock command's items are switched to, in order: pilot map and datum, action, function.
struct KnockSwitches {
  Switched data;
  Switched actions;
  Switched functions;
};

KnockSwitches AllFour(int32_t on) {
  return {{{Map(kKnock), on}, {kKnockVariable, on}}, {{kKnockAction, on}}, {{Map(kKnock), on}}};
}

class KnockSwitchTest : public KnockTest {
 protected:
  void ExpectSwitched(const KnockSwitches& s) {
    EXPECT_EQ(Switches(fw::ACT_ENABLE_DATA), s.data);
    EXPECT_EQ(Switches(fw::ACT_ENABLE_ACTION), s.actions);
    EXPECT_EQ(Switches(fw::ACT_ENABLE_FUNCTION), s.functions);
  }
};

TEST_F(KnockSwitchTest, AnActiveCommandWithTheDetectionOffIsAFindingAndStaysOn) {
  CmpDocument d;
  d.knockDetection = 2;  // bit 0 clear
  Write(d);
  Run();
  ExpectSwitched(AllFour(1));
  EXPECT_EQ(MarksSent(Config(kKnock)), std::vector<int32_t>{1});
  EXPECT_EQ(TextsWritten(State(kKnock)), std::vector<std::string>{kErrorState});
  EXPECT_TRUE(Save());
  EXPECT_EQ(ReportRows(), (Rows{"COMMAND CKNK", kKnockInactive, ""}));
}

TEST_F(KnockSwitchTest, WithoutTheActionTheDetectionOffIsNoFinding) {
  CmpDocument d;
  d.knockDetection = 0;
  devhost::Document& doc = Write(d);
  doc.accessLevel = 5;
  host.settings.actions.clear();
  Run();
  EXPECT_EQ(MarksSent(Config(kKnock)), std::vector<int32_t>{0});
  EXPECT_EQ(TextsWritten(State(kKnock)), std::vector<std::string>{kActivated});
  ExpectSwitched({{{Map(kKnock), 0}, {kKnockVariable, 0}}, {}, {{Map(kKnock), 0}}});
  EXPECT_FALSE(Save());
}

TEST_F(KnockSwitchTest, AnInactiveCommandIsSwitchedWithTheDetection) {
  CmpDocument d;
  d.knockDetection = 0;
  d.commands[kKnock].vertical = -1;
  Write(d);
  Run();
  ExpectSwitched(AllFour(0));
  EXPECT_FALSE(Save());
  host.ClearLog();
  // Turned on, every command is checked again and the knock items come back.
  ChangeKnock(1);
  ExpectSwitched(AllFour(1));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(MarksSent(Config(k)), std::vector<int32_t>{0}) << k;
}

TEST_F(KnockSwitchTest, AnotherDatumOrAnUnchangedCountIsNoKnockNotice) {
  CmpDocument d;
  d.knockDetection = 0;
  d.commands[kKnock].vertical = -1;
  Load(d);
  Call("KNKSETCMP", Config(0));
  host.Doc(kLive).At(kKnockDetection).value = 1;
  host.Doc(kLive).At(kKnockDetection).changeCount = 0;
  Call("KNKSETCMP", kKnockDetection);
  EXPECT_TRUE(Switches(fw::ACT_ENABLE_DATA).empty());
}

TEST_F(KnockSwitchTest, WhileTheEditorIsOpenTheCheckWaitsForTheEndOfTheAction) {
  CmpDocument d;
  d.knockDetection = 0;
  d.commands[kKnock].vertical = -1;
  Load(d);
  OnMapDialog({step::Host([&] {
                 ChangeKnock(1);
                 devhost::Words w = CommandDraft{}.TableWords();
                 w[4] = Low(kUnknownId);
                 ChangeTable(0, w);
                 EXPECT_TRUE(Switches(fw::ACT_ENABLE_DATA).empty());
                 EXPECT_TRUE(MarksSent(Config(0)).empty());
               }),
               step::PressCancel()});
  BeginScale("X_" + Map(0));
  EXPECT_EQ(EndKeys(), Keys{"X_" + Map(0)});
  ExpectSwitched(AllFour(1));
  EXPECT_EQ(MarksSent(Config(0)), std::vector<int32_t>{1});
}

}  // namespace
}  // namespace cmptest
