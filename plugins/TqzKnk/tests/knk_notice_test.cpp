// The notices: the knock table, the cylinder table and the map changed, an importation, the
// machine connected and disconnected; and the verbs that have nothing to do without an action.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "knk_fixture.h"

namespace knktest {
namespace {

constexpr int32_t kRequest = 3;
constexpr int32_t kRelease = 1;

TEST_F(KnkTest, AKnockTableThatChangedIsCheckedAgain) {
  Loaded(KnkDocument());
  WordsOf(Doc(), kKnockTable)[2] = 1366;
  Verb("VALSET", kKnockTable);
  EXPECT_EQ(ReportRows(kKnockReport), (std::vector<std::string>{kWindowStart}));
  EXPECT_TRUE(Save());
}

TEST_F(KnkTest, AKnockTableNoticeWithoutChangeOrForAnotherDatumDoesNothing) {
  Loaded(KnkDocument());
  Doc().At(kKnockTable).changeCount = 0;
  Verb("VALSET", kKnockTable);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
  Verb("VALSET", kCylinderTable);
  Verb("VALSET", "");
  EXPECT_EQ(host.Calls().size(), 1u);  // the one change count
}

TEST_F(KnkTest, AKnockTableThatCannotBeReadAgainIsNotChecked) {
  Loaded(KnkDocument());
  host.Inject(Failing(fw::ACT_READ_DATA, kKnockTable));
  ExpectBox(Boxed(kDataError));
  Verb("VALSET", kKnockTable);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

TEST_F(KnkTest, ACylinderTableThatChangedIsReadWithoutChangeCountAndTheTableCheckedAgain) {
  KnkDocument d;
  d.knockTable[4] = 0x5000;  // cylinder B
  Loaded(d);
  EXPECT_EQ(ReportRows(kKnockReport), (std::vector<std::string>{kCoefficient}));
  WordsOf(Doc(), kCylinderTable)[1] = 1;
  Doc().At(kCylinderTable).changeCount = 0;
  Verb("ENGSET", kCylinderTable);
  EXPECT_EQ(CallCount(fw::ACT_CHANGE_COUNT), 0u);
  EXPECT_TRUE(ReportRows(kKnockReport).empty());
  EXPECT_FALSE(Save());
}

TEST_F(KnkTest, ACylinderCountThatBecomesUnknownKeepsTheLastStateWithEveryCylinderPresent) {
  KnkDocument d;
  d.knockTable[12] = 15;
  Loaded(d);
  WordsOf(Doc(), kCylinderTable)[1] = 7;
  Verb("ENGSET", kCylinderTable);
  // The table stays valid, so the detection stays on; the four cylinders of sensor 2 are no
  // longer all there are, and no script group fits an engine of unknown size.
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, kDetectionActive), (std::vector<int32_t>{1}));
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kSensor1), (std::vector<int32_t>{1}));
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kSensor2), (std::vector<int32_t>{1}));
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kFourCylVariable), (std::vector<int32_t>{0}));
  // Nothing to request without a count: the requests wait.
  Verb("CONSET", "");
  EXPECT_TRUE(host.Transmissions().empty());
  WordsOf(Doc(), kCylinderTable)[1] = 4;
  Verb("ENGSET", kCylinderTable);
  EXPECT_EQ(TransmittedNames(3), (std::vector<std::string>{kSensor2, KnockDatum(17), KnockDatum(15), kFourCylVariable}));
}

TEST_F(KnkTest, AMapThatChangedIsCheckedAgainAlone) {
  Loaded(KnkDocument());
  WordsOf(Doc(), kCorrectionMap) = MapDraft{1, 131}.Words();
  Verb("MAPSET", kCorrectionMap);
  EXPECT_EQ(ReportRows(kMapReport), (std::vector<std::string>{kMapTooBig}));
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);  // no knock check, no detection-active write
  Doc().At(kCorrectionMap).changeCount = 0;
  host.ClearLog();
  Verb("MAPSET", kCorrectionMap);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
}

