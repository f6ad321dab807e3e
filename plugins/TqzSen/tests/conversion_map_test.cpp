// The check of the inputs' conversion maps: findings in "Sensors maps conversion errors", the
// maps' error marks, the save veto, and the notices that bring a map again.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "sen_fixture.h"

namespace sentest {
namespace {

MapDraft Hysteresis(std::vector<uint16_t> cells) {
  MapDraft m;
  m.lines = 1;
  m.columns = uint16_t(cells.size());
  m.hysteresis = true;
  m.cells = std::move(cells);
  return m;
}

TEST_F(SenTest, AHysteresisMapWithACellOfTwoIsReportedMarkedAndVetoed) {
  SenDocument draft(2);
  draft.inputs[1].conversionMap = Hysteresis({0, 1, 2});
  devhost::Document& doc = Write(draft);
  Run();
  EXPECT_TRUE(ReportShown(kConversionReport));
  EXPECT_EQ(ReportRows(kConversionReport), (std::vector<std::string>{ConversionMapHeading(1), kNotOnOff, ""}));
  EXPECT_TRUE(doc.At(ConversionMap(1)).errorMark);
  EXPECT_FALSE(doc.At(ConversionMap(0)).errorMark);
  EXPECT_TRUE(Save());

  // Corrected in the document: the notice checks it again.
  doc.At(ConversionMap(1)).value = Hysteresis({0, 1, 1}).Words();
  Verb("MAP", kLive, ConversionMap(1));
  EXPECT_FALSE(doc.At(ConversionMap(1)).errorMark);
  EXPECT_FALSE(ReportShown(kConversionReport));
  EXPECT_TRUE(ReportRows(kConversionReport).empty());
  EXPECT_FALSE(Save());
}

TEST_F(SenTest, AHysteresisMapOfOnlyOnAndOffIsValid) {
  SenDocument draft(1);
  draft.inputs[0].conversionMap = Hysteresis({0, 1, 1, 0});
  devhost::Document& doc = Write(draft);
  doc.At(ConversionMap(0)).errorMark = true;
  doc.At(ConversionMap(0)).verticalInput = 77;
  Run();
  EXPECT_FALSE(doc.At(ConversionMap(0)).errorMark);
  // Without a lines scale variable the map has no vertical input.
  EXPECT_EQ(doc.At(ConversionMap(0)).verticalInput, -1);
  EXPECT_FALSE(ReportShown(kConversionReport));
  // Its measurement is redrawn at each check: the inputs check's and RUN's own.
  EXPECT_EQ(CallCount(fw::ACT_REFRESH_DATA, Measurement(0)), 2u);
  EXPECT_EQ(CallCount(fw::ACT_REFRESH_DISPLAY, Measurement(0)), 2u);
}

TEST_F(SenTest, AMapClaimingMoreCellsThanItsTableHoldsHasAnUnknownFormat) {
  SenDocument draft(1);
  draft.inputs[0].conversionMap = Hysteresis({2, 2});
  devhost::Document& doc = Write(draft);
  // The header now announces 40 x 40 cells; the table keeps its few words.
  devhost::Words& map = WordsOf(doc, ConversionMap(0));
  map[1] = 40;
  map[2] = 40;
  Run();
  EXPECT_EQ(ReportRows(kConversionReport), (std::vector<std::string>{ConversionMapHeading(0), kMapFormatUnknown, ""}));
  EXPECT_TRUE(doc.At(ConversionMap(0)).errorMark);
  EXPECT_TRUE(Save());
}

// Whether an axis rises is the host's to judge; the check reads only what the sizes let it.
TEST_F(SenTest, AMapOfTheRightSizeWithAFlatAxisIsNoFinding) {
  SenDocument draft(1);
  draft.inputs[0].conversionMap = Hysteresis({0, 1});
  devhost::Document& doc = Write(draft);
  devhost::Words& map = WordsOf(doc, ConversionMap(0));
  map[9 + 1] = 100, map[9 + 2] = 100;  // the y axis, after the one x value
  Run();
  EXPECT_TRUE(ReportRows(kConversionReport).empty());
  EXPECT_FALSE(ReportShown(kConversionReport));
  EXPECT_FALSE(doc.At(ConversionMap(0)).errorMark);
  EXPECT_FALSE(Save());
}

TEST_F(SenTest, AMapThatIsPresentButNotToMarkIsReportedAndVetoedWithoutAMark) {
  devhost::Document& doc = Write(SenDocument(1));
  doc.At(ConversionMap(0)).flags = devhost::kFlagsPresent;
  Run();
  EXPECT_EQ(ReportRows(kConversionReport), (std::vector<std::string>{ConversionMapHeading(0), kMapFormatUnknown, ""}));
  EXPECT_TRUE(SentInts(fw::ACT_SET_DATA_ERROR, ConversionMap(0)).empty());
  EXPECT_TRUE(Save());
}

TEST_F(SenTest, AMapThatIsNoDatumToCheckIsNeitherReportedNorVetoed) {
  SenDocument draft(1);
  draft.inputs[0].conversionMap = Hysteresis({5});
  devhost::Document& doc = Write(draft);
  doc.At(ConversionMap(0)).flags = devhost::kFlagsPlain;
  Run();
  EXPECT_FALSE(ReportShown(kConversionReport));
  EXPECT_FALSE(Save());
}

TEST_F(SenTest, ConversionMapsAreCheckedWhateverTheAccessLevel) {
  SenDocument draft(1);
  draft.inputs[0].conversionMap = Hysteresis({3});
  Write(draft);
  host.settings.accessLevel = 6;
  Run();
  EXPECT_EQ(ReportRows(kConversionReport), (std::vector<std::string>{ConversionMapHeading(0), kNotOnOff, ""}));
  EXPECT_TRUE(Save());
}

struct LinesCase {
  const char* what;
  uint16_t lines;
  int32_t allowedKinds;
  int32_t inputFlags;
  const char* finding;  // null: valid
  bool setsVerticalInput;
  bool onSpeedChannel = false;  // else on an analog channel, which speed inputs do not allow
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.what; }

class ConversionLinesTest : public SenTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(ConversionLinesTest, OneLineUnlessTheInputAllowsMore) {
  SenDocument draft(1);
  draft.inputs[0].allowedKinds = GetParam().allowedKinds;
  draft.inputs[0].inputFlags = GetParam().inputFlags;
  draft.inputs[0].conversionMap = MapDraft{GetParam().lines, 2, false, {}};
  if (GetParam().onSpeedChannel) {
    draft.channels.push_back({0x800, "Crank speed", "Crank sensor"});
    draft.inputs[0].channelCode = 0x800;
    draft.inputs[0].options = uint16_t(0x80 | (60 << 8));  // inductive, 60 teeth
  }
  const bool inputsInError = (uint32_t(GetParam().allowedKinds) & 0xC0) != 0 && !GetParam().onSpeedChannel;
  devhost::Document& doc = Write(draft);
  Run();
  if (GetParam().finding) {
    EXPECT_EQ(ReportRows(kConversionReport), (std::vector<std::string>{ConversionMapHeading(0), GetParam().finding, ""}));
    EXPECT_TRUE(doc.At(ConversionMap(0)).errorMark);
    EXPECT_TRUE(Save());
  } else {
    EXPECT_TRUE(ReportRows(kConversionReport).empty());
    EXPECT_EQ(Save(), inputsInError);
  }
  // The inputs check checks the maps, and RUN again after it.
  EXPECT_EQ(SentInts(fw::ACT_SET_MAP_VINPUT, ConversionMap(0)).size(), GetParam().setsVerticalInput ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionLinesTest,
    ::testing::Values(LinesCase{"sensor, one line", 1, 0x4, 0, nullptr, true},
                      LinesCase{"sensor, two lines", 2, 0x4, 0, kLinesStrategy, true},
                      // The lines hold the error strategy: the map keeps its own vertical input.
                      LinesCase{"sensor keeping its strategy in the lines", 3, 0x4, 0x2, nullptr, false},
                      LinesCase{"speed input, two lines", 2, 0xC0, 0, kLinesSpeed, true, true},
                      LinesCase{"speed input, one line", 1, 0x80, 0, nullptr, true, true},
                      // Judged only against a valid inputs configuration: here its channel is refused.
                      LinesCase{"speed input with a lines scale variable", 2, 0x40, 0x100, nullptr, true}),
    [](const auto& info) {
      std::string name;
      for (char c : std::string(info.param.what)) name += std::isalnum(uint8_t(c)) ? c : '_';
      return name;
    });

TEST_F(SenTest, AnInputWithoutConversionMapHasNoItem) {
  SenDocument draft(2);
  draft.inputs[0].conversionMap.reset();
  draft.inputs[1].conversionMap = Hysteresis({4});
  Write(draft);
  Run();
  EXPECT_EQ(ReportRows(kConversionReport), (std::vector<std::string>{ConversionMapHeading(1), kNotOnOff, ""}));
  // A notice naming no map is no notice for the input without one.
  host.ClearLog();
  Verb("MAP", kLive, "");
  plugin->Verb("MAPEDISEN", kLive, "");
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(SenTest, AMapNoticeWithoutChangeOrForAnotherMapDoesNothing) {
  SenDocument draft(1);
  draft.inputs[0].conversionMap = Hysteresis({2});
  devhost::Document& doc = Write(draft);
  Loaded();
  doc.At(ConversionMap(0)).value = Hysteresis({1}).Words();
  doc.At(ConversionMap(0)).changeCount = 0;
  Verb("MAP", kLive, ConversionMap(0));
  Verb("MAP", kLive, AverageMap(0));
  EXPECT_TRUE(doc.At(ConversionMap(0)).errorMark);
  EXPECT_TRUE(Save());
}

TEST_F(SenTest, WhileTheHostEditsAMapItsChangeNoticesWaitForTheEndOfTheEdit) {
  SenDocument draft(1);
  draft.inputs[0].conversionMap = Hysteresis({2});
  devhost::Document& doc = Write(draft);
  Loaded();
  devhost::Datum& map = doc.At(ConversionMap(0));
  map.editState = 1;
  map.editData = Hysteresis({1}).Words();
  plugin->Verb("MAPEDISEN", kLive, ConversionMap(0));
  EXPECT_EQ(CallCount(fw::ACT_READ_EDIT_DATA, ConversionMap(0)), 1u);

  host.ClearLog();
  map.value = Hysteresis({0}).Words();
  Verb("MAP", kLive, ConversionMap(0));
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, ConversionMap(0)), 0u);
  EXPECT_TRUE(map.errorMark);
  EXPECT_TRUE(Save());

  // The edit ends: the document's map is read and checked.
  map.editState = 0;
  plugin->Verb("MAPEDISEN", kLive, ConversionMap(0));
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, ConversionMap(0)), 1u);
  EXPECT_FALSE(map.errorMark);
  EXPECT_FALSE(Save());

  // An edit state notice while no edit was known does nothing.
  host.ClearLog();
  plugin->Verb("MAPEDISEN", kLive, ConversionMap(0));
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
}

TEST_F(SenTest, TheHostClosingTheSettingDuringABoxOfTheCheckEndsTheCheckSafely) {
  SenDocument draft(2);
  draft.inputs[0].conversionMap = Hysteresis({2});
  Write(draft);
  host.Inject(Failing(fw::ACT_SET_MAP_VINPUT, ConversionMap(0), true));
  ExpectBox(Boxed(kDataError), plat::ui::IDOK, [&] { Close(); });
  Run();
  EXPECT_FALSE(ReportExists(kConversionReport));
  EXPECT_TRUE(Save());  // closed in error
}

}  // namespace
}  // namespace sentest
