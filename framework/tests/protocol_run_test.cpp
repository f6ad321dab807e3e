// RUN, CLS and SAV: loading a setting, closing it, and whether its document may be saved.
#include <gtest/gtest.h>

#include "fw/check_state.h"
#include "protocol_fixture.h"

namespace protocol {
namespace {

using devhost::Fault;

using RunTest = ProtocolTest;

TEST_F(RunTest, ASuccessfulRunLoadsChecksAndMarks) {
  Setting(9, {.value = 3, .limit = 10});
  Run(9);
  EXPECT_EQ(Flags(9), int32_t(fw::SES_LOADED));
  EXPECT_EQ(CheckState(9), fw::CHECK_OK);
  EXPECT_EQ(Checks(9), 1);
  EXPECT_EQ(TableSize(9), 5);
  // The error mark follows the check; nothing is ended and nothing shown.
  auto marks = host.CallsOf(fw::ACT_SET_DATA_ERROR);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].name, kTable);
  EXPECT_EQ(marks[0].sent.Int(), 0);
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_TRUE(BoxTexts().empty());
  // The report exists, with nothing to show.
  EXPECT_TRUE(ReportExists());
  EXPECT_FALSE(ReportShown());
}

TEST_F(RunTest, ATableInErrorIsMarkedAndReported) {
  Setting(9, {.value = 11, .limit = 10});
  Run(9);
  EXPECT_EQ(Flags(9), int32_t(fw::SES_LOADED));
  EXPECT_EQ(CheckState(9), fw::CHECK_ERRORS);
  EXPECT_TRUE(host.Doc(9).At(kTable).errorMark);
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), (std::vector<std::string>{"Value above its limit 10"}));
}

TEST_F(RunTest, ATableOfAnotherLayoutHasAnUnknownFormat) {
  Setting(9).At(kTable).value = devhost::Words{8, 0x1234, 0, 0};
  Run(9);
  EXPECT_EQ(Flags(9), int32_t(fw::SES_LOADED));
  EXPECT_EQ(CheckState(9), fw::CHECK_UNKNOWN_FORMAT);
  EXPECT_TRUE(host.Doc(9).At(kTable).errorMark);
}

TEST_F(RunTest, ATableNotYetAvailableIsNotReceivedAndNotMarked) {
  Setting(9).At(kTable).available = 0;
  Run(9);
  EXPECT_EQ(Flags(9), int32_t(fw::SES_LOADED));
  EXPECT_EQ(CheckState(9), fw::CHECK_NOT_RECEIVED);
  EXPECT_TRUE(host.CallsOf(fw::ACT_SET_DATA_ERROR).empty());
}

struct FailedRunCase {
  const char* what;
  std::function<void(devhost::Document&, devhost::Host&)> spoil;
  std::vector<std::string> hostBoxes;  // host error boxes before the major error
};

class FailedRunTest : public ProtocolTest, public ::testing::WithParamInterface<FailedRunCase> {};