TEST_F(KnkTest, DuringAnImportationTheNoticesWaitForItsEndWhichChecksOnce) {
  Loaded(KnkDocument());
  Verb("IMASET", "");
  WordsOf(Doc(), kKnockTable)[2] = 1366;
  WordsOf(Doc(), kCylinderTable)[1] = 2;
  WordsOf(Doc(), kCorrectionMap) = MapDraft{1, 131}.Words();
  Verb("VALSET", kKnockTable);
  Verb("ENGSET", kCylinderTable);
  Verb("MAPSET", kCorrectionMap);
  EXPECT_TRUE(host.Calls().empty());
  Verb("EMASET", "");
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kCylinderTable), 1u);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kKnockTable), 1u);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA, kDetectionActive), 1u);
  EXPECT_EQ(ReportRows(kKnockReport), (std::vector<std::string>{kWindowStart}));
  EXPECT_EQ(ReportRows(kMapReport), (std::vector<std::string>{kMapTooBig}));
  // A second end finds no importation.
  host.ClearLog();
  Verb("EMASET", "");
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(KnkTest, AnImportationEndThatCannotReadTheTablesChecksTheLastCopies) {
  KnkDocument d;
  d.knockTable[2] = 1366;
  Loaded(d);
  Verb("IMASET", "");
  WordsOf(Doc(), kKnockTable)[2] = 0;
  host.Inject(Failing(fw::ACT_READ_DATA, kKnockTable));
  ExpectBox(Boxed(kDataError));
  Verb("EMASET", "");
  EXPECT_EQ(ReportRows(kKnockReport), (std::vector<std::string>{kWindowStart}));
}

TEST_F(KnkTest, AnImportationOfASettingNotLoadedIsNotOne) {
  Write(KnkDocument());
  Verb("IMASET", "");  // no session yet
  Run();
  host.ClearLog();
  Verb("EMASET", "");
  EXPECT_TRUE(host.Calls().empty());
  Close();
  Verb("IMASET", "");
  Run();
  WordsOf(Doc(), kKnockTable)[2] = 1366;
  Verb("VALSET", kKnockTable);
  EXPECT_EQ(ReportRows(kKnockReport), (std::vector<std::string>{kWindowStart}));
}

// ---- Connection ----

TEST_F(KnkTest, AConnectionWhileTheThresholdIsZeroWaitsForTheCheckThatTurnsTheDetectionOn) {
  KnkDocument d;
  d.knockTable[1] = 0;
  Loaded(d);
  Verb("CONSET", "");
  EXPECT_TRUE(host.Transmissions().empty());
  WordsOf(Doc(), kKnockTable)[1] = 20;
  Verb("VALSET", kKnockTable);
  EXPECT_EQ(TransmittedNames(kRequest),
            (std::vector<std::string>{kSensor1, KnockDatum(17), KnockDatum(15), kFourCylVariable}));
  // Sent once: the next check has nothing pending.
  Verb("VALSET", kKnockTable);
  EXPECT_EQ(TransmittedNames(kRequest).size(), 4u);
}

TEST_F(KnkTest, AConnectionToAValidDetectionRequestsAtOnceAsTheSensorMaskSays) {
  KnkDocument d;
  d.knockTable[12] = 15;
  Loaded(d);
  Verb("CONSET", "");
  EXPECT_EQ(TransmittedNames(kRequest),
            (std::vector<std::string>{kSensor2, KnockDatum(17), KnockDatum(15), kFourCylVariable}));
}

TEST_F(KnkTest, AConnectionWhileTheTableIsInErrorWaitsForItsCorrection) {
  KnkDocument d;
  d.knockTable[2] = 1366;
  Loaded(d);
  Verb("CONSET", "");
  EXPECT_TRUE(host.Transmissions().empty());
  WordsOf(Doc(), kKnockTable)[2] = 0;
  Verb("VALSET", kKnockTable);
  EXPECT_EQ(TransmittedNames(kRequest).size(), 4u);
}

