// The handshake, RUN with the tables it loads and refuses, SAV and CLS.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "snt_fixture.h"

namespace snttest {
namespace {

using Rows = std::vector<std::string>;

TEST_F(SntTest, TheHandshakeAnswersVersionOneZeroAndRegistersTheModule) {
  const devhost::HandshakeAnswer answer = plugin->Handshake("TQZSNT100");
  EXPECT_EQ(answer.kind, 8);
  EXPECT_EQ(answer.version, 0x00010000);
  ASSERT_FALSE(host.Registrations().empty());
  EXPECT_EQ(host.Registrations().back().first, "TQZSNT");
}

TEST_F(SntTest, RunChecksAndMarksEveryTrackAndLetsAGoodDocumentBeSaved) {
  Write(SntDocument{});
  Run();
  for (const std::string& track : kTracks) EXPECT_EQ(MarksSent(track), std::vector<int32_t>{0}) << track;
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_FALSE(Save());
  // The access level is asked with 5.
  EXPECT_EQ(SentInts(fw::ACT_ACCESS_LEVEL, ""), std::vector<int32_t>{5});
}

TEST_F(SntTest, EachFaultyTrackHasItsSectionUnderItsTitleAndTheSaveIsVetoed) {
  SntDocument draft;
  draft.tracks[0][word::kTick] = 29;
  draft.tracks[3][word::kFrame] = 4;
  Write(draft);
  Run();
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), (Rows{"SENT TRACK 1 CONFIGURATION", "Tick time out of allowed limits", "",
                                "SENT TRACK 4 CONFIGURATION", "Number of data nibbles out of allowed value", ""}));
  EXPECT_TRUE(Save());
  EXPECT_EQ(SentInts(fw::ACT_VETO_SAVE, ""), std::vector<int32_t>{-3});
}

struct RunFailure {
  const char* what;
  std::function<void(SntDocument&)> change;
};

void PrintTo(const RunFailure& c, std::ostream* os) { *os << c.what; }

class RunFailureTest : public SntTest, public ::testing::WithParamInterface<RunFailure> {};

TEST_P(RunFailureTest, ShowsTheMajorErrorEndsTheRunAndTheSaveIsVetoedWithThatTextAlone) {
  SntDocument draft;
  GetParam().change(draft);
  Write(draft);
  plat::ui::test::Script::Instance().AllowBoxes();  // a failed read's host error box comes first
  Run();
  ASSERT_FALSE(BoxTexts().empty());
  EXPECT_EQ(BoxTexts().back(), Boxed(kMajorError));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  for (const std::string& track : kTracks) EXPECT_TRUE(MarksSent(track).empty()) << track;
  EXPECT_TRUE(Save());
  EXPECT_EQ(SentInts(fw::ACT_VETO_SAVE, ""), std::vector<int32_t>{-3});
  EXPECT_TRUE(ReportShown());
  Rows expected = devhost::Lines(kMajorError);
  expected.push_back("");
  EXPECT_EQ(ReportRows(), expected);
  // Nothing of the failed load is there to edit.
  plat::ui::test::Script::Instance().AllowBoxes(false);
  host.ClearLog();
  ExpectBox(kMajorError);
  Begin(0);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{EditKey(0)});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunFailureTest,
    ::testing::Values(
        RunFailure{"RootOfSevenWords", [](SntDocument& d) { d.root = devhost::Ints{28, kMeasureListId, 1, 2, 3, 4, 5}; }},
        RunFailure{"RootWhoseSizeWordLies",
                   [](SntDocument& d) {
                     devhost::Ints r = d.Root();
                     r[0] = 28;
                     d.root = r;
                   }},
        RunFailure{"MeasureListOfFiveWords",
                   [](SntDocument& d) { d.measureList = devhost::Ints{20, kMeasureId, 0x800, kMeasureMapId, 0}; }},
        RunFailure{"MeasureListWithoutTriple", [](SntDocument& d) { d.measureList = devhost::Ints{4}; }},
        RunFailure{"KindMaskBeyondTheLastKind",
                   [](SntDocument& d) { d.measureList = devhost::Ints{16, kMeasureId, 0x100000, kMeasureMapId}; }},
        RunFailure{"KindMaskZero", [](SntDocument& d) { d.measureList = devhost::Ints{16, kMeasureId, 0, kMeasureMapId}; }},
        RunFailure{"MeasureWithoutName",
                   [](SntDocument& d) { d.measureList = devhost::Ints{16, 0x00029999, 0x800, kMeasureMapId}; }},
        RunFailure{"ConversionMapWithoutName",
                   [](SntDocument& d) { d.measureList = devhost::Ints{16, kMeasureId, 0x800, 0x00039999}; }},
        RunFailure{"MeasureListIdWithoutName",
                   [](SntDocument& d) {
                     devhost::Ints r = d.Root();
                     r[1] = 0x00019999;
                     d.root = r;
                   }},
        RunFailure{"TrackIdWithoutName", [](SntDocument& d) { d.trackPresent[2] = false; }}));

TEST_F(SntTest, AMeasureWithoutConversionMapLoads) {
  SntDocument draft;
  draft.measureList = devhost::Ints{28, kMeasureId, 0x800, 0x00030000, kMeasureId, 0x1, kMeasureMapId};
  Write(draft);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(EndKeys().empty());
}

TEST_F(SntTest, AnUnreadableTrackShowsItsHostErrorBoxThenTheMajorError) {
  Write(SntDocument{});
  host.Inject(Failing(fw::ACT_READ_DATA, kTracks[1]));
  ExpectBox("Action canceled\nDll data error");
  ExpectBox(kMajorError);
  Run();
  EXPECT_EQ(BoxTexts(), (Rows{Boxed("Action canceled\nDll data error"), Boxed(kMajorError)}));
}

TEST_F(SntTest, CloseOfADocumentInErrorKeepsItsSaveVetoedAndARunAfterCloseLoadsAgain) {
  SntDocument draft;
  draft.tracks[1][word::kTick] = 1000;
  devhost::Document& doc = Write(draft);
  Run();
  Close();
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(Save());
  doc.At(kTracks[1]).value = ConfiguredTrack();
  Run();
  EXPECT_FALSE(Save());
}

TEST_F(SntTest, VerbsWithAnotherKeyOrBeforeRunDoNothing) {
  Write(SntDocument{});
  Close();
  EXPECT_FALSE(Save());
  Run();
  host.ClearLog();
  Verb("CLS", kLive, "OTHER");
  Verb("SAV", kLive, "OTHER");
  EXPECT_TRUE(host.CallsOf(fw::ACT_VETO_SAVE).empty());
  EXPECT_TRUE(host.Calls().empty());
}

}  // namespace
}  // namespace snttest