TEST_P(FailedRunTest, ShowsTheMajorErrorAndEndsWithTheRunKey) {
  GetParam().spoil(Setting(9), host);
  for (const auto& b : GetParam().hostBoxes) ExpectBox(b);
  ExpectBox(Boxed(kMajorError));
  Run(9);

  EXPECT_EQ(Flags(9), int32_t(fw::SES_RUN_FAILED));
  std::vector<std::string> expected = GetParam().hostBoxes;
  expected.push_back(Boxed(kMajorError));
  EXPECT_EQ(BoxTexts(), expected);
  EXPECT_EQ(BoxIcons().back(), plat::ui::Icon::Error);
  ASSERT_EQ(host.EndActions().size(), 1u);
  EXPECT_EQ(host.EndActions()[0].handle, 9);
  EXPECT_EQ(host.EndActions()[0].key, kRunKey);
  // The RST that answers the end finds no action.
  EXPECT_EQ(Flags(9), int32_t(fw::SES_RUN_FAILED));

  EXPECT_FALSE(ReportExists());

  // A later save of that document is refused, and the report tells why.
  EXPECT_TRUE(Save(9));
  EXPECT_EQ(host.Doc(9).vetoes, (std::vector<int32_t>{-3}));
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), (std::vector<std::string>{"MAPFOLIO MAJOR ERROR",
                                                    "This Mapfolio cannot be used and cannot be saved:",
                                                    "Homogeneity control of fixture settings aborted.",
                                                    "Contact Velqor"}));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FailedRunTest,
    ::testing::Values(
        FailedRunCase{"descriptor_of_another_size",
                      [](devhost::Document& d, devhost::Host&) { d.At(kRunKey).value = devhost::Ints{12, kTableId, 0}; },
                      {}},
        FailedRunCase{"descriptor_unreadable",
                      [](devhost::Document&, devhost::Host& h) {
                        Fault f;
                        f.code = fw::ACT_READ_DATA;
                        f.name = kRunKey;
                        f.result = 3;
                        h.Inject(f);
                      },
                      {"ECU-1\nAction canceled\nDll action error"}},
        FailedRunCase{"table_id_unknown",
                      [](devhost::Document& d, devhost::Host&) { d.At(kTable).id = 0x7777; }, {}},
        FailedRunCase{"table_unreadable",
                      [](devhost::Document& d, devhost::Host&) {
                        d.At(kTable).value = devhost::Words{12, kSignature, 0, 3, 10};  // word 0 lies
                      },
                      {"ECU-1\nAction canceled\nTolmira internal error"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RunTest, ARunWhileLoadedDoesNothing) {
  Setting(9);
  Loaded(9);
  Run(9);
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_EQ(Checks(9), 1);
}

TEST_F(RunTest, ARunAfterAFailedRunLoadsAgain) {
  Setting(9).At(kRunKey).value = devhost::Ints{4};
  ExpectBox(Boxed(kMajorError));
  Run(9);
  ASSERT_EQ(Flags(9), int32_t(fw::SES_RUN_FAILED));
  host.Doc(9).At(kRunKey).value = devhost::Ints{8, kTableId};
  Run(9);
  EXPECT_EQ(Flags(9), int32_t(fw::SES_LOADED));
  EXPECT_EQ(CheckState(9), fw::CHECK_OK);
}

TEST_F(RunTest, ARunOfAReusedSessionReadsTheMachineNameAgain) {
  Setting(9);
  Loaded(9);
  Verb("CLS", 9, kRunKey);
  host.Doc(9).machineName = "ECU-2";
  Run(9);
  EXPECT_EQ(host.CallsOf(fw::ACT_MACHINE_NAME).size(), 1u);
  EXPECT_EQ(host.CallsOf(fw::ACT_HOST_LEVEL).size(), 0u);
}

using CloseTest = ProtocolTest;

TEST_F(CloseTest, AClosedCleanSettingKeepsNoFlagAndFreesItsTable) {
  Setting(9);
  Loaded(9);
  Verb("CLS", 9, kRunKey);
  EXPECT_EQ(Flags(9), 0);
  EXPECT_EQ(TableSize(9), 0);
  EXPECT_FALSE(Save(9));
  // Closed, it loads again.
  Run(9);
  EXPECT_EQ(Flags(9), int32_t(fw::SES_LOADED));
}

TEST_F(CloseTest, AClosedSettingInErrorCountsAsFailed) {
  Setting(9, {.value = 12, .limit = 10});
  Loaded(9);
  ASSERT_TRUE(ReportShown());
  Verb("CLS", 9, kRunKey);
  EXPECT_EQ(Flags(9), int32_t(fw::SES_RUN_FAILED));
  EXPECT_FALSE(ReportExists());
  EXPECT_TRUE(Save(9));
}

TEST_F(CloseTest, AnotherKeyOrASettingNotLoadedIsIgnored) {
  Setting(9);
  Loaded(9);
  Verb("CLS", 9, "OTHER");
  EXPECT_EQ(Flags(9), int32_t(fw::SES_LOADED));
  Verb("CLS", 9, kRunKey);
  host.ClearLog();
  Verb("CLS", 9, kRunKey);
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_EQ(Flags(9), 0);
}

struct SaveCase {
  const char* what;
  TableWords words;
  bool vetoed;
};

class SaveTest : public ProtocolTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, VetoesOnlyASettingInError) {
  Setting(9, GetParam().words);
  Loaded(9);
  EXPECT_EQ(Save(9), GetParam().vetoed);
  EXPECT_FALSE(Save(9, "OTHER"));  // another document's key
  EXPECT_TRUE(BoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveTest,
                         ::testing::Values(SaveCase{"valid", {.value = 10, .limit = 10}, false},
                                           SaveCase{"in_error", {.value = 11, .limit = 10}, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SaveTest, AnUnknownFormatIsVetoedButNotReceivedIsNot) {
  Setting(9).At(kTable).value = devhost::Words{4, 1};
  Loaded(9);
  EXPECT_TRUE(Save(9));
  Setting(10).At(kTable).available = 0;
  Loaded(10);
  EXPECT_FALSE(Save(10));
}

TEST_F(SaveTest, AFailedVetoShowsTheHostError) {
  Setting(9, {.value = 11, .limit = 10});
  Loaded(9);
  Fault f;
  f.code = fw::ACT_VETO_SAVE;
  f.result = 4;
  host.Inject(f);
  ExpectBox(Boxed("Action canceled\nAcces rights too low"));
  EXPECT_FALSE(Save(9));
}

TEST_F(SaveTest, ANoSessionHandleIsNeverVetoed) {
  EXPECT_FALSE(Save(12));
  EXPECT_FALSE(Save(5000));
  EXPECT_TRUE(host.Calls().empty());
}

}  // namespace
}  // namespace protocol
