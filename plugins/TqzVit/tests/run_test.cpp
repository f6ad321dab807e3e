// RUN, CLS and SAV: which command tables load how many entries, what fails the RUN, and the veto
// of a document whose entries are faulty or whose RUN failed.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "vit_fixture.h"

namespace vittest {
namespace {

using RunTest = VitTest;

Rows MajorErrorRows() {
  Rows rows = devhost::Lines(kMajorError);
  rows.push_back("");
  return rows;
}

TEST_F(RunTest, ThirteenWordsGiveOneEntryAndTwentyFourTwo) {
  for (std::size_t count : {1u, 2u}) {
    VitDocument d;
    d.entries.resize(count);
    const uint32_t h = uint32_t(kOffline + count);
    Write(d, h);
    Run(h);
    EXPECT_EQ(std::get<devhost::Ints>(host.Doc(int32_t(h)).At(kRunKey).value).size(), 2 + 11 * count);
    // Each entry is checked: its parameters written in their order.
    Names expected;
    for (int e = 0; e < int(count); ++e)
      for (const auto& n : {Dcm(e), Acm(e), Tvd(e), Tmd(e), Tvf(e)}) expected.push_back(n);
    EXPECT_EQ(IntWrites(), expected) << count;
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_FALSE(Save(h));
    // A RUN while loaded does nothing.
    host.ClearLog();
    Run(h);
    EXPECT_TRUE(host.Calls().empty());
  }
}

struct RunFailure {
  const char* what;
  void (*change)(devhost::Host&, devhost::Document&);
  bool unreadable = false;  // the host error box of the failed read comes first
};
void PrintTo(const RunFailure& c, std::ostream* os) { *os << c.what; }

class RunFailureTest : public RunTest, public ::testing::WithParamInterface<RunFailure> {};

TEST_P(RunFailureTest, ShowsTheMajorErrorEndsTheRunAndVetoesTheSave) {
  devhost::Document& doc = Write(VitDocument());
  GetParam().change(host, doc);
  host.settings.endActions = devhost::Delivery::Never;
  if (GetParam().unreadable) ExpectBox(Boxed(kTargetError));
  FailedRun();
  EXPECT_EQ(BoxTexts().back(), Boxed(kMajorError));
  EXPECT_EQ(BoxTexts().size(), GetParam().unreadable ? 2u : 1u);
  EXPECT_EQ(EndKeys(), Keys{kRunKey});
  // Nothing of a half-read setting is checked.
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR), 0u);
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), MajorErrorRows());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, RunFailureTest,
    ::testing::Values(
        RunFailure{"TwelveWords",
                   [](devhost::Host&, devhost::Document& doc) {
                     devhost::Ints w(12, 0);
                     w[0] = 48;
                     doc.At(kRunKey).value = w;
                   }},
        RunFailure{"FourteenWords",
                   [](devhost::Host&, devhost::Document& doc) {
                     auto w = std::get<devhost::Ints>(doc.At(kRunKey).value);
                     w.resize(14);
                     w[0] = 56;
                     doc.At(kRunKey).value = w;
                   }},
        RunFailure{"UnreadableCommandTable",
                   [](devhost::Host&, devhost::Document& doc) { doc.At(kRunKey).value = std::monostate{}; }, true},
        RunFailure{"SensorTableWithoutName",
                   [](devhost::Host&, devhost::Document& doc) {
                     auto w = std::get<devhost::Ints>(doc.At(kRunKey).value);
                     w[1] = kUnknownId;
                     doc.At(kRunKey).value = w;
                   }},
        RunFailure{"UnreadableSensorTable",
                   [](devhost::Host&, devhost::Document& doc) { doc.At(kSensors).value = std::monostate{}; }, true},
        RunFailure{"IdOfTheSecondEntryWithoutName",
                   [](devhost::Host&, devhost::Document& doc) {
                     auto w = std::get<devhost::Ints>(doc.At(kRunKey).value);
                     w[2 + 11 + 10] = kUnknownId;  // its TVF
                     doc.At(kRunKey).value = w;
                   }},
        RunFailure{"UnreadableEntryTable",
                   [](devhost::Host&, devhost::Document& doc) { doc.At(Table(1)).value = std::monostate{}; }, true},
        RunFailure{"MissingSzcCategory", [](devhost::Host& host, devhost::Document&) {
                     host.settings.userValues.erase("VALUSER_LSTSZC");
                   }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RunTest, TheLastFourCategoriesMayBeMissing) {
  VitDocument d;
  for (const char* name : {"VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC", "VALUSER_LSTRZC"})
    d.userValues.erase(name);
  Write(d);
  for (const char* name : {"VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC", "VALUSER_LSTRZC"})
    host.settings.userValues.erase(name);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(EndKeys().empty());
}

TEST_F(RunTest, AnEntryTableOf39InWord0IsRead) {
  VitDocument d;
  devhost::Document& doc = Write(d);
  auto w = d.entries[0].TableWords();
  w[0] = 39;
  doc.At(Table(0)).value = w;
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_FALSE(Save());
}

TEST_F(RunTest, AClosedSessionInErrorStillVetoesWithTheMajorError) {
  VitDocument d;
  d.entries[1].inputs[0] = kUnknownId;
  Load(d);
  EXPECT_TRUE(Save());
  Call("CLSSETVIT", kRunKey);
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(Save());
  EXPECT_EQ(ReportRows(), MajorErrorRows());
}

TEST_F(RunTest, AClosedFailedRunStillVetoes) {
  Write(VitDocument());
  host.settings.userValues.erase("VALUSER_LSTPID");
  FailedRun();
  Call("CLSSETVIT", kRunKey);  // not loaded: nothing to close
  EXPECT_TRUE(Save());
  EXPECT_EQ(ReportRows(), MajorErrorRows());
}

TEST_F(RunTest, AClosedRightSessionSavesAndARunAfterItLoadsAgain) {
  Load(VitDocument());
  Call("CLSSETVIT", kRunKey);
  EXPECT_FALSE(Save());
  host.ClearLog();
  Run();
  EXPECT_EQ(IntWrites().size(), 10u);
  EXPECT_FALSE(Save());
}

TEST_F(RunTest, TheReportIsTitledWithTheMachineAndHasOneSectionPerEntry) {
  VitDocument d;
  d.entries[0].inputs[1] = kUnknownId;
  d.entries[1].inputs[3] = kUnknownId;
  Write(d);
  Run();
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), (Rows{"SPEED MEASUREMENT 0", kMinHorizontal, "", "SPEED MEASUREMENT 1", kMaxHorizontal, ""}));
}

}  // namespace
}  // namespace vittest