TEST_F(KnkTest, AConnectionBelowHandleEightOrOfASettingNotLoadedRequestsNothing) {
  KnkDocument d;
  d.knockTable[1] = 0;
  Loaded(d, kOffline);
  Verb("CONSET", "", kOffline);
  WordsOf(Doc(kOffline), kKnockTable)[1] = 20;
  Verb("VALSET", kKnockTable, kOffline);
  EXPECT_TRUE(host.Transmissions().empty());
  Loaded(KnkDocument());
  Close();
  Verb("CONSET", "");
  EXPECT_TRUE(host.Transmissions().empty());
}

// The two watch flags of a datum, and whether the machine is asked about it.
struct WatchCase {
  int32_t a;
  int32_t b;
  bool asked;
};

class WatchTest : public KnkTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(WatchTest, ADatumIsRequestedOnlyWhileNobodyWatchesIt) {
  Loaded(KnkDocument());
  for (const char* name : {kSensor1, kFourCylVariable}) {
    Doc().At(name).watchA = GetParam().a;
    Doc().At(name).watchB = GetParam().b;
  }
  Verb("CONSET", "");
  std::vector<std::string> expected{KnockDatum(17), KnockDatum(15)};
  if (GetParam().asked) expected = {kSensor1, KnockDatum(17), KnockDatum(15), kFourCylVariable};
  EXPECT_EQ(TransmittedNames(kRequest), expected);
}

INSTANTIATE_TEST_SUITE_P(Flags, WatchTest,
                         ::testing::Values(WatchCase{0, 0, true}, WatchCase{1, 0, false}, WatchCase{0, 1, false},
                                           WatchCase{1, 1, false}));

TEST_F(KnkTest, AWatchFlagThatCannotBeReadCountsAsSet) {
  Loaded(KnkDocument());
  host.Inject(Failing(fw::ACT_DATA_WATCH_B, KnockDatum(17)));
  ExpectBox(Boxed(kDataError));
  Verb("CONSET", "");
  EXPECT_EQ(TransmittedNames(kRequest), (std::vector<std::string>{kSensor1, KnockDatum(15), kFourCylVariable}));
}

TEST_F(KnkTest, AScriptVariableWhoseKindOrIdCannotBeReadIsSkipped) {
  Loaded(KnkDocument());
  host.Inject(Failing(fw::ACT_DATA_ID, kFourCylVariable));
  ExpectBox(Boxed(kDataError));
  Verb("CONSET", "");
  EXPECT_EQ(TransmittedNames(kRequest), (std::vector<std::string>{kSensor1, KnockDatum(17), KnockDatum(15)}));
}

class ReleaseTest : public KnkTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(ReleaseTest, ADisconnectionReleasesTheMapOnlyWhileBothFlagsAreSet) {
  Loaded(KnkDocument());
  Doc().At(kCorrectionMap).watchA = GetParam().a;
  Doc().At(kCorrectionMap).watchB = GetParam().b;
  Verb("DECSET", "");
  EXPECT_EQ(TransmittedNames(kRelease),
            GetParam().asked ? std::vector<std::string>{kCorrectionMap} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Flags, ReleaseTest,
                         ::testing::Values(WatchCase{1, 1, true}, WatchCase{1, 0, false}, WatchCase{0, 1, false},
                                           WatchCase{0, 0, false}));

TEST_F(KnkTest, ADisconnectionBelowHandleEightReleasesNothing) {
  Loaded(KnkDocument(), kOffline);
  Doc(kOffline).At(kCorrectionMap).watchA = 1;
  Doc(kOffline).At(kCorrectionMap).watchB = 1;
  Verb("DECSET", "", kOffline);
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(KnkTest, WithoutARunningActionTheActionAndTimerVerbsChangeNothing) {
  KnkDocument d;
  d.knockTable[2] = 1366;
  Loaded(d);
  Verb("RSTSET", "ACT_KNK");
  Verb("FEMSET", kKnockTable);
  Verb("ERRSET", kKnockTable);
  Verb("TIMSET", "");
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_TRUE(Save());
}

}  // namespace
}  // namespace knktest
