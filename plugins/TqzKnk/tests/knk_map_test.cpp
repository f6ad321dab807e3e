// The correction map's check: the machine's size limits and their reshape requests, the axes, the
// table's own size, and the neutral map that replaces a faulty map the detection does not use.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "knk_fixture.h"

namespace knktest {
namespace {

const devhost::Words kNeutralMap{24, 1, 1, 0, 2, 0, 0, 0, 0x8000, 0, 0, 0x8000};

devhost::Words Map(uint16_t lines, uint16_t columns) { return MapDraft{lines, columns}.Words(); }

// A map whose words are edited after it is made.
devhost::Words Edited(devhost::Words map, std::size_t word, uint16_t value) {
  map.at(word) = value;
  return map;
}

// A map whose word count differs from what its header says, word 0 following the count.
devhost::Words Resized(devhost::Words map, std::size_t words) {
  map.resize(words, 0x8000);
  map[0] = uint16_t(words * 2);
  return map;
}

struct MapCase {
  const char* what;
  devhost::Words map;
  std::map<std::string, int32_t> limits;  // user values
  const char* finding;                    // null: the map fits
  int32_t state;
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.what; }

const MapCase kMapCases[] = {
    {"1 x 130, 270 words", Map(1, 130), {}, nullptr, 1},
    {"10 x 13", Map(10, 13), {}, nullptr, 1},
    {"1 x 131", Map(1, 131), {}, kMapTooBig, 0},
    {"11 x 12, 132 cells in 164 words", Map(11, 12), {}, kMapTooBig, 0},
    {"1 x 130 with one word fewer allowed", Map(1, 130), {{"TOT_MAPKNK", 269}}, kMapTooBig, 0},
    {"1 x 130 with one cell fewer allowed", Map(1, 130), {{"DAT_MAPKNK", 129}}, kMapTooBig, 0},
    {"1 x 131 with the limits raised", Map(1, 131), {{"TOT_MAPKNK", 272}, {"DAT_MAPKNK", 131}}, nullptr, 1},
    {"a negative limit, compared unsigned", Map(1, 131), {{"TOT_MAPKNK", -1}, {"DAT_MAPKNK", -1}}, nullptr, 1},
    {"a 1 x 130 header over 271 words: too big first", Resized(Map(1, 130), 271), {}, kMapTooBig, 0},
    {"two equal first-axis values", Edited(Map(3, 2), 10, 0), {}, kMapNotRising, 0},
    {"a falling second axis", Edited(Map(2, 3), 13, 5), {}, kMapNotRising, 0},
    {"one word shorter than its header says", Resized(Map(2, 3), 17), {}, kMapIncorrect, -1},
    {"one word longer than its header says", Resized(Map(2, 3), 19), {}, kMapIncorrect, -1},
    {"a header that announces more than the table holds", Edited(Map(1, 1), 2, 60), {}, kMapIncorrect, -1},
    {"a table of two words", devhost::Words{4, 1}, {}, kMapIncorrect, -1},
};

class MapCheckTest : public KnkTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapCheckTest, ReportsMarksAndVetoesAsTheMapIs) {
  KnkDocument d;
  d.correctionMap = GetParam().map;
  d.userValues = GetParam().limits;
  Write(d);
  Run();
  const bool fits = GetParam().finding == nullptr;
  EXPECT_EQ(ReportRows(kMapReport), fits ? std::vector<std::string>{} : std::vector<std::string>{GetParam().finding});
  EXPECT_EQ(ReportShown(kMapReport), !fits);
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kCorrectionMap), (std::vector<int32_t>{fits ? 0 : 1}));
  EXPECT_EQ(Save(), !fits);
  // Only a map too big for the machine is handed back to be reshaped.
  EXPECT_EQ(CallCount(fw::ACT_MAP_RESHAPE) > 0, GetParam().finding == kMapTooBig);
  EXPECT_TRUE(WrittenTables(kCorrectionMap).empty());
}

INSTANTIATE_TEST_SUITE_P(Maps, MapCheckTest, ::testing::ValuesIn(kMapCases));

