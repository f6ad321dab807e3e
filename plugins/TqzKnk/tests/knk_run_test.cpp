// RUN, CLS and SAV: what a valid document switches on, what fails the load, and what the save
// then meets.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "knk_fixture.h"

namespace knktest {
namespace {

using Calls = std::vector<std::pair<std::string, int32_t>>;

TEST_F(KnkTest, AValidFourCylinderDocumentSwitchesTheDetectionOn) {
  Write(KnkDocument());
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kKnockTable), (std::vector<int32_t>{0}));
  EXPECT_EQ(Sent(fw::ACT_ENABLE_DATA),
            (Calls{{kCorrectionMap, 1}, {KnockDatum(19), 1}, {KnockDatum(20), 1}, {KnockDatum(21), 1},
                   {KnockDatum(17), 1}, {KnockDatum(16), 1}, {KnockDatum(15), 1}, {kSensor1, 1}, {kSensor2, 0},
                   // The script: the four-cylinder group on, the one-cylinder group off.
                   {kFourCylVariable, 1}, {kFourCylComputed, 1}, {kFourCylMap, 1}, {kOneCylVariable, 0}}));
  EXPECT_EQ(Sent(fw::ACT_ENABLE_ACTION), (Calls{{kPhaseAction, 1}, {kMeasureAction, 1}, {kFourCylAction, 1}}));
  EXPECT_EQ(Sent(fw::ACT_ENABLE_FUNCTION), (Calls{{kFourCylFunction, 1}}));
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, kDetectionActive), (std::vector<int32_t>{1}));
  EXPECT_EQ(std::get<int32_t>(Doc().At(kDetectionActive).value), 1);
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kCorrectionMap), (std::vector<int32_t>{0}));
  for (const char* title : {kKnockReport, kMapReport}) {
    EXPECT_TRUE(WindowExists(title)) << title;
    EXPECT_FALSE(ReportShown(title)) << title;
  }
  EXPECT_FALSE(Save());
}

struct SensorCase {
  uint16_t sensor2Mask;
  int32_t sensor1On;
  int32_t sensor2On;
};

class SensorTest : public KnkTest, public ::testing::WithParamInterface<SensorCase> {};

TEST_P(SensorTest, EachSensorIsOnWhileAPresentCylinderUsesIt) {
  KnkDocument d;
  d.knockTable[12] = GetParam().sensor2Mask;
  Write(d);
  Run();
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kSensor1), (std::vector<int32_t>{GetParam().sensor1On}));
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kSensor2), (std::vector<int32_t>{GetParam().sensor2On}));
}

INSTANTIATE_TEST_SUITE_P(Masks, SensorTest,
                         ::testing::Values(SensorCase{0, 1, 0}, SensorCase{15, 0, 1}, SensorCase{5, 1, 1}));

TEST_F(KnkTest, ADetectionThatIsOffSwitchesEverythingOffAndWritesZero) {
  KnkDocument d;
  d.knockTable[1] = 0;
  d.knockTable[12] = 15;
  Write(d);
  Run();
  for (const auto& [name, on] : Sent(fw::ACT_ENABLE_DATA)) EXPECT_EQ(on, 0) << name;
  for (const auto& [name, on] : Sent(fw::ACT_ENABLE_ACTION)) EXPECT_EQ(on, 0) << name;
  EXPECT_EQ(Sent(fw::ACT_ENABLE_FUNCTION), (Calls{{kFourCylFunction, 0}}));
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, kDetectionActive), (std::vector<int32_t>{0}));
  EXPECT_FALSE(Save());
}

TEST_F(KnkTest, ADescriptorWithoutScriptSwitchesOnlyTheKnockData) {
  KnkDocument d;
  d.script.reset();
  Write(d);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(Sent(fw::ACT_ENABLE_DATA).size(), 9u);
  EXPECT_EQ(Sent(fw::ACT_ENABLE_ACTION), (Calls{{kPhaseAction, 1}, {kMeasureAction, 1}}));
  EXPECT_TRUE(Sent(fw::ACT_ENABLE_FUNCTION).empty());
}

TEST_F(KnkTest, ARunOfALoadedSettingDoesNothingAndAfterCloseLoadsAgain) {
  Loaded(KnkDocument());
  Run();
  EXPECT_TRUE(host.Calls().empty());
  Close();
  EXPECT_FALSE(WindowExists(kKnockReport));
  EXPECT_FALSE(WindowExists(kMapReport));
  Run();
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, kDetectionActive), (std::vector<int32_t>{1}));
  EXPECT_TRUE(WindowExists(kKnockReport));
}

struct FailedRunCase {
  const char* what;
  std::function<void(KnkDocument&)> draft;                         // before writing
  std::function<void(devhost::Document&, devhost::Host&)> spoil;  // after writing
  std::vector<std::string> hostBoxes;                             // boxes before the major error
};

void Nothing(KnkDocument&) {}
void Untouched(devhost::Document&, devhost::Host&) {}

std::function<void(devhost::Document&, devhost::Host&)> DescriptorOfWords(std::size_t words) {
  return [words](devhost::Document& doc, devhost::Host&) {
    devhost::Ints& d = IntsOf(doc, kRunKey);
    d.resize(words, KnockDatumId(21));
    d[0] = int32_t(words * 4);
  };
}

