// The description text: one line per group as each check writes it, and its rewrite when the
// title of an activation variable changes (TIT).
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "mds_fixture.h"

namespace mdstest {
namespace {

constexpr const char* kRotactorOnly =
    "Modification group #1\tactivated on \"Rotactor\"\nModification group #2\tnot enabled\nModification group "
    "#3\tnot enabled";

MdsDocument RotactorOnGroup1() {
  MdsDocument d;
  d.groups = {{kRotactorId, 1, 1}, kNoGroup, {int32_t(0x00070000), 0, 0}};
  return d;
}

TEST_F(MdsTest, TheDescriptionListsTheThreeGroups) {
  Write(RotactorOnGroup1());
  Run();
  EXPECT_EQ(Descriptions(), std::vector<std::string>{kRotactorOnly});
  // Written as a NUL-terminated text.
  const auto writes = host.CallsOf(fw::ACT_WRITE_DATA);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].sent.kind, int32_t(std::string(kRotactorOnly).size() + 1));
}

TEST_F(MdsTest, TheDescriptionNamesEachGroupsOwnVariable) {
  MdsDocument draft;
  draft.groups = {{kEngineSpeedId, 100, 120}, {kUnknownId, 0, 0}, {kRotactorId, 2, 2}};
  Write(draft);
  Run();
  // A group whose variable is unknown reads "not enabled", though the check finds it at fault.
  EXPECT_EQ(Descriptions(), std::vector<std::string>{
                                "Modification group #1\tactivated on \"Engine speed\"\nModification group #2\tnot "
                                "enabled\nModification group #3\tactivated on \"Rotactor\""});
  EXPECT_TRUE(Save());
}

TEST_F(MdsTest, AnUnreadableLabelGivesWayToTheDatumName) {
  Write(RotactorOnGroup1());
  host.Inject(devhost::Failing(fw::ACT_LABEL_TEXT, kRotactor, true, 3));
  ExpectBox(Boxed(kActionError));
  Run();
  EXPECT_EQ(Descriptions(), std::vector<std::string>{
                                "Modification group #1\tactivated on \"ROTACTOR_POS\"\nModification group #2\tnot "
                                "enabled\nModification group #3\tnot enabled"});
}

TEST_F(MdsTest, ATableOfUnknownSizeGetsAnEmptyDescription) {
  MdsDocument draft;
  draft.signature = {3, 4, 6, 8, 10};
  Write(draft);
  Run();
  EXPECT_EQ(Descriptions(), std::vector<std::string>{""});
}

TEST_F(MdsTest, ANewTitleOfAVariableOfTwoGroupsRewritesTheDescriptionOnce) {
  MdsDocument draft;
  draft.groups = {{kRotactorId, 1, 1}, {kRotactorId, 2, 2}, {kEngineSpeedId, 150, 160}};
  Load(draft);
  ChangeLabel(kRotactor, "Mode switch");
  EXPECT_EQ(Descriptions(), std::vector<std::string>{
                                "Modification group #1\tactivated on \"Mode switch\"\nModification group "
                                "#2\tactivated on \"Mode switch\"\nModification group #3\tactivated on \"Engine speed\""});
  // Neither the check nor the report is touched.
  EXPECT_EQ(CallCount(fw::ACT_DATA_RANGE), 0u);
  EXPECT_TRUE(MarksSent(kTable).empty());
}

TEST_F(MdsTest, ANewTitleOfAnyOtherDatumChangesNothing) {
  Load(RotactorOnGroup1());
  for (const char* name : {kEngineSpeed, kTable, kDescription, "NO_SUCH_DATUM"}) ChangeLabel(name, "Renamed");
  EXPECT_TRUE(Descriptions().empty());
  EXPECT_EQ(CallCount(fw::ACT_LABEL_TEXT), 0u);
}

// The variables are those of the last check: a group switched to another variable by a VAL
// follows the new one.
TEST_F(MdsTest, TheTitlesFollowedAreThoseOfTheLastCheck) {
  Load(RotactorOnGroup1());
  MdsDocument moved;
  moved.groups = {{kEngineSpeedId, 150, 150}, kNoGroup, kNoGroup};
  ChangeTable(moved.TableWords());
  host.ClearLog();
  ChangeLabel(kRotactor, "Mode switch");
  EXPECT_TRUE(Descriptions().empty());
  ChangeLabel(kEngineSpeed, "Engine rpm");
  EXPECT_EQ(Descriptions(), std::vector<std::string>{
                                "Modification group #1\tactivated on \"Engine rpm\"\nModification group #2\tnot "
                                "enabled\nModification group #3\tnot enabled"});
}

// A table re-read with another length while the edit holds its check back: TIT writes nothing,
// for words 5 to 16 of such a table mean nothing.
TEST_F(MdsTest, ANewTitleWritesNothingForATableOfAnotherLength) {
  Load(RotactorOnGroup1());
  devhost::Words shorter = RotactorOnGroup1().TableWords();
  shorter.resize(12);
  shorter[0] = 24;
  OnEditor({step::Host([&] {
              ChangeTable(shorter);
              ChangeLabel(kRotactor, "Mode switch");
            }),
            step::PressCancel()});
  Deb();
  EXPECT_EQ(Descriptions(), std::vector<std::string>{""});  // the deferred check at RST, only
}

TEST_F(MdsTest, TitlesOfAClosedSettingAreNotFollowed) {
  Load(RotactorOnGroup1());
  Call("CLSSETMDS", kRunKey);
  ChangeLabel(kRotactor, "Mode switch");
  EXPECT_TRUE(Descriptions().empty());
}

}  // namespace
}  // namespace mdstest