TEST_F(KnkTest, AMapThatIsPresentButNotMarkedIsIncorrectAndNotMarked) {
  Write(KnkDocument()).At(kCorrectionMap).flags = devhost::kFlagsPresent;
  Run();
  EXPECT_EQ(ReportRows(kMapReport), (std::vector<std::string>{kMapIncorrect}));
  EXPECT_TRUE(SentInts(fw::ACT_SET_DATA_ERROR, kCorrectionMap).empty());
  EXPECT_TRUE(Save());
}

TEST_F(KnkTest, AMapTheHostDoesNotCheckIsLeftAlone) {
  KnkDocument d;
  d.correctionMap = Map(1, 131);
  d.knockTable[1] = 0;
  Write(d).At(kCorrectionMap).flags = devhost::kFlagsPlain;
  Run();
  EXPECT_TRUE(ReportRows(kMapReport).empty());
  EXPECT_TRUE(SentInts(fw::ACT_SET_DATA_ERROR, kCorrectionMap).empty());
  EXPECT_TRUE(WrittenTables(kCorrectionMap).empty());
  EXPECT_EQ(CallCount(fw::ACT_MAP_RESHAPE), 0u);
  EXPECT_FALSE(Save());
}

TEST_F(KnkTest, AMapUnderEditIsNotChecked) {
  KnkDocument d;
  d.correctionMap = Map(1, 131);
  Write(d).At(kCorrectionMap).editState = 1;
  Run();
  EXPECT_TRUE(ReportRows(kMapReport).empty());
  EXPECT_TRUE(SentInts(fw::ACT_SET_DATA_ERROR, kCorrectionMap).empty());
  EXPECT_FALSE(Save());
}

// ---- Reshape ----

constexpr int32_t kVerticalInput = 0x00020100;
constexpr int32_t kHorizontalInput = 0x00020101;

struct ReshapeCase {
  const char* what;
  devhost::Words map;
  std::vector<devhost::Words> forms;  // what the host makes of the map at each request
  std::size_t requests;
};

void PrintTo(const ReshapeCase& c, std::ostream* os) { *os << c.what; }

std::vector<devhost::Words> Shrinking(uint16_t fromColumns, uint16_t toColumns) {
  std::vector<devhost::Words> forms;
  for (uint16_t c = fromColumns; c >= toColumns; --c) forms.push_back(Map(1, c));
  return forms;
}

const ReshapeCase kReshapeCases[] = {
    {"shrinking until it fits", Map(1, 134), Shrinking(133, 130), 4},
    {"fitting at the first request", Map(1, 134), {Map(1, 2)}, 1},
    {"a host that leaves the map as it is", Map(1, 134), {}, 1},
    {"a host that makes it larger", Map(1, 134), {Map(1, 140)}, 1},
    {"fewer cells in more words", Map(10, 14), {Map(1, 139), Map(1, 139)}, 2},
    {"shrinking but never fitting", Map(1, 150), Shrinking(149, 135), 8},
};

class ReshapeTest : public KnkTest, public ::testing::WithParamInterface<ReshapeCase> {};

TEST_P(ReshapeTest, AsksWhileTheMapTheHostLeavesShrinks) {
  KnkDocument d;
  d.correctionMap = GetParam().map;
  devhost::Datum& map = Write(d).At(kCorrectionMap);
  map.verticalInput = kVerticalInput;
  map.horizontalInput = kHorizontalInput;
  for (const auto& form : GetParam().forms) map.reshapes.push_back(form);
  Run();
  const auto calls = host.CallsOf(fw::ACT_MAP_RESHAPE);
  ASSERT_EQ(calls.size(), GetParam().requests);
  for (const auto& c : calls) {
    EXPECT_EQ(c.name, kCorrectionMap);
    EXPECT_EQ(c.sent.kind, 8);
    EXPECT_EQ(c.sent.Ints(), (std::vector<int32_t>{kVerticalInput, kHorizontalInput}));
  }
  // The report waits for the host's notice of the reshaped map.
  EXPECT_EQ(ReportRows(kMapReport), (std::vector<std::string>{kMapTooBig}));
  EXPECT_TRUE(host.Problems().empty());
}