std::function<void(devhost::Document&, devhost::Host&)> DescriptorWord(std::size_t word, int32_t id) {
  return [word, id](devhost::Document& doc, devhost::Host&) { IntsOf(doc, kRunKey).at(word) = id; };
}

std::function<void(devhost::Document&, devhost::Host&)> UnknownAction(const char* action) {
  return [action](devhost::Document&, devhost::Host& host) { host.settings.actions.erase(action); };
}

std::function<void(devhost::Document&, devhost::Host&)> ReadFails(const char* name) {
  return [name](devhost::Document&, devhost::Host& host) { host.Inject(Failing(fw::ACT_READ_DATA, name)); };
}

constexpr int32_t kNoDatum = 0x00027777;

const FailedRunCase kFailedRuns[] = {
    {"a descriptor of 21 words", Nothing, DescriptorOfWords(21), {}},
    {"a descriptor of 23 words", Nothing, DescriptorOfWords(23), {}},
    {"a descriptor whose size word lies", Nothing,
     [](devhost::Document& doc, devhost::Host&) { IntsOf(doc, kRunKey)[0] = 84; }, {Boxed(kInternalError)}},
    {"an unknown RPAG_MESKNK", Nothing, UnknownAction(kMeasureAction), {}},
    {"an unknown RPAG_PHAPRI_KNK", Nothing, UnknownAction(kPhaseAction), {}},
    {"a detection-active id without a name", Nothing, DescriptorWord(2, kNoDatum), {}},
    {"a sensor-2 id without a name", Nothing, DescriptorWord(6, kNoDatum), {}},
    {"a level id without a name", Nothing, DescriptorWord(14, kNoDatum), {}},
    {"a correction map id without a name", Nothing, DescriptorWord(18, kNoDatum), {}},
    {"a knock datum 21 id without a name", Nothing, DescriptorWord(21, kNoDatum), {}},
    {"a knock table it cannot read", Nothing, ReadFails(kKnockTable), {Boxed(kDataError)}},
    {"a correction map it cannot read", Nothing, ReadFails(kCorrectionMap), {Boxed(kDataError)}},
    {"a script it cannot read", Nothing, ReadFails(kScript), {Boxed(kDataError)}},
    {"a script that does not parse", [](KnkDocument& d) { d.script = "FNC=F1"; }, Untouched, {}},
};

void PrintTo(const FailedRunCase& c, std::ostream* os) { *os << c.what; }

class FailedRunTest : public KnkTest, public ::testing::WithParamInterface<FailedRunCase> {};

TEST_P(FailedRunTest, ShowsTheMajorErrorEndsWithTheRunKeyAndVetoesTheSave) {
  KnkDocument draft;
  GetParam().draft(draft);
  GetParam().spoil(Write(draft), host);
  for (const auto& box : GetParam().hostBoxes) ExpectBox(box);
  ExpectBox(Boxed(kMajorError));
  Run();
  std::vector<std::string> boxes = GetParam().hostBoxes;
  boxes.push_back(Boxed(kMajorError));
  EXPECT_EQ(BoxTexts(), boxes);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kRunKey}));
  EXPECT_TRUE(Sent(fw::ACT_ENABLE_DATA).empty());
  EXPECT_FALSE(WindowExists(kKnockReport));
  // The save meets the major error in the report.
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown(kKnockReport));
  EXPECT_EQ(ReportRows(kKnockReport), Lines(kMajorError));
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedRunTest, ::testing::ValuesIn(kFailedRuns));

TEST_F(KnkTest, ARunAfterAFailedRunLoads) {
  KnkDocument d;
  d.script = "FNC=F1";
  Write(d);
  ExpectBox(Boxed(kMajorError));
  Run();
  Doc().At(kScript).value = DefaultScript();
  Run();
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, kDetectionActive), (std::vector<int32_t>{1}));
  EXPECT_FALSE(Save());
}

TEST_F(KnkTest, ACloseOfASettingInErrorKeepsVetoingTheSave) {
  KnkDocument d;
  d.knockTable[2] = 2000;
  Loaded(d);
  Close();
  EXPECT_TRUE(Save());
  EXPECT_EQ(ReportRows(kKnockReport), Lines(kMajorError));
}

TEST_F(KnkTest, TheSaveShowsAgainEachReportThatHasFindings) {
  KnkDocument d;
  d.knockTable[2] = 1366;
  d.correctionMap = MapDraft{1, 131}.Words();
  Loaded(d);
  for (const char* title : {kKnockReport, kMapReport})
    plat::ui::test::Desktop::FindByTitle(std::string(title) + " " + kMachine)->Show(false);
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown(kKnockReport));
  EXPECT_TRUE(ReportShown(kMapReport));
}

TEST_F(KnkTest, ACloseOrSaveForAnotherKeyDoesNothing) {
  KnkDocument d;
  d.knockTable[2] = 2000;
  Loaded(d);
  Verb("CLSSET", "DSC_OTHER");
  EXPECT_TRUE(WindowExists(kKnockReport));
  EXPECT_FALSE(plugin->Save("SAVSETKNK", kLive, "DSC_OTHER"));
  EXPECT_TRUE(Save());
}

}  // namespace
}  // namespace knktest
