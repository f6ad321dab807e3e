// RUN: what makes it fail (masks, descriptor, data it names, the table), the major error box and
// its end of action, SAV after a failed RUN, the report window and CLS.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "mds_fixture.h"

namespace mdstest {
namespace {

struct RunFailure {
  const char* what;
  std::function<void(MdsDocument&)> draft;
  std::function<void(devhost::Host&)> host;
};

class RunFailureTest : public MdsTest, public ::testing::WithParamInterface<RunFailure> {};

TEST_P(RunFailureTest, ShowsTheMajorErrorEndsTheRunAndVetoesEverySave) {
  MdsDocument draft;
  if (GetParam().draft) GetParam().draft(draft);
  Write(draft);
  if (GetParam().host) GetParam().host(host);
  plat::ui::test::Script::Instance().AllowBoxes();
  Run();
  const std::vector<std::string> boxes = BoxTexts();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), Boxed(kMajorError));
  EXPECT_EQ(EndKeys(), Keys{kRunKey});
  EXPECT_TRUE(Descriptions().empty());
  // SAV: the major error alone, in a report without sections.
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), (Rows{kHeading1, kHeading2,
                                "Homogeneity control of supplementary modifications calibration aborted.",
                                "Contact Velqor", ""}));
}

RunFailure MaskMissing(const char* name) {
  return {name, [name](MdsDocument& d) { d.userValues.erase(name); }, {}};
}
RunFailure MaskZero(const char* name) {
  return {name, [name](MdsDocument& d) { d.userValues[name] = 0; }, {}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunFailureTest,
    ::testing::Values(
        RunFailure{"descriptor of 4 words", [](MdsDocument& d) { d.descriptor = {16, kTableId, kDescriptionId, 0}; }, {}},
        RunFailure{"descriptor of 2 words", [](MdsDocument& d) { d.descriptor = {8, kTableId}; }, {}},
        RunFailure{"table id naming no datum", [](MdsDocument& d) { d.descriptor[1] = kUnknownId; }, {}},
        RunFailure{"description id naming no datum", [](MdsDocument& d) { d.descriptor[2] = kUnknownId; }, {}},
        RunFailure{"descriptor unreadable", {}, [](devhost::Host& h) { h.Inject(devhost::Failing(fw::ACT_READ_DATA, kRunKey)); }},
        RunFailure{"table unreadable", {}, [](devhost::Host& h) { h.Inject(devhost::Failing(fw::ACT_READ_DATA, kTable)); }},
        MaskMissing("VALUSER_LSTSEL"), MaskMissing("VALUSER_LSTSXC"), MaskMissing("VALUSER_LSTSYC"),
        MaskMissing("VALUSER_LSTSZC"), MaskMissing("VALUSER_LSTPIL"), MaskMissing("VALUSER_LSTPID"),
        MaskZero("VALUSER_LSTSEL"), MaskZero("VALUSER_LSTSXC"), MaskZero("VALUSER_LSTSYC"),
        MaskZero("VALUSER_LSTSZC"), MaskZero("VALUSER_LSTPIL"), MaskZero("VALUSER_LSTPID")),
    [](const ::testing::TestParamInfo<RunFailure>& info) {
      std::string name = std::to_string(info.index) + "_";
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST_F(MdsTest, AGoodRunChecksWritesTheDescriptionAndAllowsTheSave) {
  Write(MdsDocument());
  Run();
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_EQ(Descriptions().size(), 1u);
  EXPECT_EQ(MarksSent(kTable), std::vector<int32_t>{0});
  EXPECT_FALSE(ReportShown());
  EXPECT_FALSE(Save());
  EXPECT_FALSE(ReportShown());
}

TEST_F(MdsTest, ARunWhileLoadedDoesNothing) {
  Load(MdsDocument());
  Run();
  EXPECT_EQ(host.CallsOf(fw::ACT_READ_DATA).size(), 0u);
}

// A datum whose flags are in no class the control watches: nothing is checked, the description
// is emptied, the save is allowed and the edit is refused as not received.
TEST_F(MdsTest, TableOutsideTheWatchedClassesIsNotChecked) {
  for (int32_t flags : {devhost::kFlagsPlain, 0, int32_t(0x08000000), int32_t(0xC0000000u)}) {
    SCOPED_TRACE(flags);
    MdsDocument draft;
    draft.signature = {1, 1, 1, 1};  // a finding if it were checked
    draft.tableFlags = flags;
    Write(draft);
    Run();
    EXPECT_EQ(Descriptions(), std::vector<std::string>{""});
    EXPECT_TRUE(MarksSent(kTable).empty());
    EXPECT_FALSE(Save());
    ExpectBox(Boxed(kNotReceived));
    Deb();
    EXPECT_EQ(EndKeys(), Keys{kSetKey});
    Call("CLSSETMDS", kRunKey);
    host.ClearLog();
  }
}

TEST_F(MdsTest, UnreadableFlagsCountAsNotWatched) {
  Write(MdsDocument());
  host.Inject(devhost::Failing(fw::ACT_DATA_FLAGS, kTable, true, 3));
  ExpectBox(Boxed(kActionError));
  Run();
  EXPECT_EQ(Descriptions(), std::vector<std::string>{""});
  EXPECT_TRUE(MarksSent(kTable).empty());
}

TEST_F(MdsTest, CloseOfAFaultySettingFailsTheNextSave) {
  MdsDocument draft;
  draft.signature = {3, 4, 6, 9};
  Load(draft);
  Call("CLSSETMDS", "OTHER_KEY");
  EXPECT_TRUE(ReportShown());  // another key closes nothing
  Call("CLSSETMDS", kRunKey);
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(Save());
  EXPECT_EQ(ReportRows(), (Rows{kHeading1, kHeading2,
                                "Homogeneity control of supplementary modifications calibration aborted.",
                                "Contact Velqor", ""}));
}

TEST_F(MdsTest, CloseOfAGoodSettingLeavesTheSaveAlone) {
  Load(MdsDocument());
  Call("CLSSETMDS", kRunKey);
  EXPECT_FALSE(Save());
  // The setting opens again.
  Run();
  EXPECT_EQ(Descriptions().size(), 1u);
}

TEST_F(MdsTest, TheIgnoredNoticesDoNothing) {
  Load(MdsDocument());
  for (const char* verb : {"CONSETMDS", "DECSETMDS", "TIMSETMDS"}) Call(verb, kSetKey);
  EXPECT_TRUE(host.CallsOf(fw::ACT_TRANSMIT).empty());
  EXPECT_TRUE(EndKeys().empty());
}

}  // namespace
}  // namespace mdstest