INSTANTIATE_TEST_SUITE_P(Hosts, ReshapeTest, ::testing::ValuesIn(kReshapeCases));

TEST_F(KnkTest, TheNoticeOfTheReshapedMapChecksItAgain) {
  KnkDocument d;
  d.correctionMap = Map(1, 131);
  Write(d).At(kCorrectionMap).reshapes = {Map(1, 130)};
  Run();
  EXPECT_TRUE(Save());
  Verb("MAPSET", kCorrectionMap);
  EXPECT_TRUE(ReportRows(kMapReport).empty());
  EXPECT_FALSE(Doc().At(kCorrectionMap).errorMark);
  EXPECT_FALSE(Save());
}

TEST_F(KnkTest, UnreadableScaleInputsAreSentAsNone) {
  KnkDocument d;
  d.correctionMap = Map(1, 131);
  Write(d);
  host.Inject(Failing(fw::ACT_GET_MAP_VINPUT, kCorrectionMap));
  host.Inject(Failing(fw::ACT_GET_MAP_HINPUT, kCorrectionMap));
  ExpectBox(Boxed(kDataError));
  ExpectBox(Boxed(kDataError));
  Run();
  const auto calls = host.CallsOf(fw::ACT_MAP_RESHAPE);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].sent.Ints(), (std::vector<int32_t>{-1, -1}));
}

TEST_F(KnkTest, AReshapedMapThatCannotBeReadEndsTheRequests) {
  KnkDocument d;
  d.correctionMap = Map(1, 134);
  Loaded(d);
  for (const auto& form : Shrinking(133, 130)) Doc().At(kCorrectionMap).reshapes.push_back(form);
  host.Inject(Failing(fw::ACT_READ_DATA, kCorrectionMap, true));
  ExpectBox(Boxed(kDataError));
  Verb("VALSET", kKnockTable);
  EXPECT_EQ(CallCount(fw::ACT_MAP_RESHAPE), 1u);
}

// ---- The neutral map ----

struct NeutralCase {
  const char* what;
  devhost::Words map;
  int32_t flags;
};

void PrintTo(const NeutralCase& c, std::ostream* os) { *os << c.what; }

class NeutralMapTest : public KnkTest, public ::testing::WithParamInterface<NeutralCase> {
 protected:
  // A document whose detection is off, on the live handle.
  devhost::Document& WriteWithoutDetection(const devhost::Words& map) {
    KnkDocument d;
    d.knockTable[1] = 0;
    d.correctionMap = map;
    devhost::Document& doc = Write(d);
    doc.At(kCorrectionMap).flags = GetParam().flags;
    return doc;
  }
};

TEST_P(NeutralMapTest, AFaultyMapGivesWayWhileTheDetectionIsOff) {
  WriteWithoutDetection(GetParam().map);
  Run();
  EXPECT_EQ(WrittenTables(kCorrectionMap), (std::vector<devhost::Words>{kNeutralMap}));
  EXPECT_EQ(WordsOf(Doc(), kCorrectionMap), kNeutralMap);
  EXPECT_EQ(TransmittedNames(), (std::vector<std::string>{kCorrectionMap}));
  EXPECT_TRUE(ReportRows(kMapReport).empty());
  EXPECT_FALSE(ReportShown(kMapReport));
  EXPECT_EQ(CallCount(fw::ACT_MAP_RESHAPE), 0u);
  EXPECT_FALSE(Doc().At(kCorrectionMap).errorMark);
  EXPECT_FALSE(Save());
}

TEST_P(NeutralMapTest, TheNextNoticeOfTheMapOnlyReadsItAgain) {
  WriteWithoutDetection(GetParam().map);
  Run();
  // The document has meanwhile a faulty map again; the notice of the plug-in's own write
  // checks nothing.
  WordsOf(Doc(), kCorrectionMap) = GetParam().map;
  host.ClearLog();
  Verb("MAPSET", kCorrectionMap);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kCorrectionMap), 1u);
  EXPECT_EQ(CallCount(fw::ACT_CHANGE_COUNT), 0u);
  EXPECT_TRUE(WrittenTables(kCorrectionMap).empty());
  // The one after that is the host's own and checks.
  Verb("MAPSET", kCorrectionMap);
  EXPECT_EQ(WrittenTables(kCorrectionMap), (std::vector<devhost::Words>{kNeutralMap}));
}

