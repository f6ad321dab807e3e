// The homogeneity control: the rows of the report by section, the check state as SAV and DEB show
// it, the error mark by the table's access class, and the change notices of the table.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "mds_fixture.h"

namespace mdstest {
namespace {

struct CheckCase {
  const char* what;
  std::function<void(MdsDocument&)> draft;
  Rows rows;          // the report, empty when it stays hidden
  bool saveVetoed;
  std::vector<int32_t> marks;
};

class CheckTest : public MdsTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckTest, ReportsMarksAndJudgesTheSave) {
  MdsDocument draft;
  GetParam().draft(draft);
  Write(draft);
  Run();
  EXPECT_EQ(ReportShown(), !GetParam().rows.empty());
  if (!GetParam().rows.empty()) {
    EXPECT_EQ(ReportRows(), GetParam().rows);
  }
  EXPECT_EQ(MarksSent(kTable), GetParam().marks);
  EXPECT_EQ(Save(), GetParam().saveVetoed);
  EXPECT_EQ(host.Doc(kLive).vetoes.empty(), !GetParam().saveVetoed);
}

const Rows kSizeRows{kHeading1, kHeading2, kSizeUnknown, ""};

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckTest,
    ::testing::Values(
        CheckCase{"good", [](MdsDocument&) {}, {}, false, {0}},
        CheckCase{"16 words", [](MdsDocument& d) { d.signature = {3, 4, 6}; }, kSizeRows, true, {1}},
        CheckCase{"18 words", [](MdsDocument& d) { d.signature.push_back(0); }, kSizeRows, true, {1}},
        CheckCase{"wrong signature", [](MdsDocument& d) { d.signature = {3, 4, 6, 7}; },
                  {kSignatureUnknown, ""}, true, {1}},
        CheckCase{"group 2 names no datum", [](MdsDocument& d) { d.groups[1].id = kUnknownId; },
                  {GroupHeading(2), kVariableUnknown, ""}, true, {1}},
        CheckCase{"min equal to max", [](MdsDocument& d) { d.groups[0] = {kEngineSpeedId, 150, 150}; }, {}, false, {0}},
        CheckCase{"min one above max", [](MdsDocument& d) { d.groups[2] = {kEngineSpeedId, 151, 150}; },
                  {GroupHeading(3), kLimitsWrong, ""}, true, {1}},
        CheckCase{"min below the range", [](MdsDocument& d) { d.groups[0] = {kEngineSpeedId, 99, 150}; },
                  {GroupHeading(1), kLimitsWrong, ""}, true, {1}},
        CheckCase{"max above the range", [](MdsDocument& d) { d.groups[0] = {kEngineSpeedId, 100, 201}; },
                  {GroupHeading(1), kLimitsWrong, ""}, true, {1}},
        CheckCase{"range ends", [](MdsDocument& d) { d.groups[0] = {kEngineSpeedId, 100, 200}; }, {}, false, {0}},
        // A low word of 0 disables the group whatever its high word and limits hold.
        CheckCase{"low word 0", [](MdsDocument& d) { d.groups[1] = {int32_t(0x12340000), 900, 5}; }, {}, false, {0}},
        CheckCase{"two groups at fault", [](MdsDocument& d) {
                    d.groups[0].id = kUnknownId;
                    d.groups[2] = {kRotactorId, 12, 12};
                  },
                  {GroupHeading(1), kVariableUnknown, "", GroupHeading(3), kLimitsWrong, ""}, true, {1}},
        // Marked only in the classes that carry a mark; the strict class is marked too.
        CheckCase{"present class", [](MdsDocument& d) { d.signature = {0, 0, 0, 0}; d.tableFlags = devhost::kFlagsPresent; },
                  {kSignatureUnknown, ""}, true, {}},
        CheckCase{"strict class", [](MdsDocument& d) { d.signature = {0, 0, 0, 0}; d.tableFlags = devhost::kFlagsMarkedStrict; },
                  {kSignatureUnknown, ""}, true, {1}},
        CheckCase{"present class, good", [](MdsDocument& d) { d.tableFlags = devhost::kFlagsPresent; }, {}, false, {0}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

// The groups of a table whose signature is unknown are not looked at.
TEST_F(MdsTest, AWrongSignatureLeavesTheGroupsUnchecked) {
  MdsDocument draft;
  draft.signature = {3, 4, 6, 7};
  draft.groups[1].id = kUnknownId;
  Write(draft);
  Run();
  EXPECT_EQ(CallCount(fw::ACT_DATA_RANGE), 0u);
  EXPECT_EQ(ReportRows(), (Rows{kSignatureUnknown, ""}));
  // The description is built from the table all the same.
  EXPECT_EQ(Descriptions(), std::vector<std::string>{
                                "Modification group #1\tactivated on \"Rotactor\"\nModification group #2\tnot "
                                "enabled\nModification group #3\tactivated on \"Rotactor\""});
}

// A group disabled by its low word is never looked up nor measured.
TEST_F(MdsTest, ADisabledGroupIsNotLookedUp) {
  MdsDocument draft;
  draft.groups = {{int32_t(0x00050000), 7, 3}, kNoGroup, kNoGroup};
  Write(draft);
  Run();
  EXPECT_EQ(CallCount(fw::ACT_DATA_RANGE), 0u);
  EXPECT_EQ(CallCount(fw::ACT_DATA_NAME), 2u);  // the descriptor's two names only
  EXPECT_FALSE(Save());
}

TEST_F(MdsTest, AFailedRangeReadShowsTheBoxAndFindsNothing) {
  MdsDocument draft;
  draft.groups[0] = {kEngineSpeedId, 5, 900};  // far out of its range
  Write(draft);
  host.Inject(devhost::Failing(fw::ACT_DATA_RANGE, kEngineSpeed, true, 3));
  ExpectBox(Boxed(kActionError));
  Run();
  EXPECT_FALSE(ReportShown());
  EXPECT_FALSE(Save());
}

TEST_F(MdsTest, AChangedTableIsCheckedAgain) {
  Load(MdsDocument());
  MdsDocument faulty;
  faulty.groups[1] = {kRotactorId, 5, 2};
  ChangeTable(faulty.TableWords());
  EXPECT_EQ(ReportRows(), (Rows{GroupHeading(2), kLimitsWrong, ""}));
  EXPECT_EQ(MarksSent(kTable), std::vector<int32_t>{1});
  EXPECT_TRUE(Save());
  // Mended: the section goes, the mark is cleared.
  ChangeTable(MdsDocument().TableWords());
  EXPECT_FALSE(ReportShown());
  EXPECT_EQ(MarksSent(kTable), (std::vector<int32_t>{1, 0}));
  EXPECT_FALSE(Save());
}

// After a wrong size the groups keep the sections of the check before.
TEST_F(MdsTest, AWrongSizeKeepsTheGroupSectionsOfTheLastCheck) {
  MdsDocument draft;
  draft.groups[1].id = kUnknownId;
  Load(draft);
  devhost::Words longer = draft.TableWords();
  longer.push_back(0);
  longer[0] = uint16_t(2 * longer.size());
  ChangeTable(longer);
  EXPECT_EQ(ReportRows(), (Rows{kHeading1, kHeading2, kSizeUnknown, "", GroupHeading(2), kVariableUnknown, ""}));
  EXPECT_EQ(Descriptions(), std::vector<std::string>{""});
}

TEST_F(MdsTest, AnUnchangedCountOrAnotherDatumIsNotChecked) {
  Load(MdsDocument());
  MdsDocument faulty;
  faulty.signature = {0, 0, 0, 0};
  ChangeTable(faulty.TableWords(), kLive, 0);
  Call("VALSETMDS", kDescription);
  Call("VALSETMDS", kRotactor);
  EXPECT_TRUE(Descriptions().empty());
  EXPECT_FALSE(Save());
}

}  // namespace
}  // namespace mdstest