INSTANTIATE_TEST_SUITE_P(
    Maps, NeutralMapTest,
    ::testing::Values(NeutralCase{"too big", Map(1, 131), devhost::kFlagsMarked},
                      NeutralCase{"not rising", Edited(Map(3, 2), 10, 0), devhost::kFlagsMarked},
                      NeutralCase{"shorter than its header", Resized(Map(2, 3), 17), devhost::kFlagsMarked},
                      NeutralCase{"present but not marked", Map(2, 3), devhost::kFlagsPresent}));

TEST_F(KnkTest, TheNoticeOfTheNeutralMapIsTakenAlsoDuringAnImportation) {
  KnkDocument d;
  d.knockTable[1] = 0;
  d.correctionMap = MapDraft{1, 131}.Words();
  Loaded(d);
  Verb("IMASET", "");
  Verb("MAPSET", kCorrectionMap);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kCorrectionMap), 1u);
  // That was the plug-in's own write; the host's next notice waits for the importation's end.
  host.ClearLog();
  Verb("MAPSET", kCorrectionMap);
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(KnkTest, AKnockTableOfUnknownFormatAlsoLetsTheNeutralMapReplaceAFaultyOne) {
  KnkDocument d;
  d.knockTable.resize(12);
  d.knockTable[0] = 24;
  d.correctionMap = Map(1, 131);
  Write(d);
  Run();
  EXPECT_EQ(WrittenTables(kCorrectionMap), (std::vector<devhost::Words>{kNeutralMap}));
  EXPECT_TRUE(ReportRows(kMapReport).empty());
  EXPECT_TRUE(Save());  // the knock table still refuses it
}

TEST_F(KnkTest, AValidMapStaysWhileTheDetectionIsOff) {
  KnkDocument d;
  d.knockTable[1] = 0;
  Write(d);
  Run();
  EXPECT_TRUE(WrittenTables(kCorrectionMap).empty());
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kCorrectionMap), (std::vector<int32_t>{0}));
}

struct LinkCase {
  const char* what;
  uint32_t handle;
  int32_t link;
  bool transmitted;
};

class NeutralLinkTest : public KnkTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(NeutralLinkTest, TheNeutralMapGoesToALiveMachineOnly) {
  KnkDocument d;
  d.knockTable[1] = 0;
  d.correctionMap = Map(1, 131);
  Write(d, GetParam().handle).link = GetParam().link;
  Run(GetParam().handle);
  EXPECT_EQ(WrittenTables(kCorrectionMap).size(), 1u);
  EXPECT_EQ(TransmittedNames().size(), GetParam().transmitted ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Handles, NeutralLinkTest,
                         ::testing::Values(LinkCase{"live", kLive, 1, true}, LinkCase{"no link", kLive, -1, false},
                                           LinkCase{"below 8", kOffline, 1, false}),
                         [](const auto& info) { return std::string(info.param.what == std::string("live") ? "live" : info.param.handle == kLive ? "unlinked" : "offline"); });

TEST_F(KnkTest, ANeutralMapThatCannotBeWrittenIsNotTransmittedAndTheNextNoticeChecks) {
  KnkDocument d;
  d.knockTable[1] = 0;
  d.correctionMap = Map(1, 131);
  Write(d);
  host.Inject(Failing(fw::ACT_WRITE_DATA, kCorrectionMap, true));
  ExpectBox(Boxed(kDataError));
  Run();
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_FALSE(Save());
  host.ClearLog();
  Verb("MAPSET", kCorrectionMap);
  EXPECT_EQ(WrittenTables(kCorrectionMap), (std::vector<devhost::Words>{kNeutralMap}));
}

}  // namespace
}  // namespace knktest
