// The check of the wheel mask end to end: the report's rows, the error mark, the save refusal and
// the command word for each kind of mask; the marking classes; the sensor configuration tables
// that are not used; what every check enables, switches and asks of a live machine.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "whl_fixture.h"

namespace whltest {
namespace {

using plat::ui::test::Script;

struct MaskCase {
  const char* what;
  int32_t mask;
  WhlDocument (*document)();
  const char* finding;  // null: the mask passes
  const char* again;
  int32_t commandWord;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.what; }

class MaskTest : public WhlTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskTest, ReportsMarksAndWritesTheCommandWord) {
  const MaskCase& c = GetParam();
  WhlDocument draft = c.document();
  draft.mask = c.mask;
  Write(draft);
  Run();
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_EQ(Written(kCommandWord), std::vector<int32_t>{c.commandWord});
  if (c.finding) {
    EXPECT_EQ(ReportRows(), (Rows{kHeading1, kHeading2, c.finding, c.again}));
    EXPECT_TRUE(ReportShown());
    EXPECT_EQ(MarksSent(kMask), std::vector<int32_t>{1});
    EXPECT_TRUE(Save());
  } else {
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_FALSE(ReportShown());
    EXPECT_EQ(MarksSent(kMask), std::vector<int32_t>{0});
    EXPECT_FALSE(Save());
  }
}

WhlDocument All() { return WhlDocument(); }

INSTANTIATE_TEST_SUITE_P(
    Masks, MaskTest,
    ::testing::Values(MaskCase{"None", 0, All, nullptr, nullptr, 0},
                      MaskCase{"TwoDrivingSources", 0x011, All, kSeveralDriving, kAgainDriving, 0},
                      MaskCase{"TwoNonDrivingSources", 0x060, All, kSeveralNonDriving, kAgainNonDriving, 0},
                      MaskCase{"RearWheelsTwice", 0x021, All, kIncompatible, kAgainNonDriving, 0},
                      MaskCase{"RearWheelsNotMeasured", 0x021, WithoutRearWheels, kNotMeasured, kAgainNonDriving, 0},
                      MaskCase{"CalculatedFromNothing", 0x100, All, kIncompatible, kAgainNonDriving, 0},
                      MaskCase{"CalculatedFromEngineSpeed", 0x110, All, nullptr, nullptr, 0x8003},
                      MaskCase{"UnknownBit", 0x200, All, kNotKnown, kAgainDriving, 0},
                      MaskCase{"Negative", -1, All, kNotKnown, kAgainDriving, 0},
                      MaskCase{"RearDrivenFrontFree", 0x041, All, nullptr, nullptr, 0x8003},
                      MaskCase{"EngineSpeedWithoutInputs", 0x010, WithoutInputs, nullptr, nullptr, 0x8001},
                      MaskCase{"VehicleSpeedNotMeasured", 0x080, WithoutInputs, kNotMeasured, kAgainNonDriving, 0},
                      MaskCase{"NonDrivingOnly", 0x080, All, nullptr, nullptr, 0x8002}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- Marking classes ----

struct ClassCase {
  const char* what;
  int32_t maskFlags;
  int32_t mask;
  std::vector<int32_t> marks;
  bool refused;
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.what; }

class MaskClassTest : public WhlTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(MaskClassTest, TheClassDecidesTheCheckAndTheMark) {
  WhlDocument draft;
  draft.maskFlags = GetParam().maskFlags;
  draft.mask = GetParam().mask;
  Write(draft);
  Run();
  EXPECT_EQ(MarksSent(kMask), GetParam().marks);
  EXPECT_EQ(Save(), GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, MaskClassTest,
    ::testing::Values(ClassCase{"MarkedFaulty", devhost::kFlagsMarked, 0x011, {1}, true},
                      ClassCase{"StrictFaulty", devhost::kFlagsMarkedStrict, 0x011, {1}, true},
                      ClassCase{"StrictRight", devhost::kFlagsMarkedStrict, 0x041, {0}, false},
                      // Checked, but its mark is left alone when faulty.
                      ClassCase{"PresentFaulty", devhost::kFlagsPresent, 0x011, {}, true},
                      ClassCase{"PresentRight", devhost::kFlagsPresent, 0x041, {0}, false},
                      // Not checked at all.
                      ClassCase{"PlainFaulty", devhost::kFlagsPlain, 0x011, {}, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(WhlTest, AnUncheckedMaskLeavesTheSettingNotReceived) {
  WhlDocument draft;
  draft.maskFlags = devhost::kFlagsPlain;
  draft.mask = 0x041;
  devhost::Document& doc = Write(draft);
  Run();
  EXPECT_EQ(Written(kCommandWord), std::vector<int32_t>{0});
  EXPECT_EQ(Enabled(doc, kDrivingA), 0);
  EXPECT_FALSE(ReportShown());
  ExpectBox(Boxed(kNotReceived));
  Deb();
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

// ---- The sensor configuration tables that are not used ----

struct SensorTableCase {
  const char* what;
  void (*change)(devhost::Document&);
};

void PrintTo(const SensorTableCase& c, std::ostream* os) { *os << c.what; }

class UnusedSensorTableTest : public WhlTest, public ::testing::WithParamInterface<SensorTableCase> {};

TEST_P(UnusedSensorTableTest, TheMaskIsNotCheckedAndKeepsItsState) {
  WhlDocument draft;
  draft.mask = 0x011;
  devhost::Document& doc = Write(draft);
  GetParam().change(doc);
  Run();
  // Nothing decoded: nothing checked, the state stays "not received".
  EXPECT_TRUE(MarksSent(kMask).empty());
  EXPECT_FALSE(Save());
  EXPECT_EQ(Written(kCommandWord), std::vector<int32_t>{0});
  EXPECT_EQ(doc.At(kEngineMap).horizontalInput, -1);  // no gear input either
  ExpectBox(Boxed(kNotReceived));
  Deb();
}

INSTANTIATE_TEST_SUITE_P(
    Tables, UnusedSensorTableTest,
    ::testing::Values(
        SensorTableCase{"StrictClass", [](devhost::Document& doc) { doc.At(kSensors).flags = devhost::kFlagsMarkedStrict; }},
        SensorTableCase{"PresentClass", [](devhost::Document& doc) { doc.At(kSensors).flags = devhost::kFlagsPresent; }},
        SensorTableCase{"NoRecord", [](devhost::Document& doc) { doc.At(kSensors).value = devhost::Words{2}; }},
        SensorTableCase{"CutRecord",
                        [](devhost::Document& doc) {
                          auto& w = std::get<devhost::Words>(doc.At(kSensors).value);
                          w.pop_back();
                          w[0] = uint16_t(2 * w.size());
                        }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(WhlTest, AStrictSensorTableLeavesTheLastVerdictStanding) {
  WhlDocument draft;
  draft.mask = 0x011;
  devhost::Document& doc = Load(draft);
  devhost::Words sensors = std::get<devhost::Words>(doc.At(kSensors).value);
  doc.At(kSensors).flags = devhost::kFlagsMarkedStrict;
  ChangeSensors(sensors);
  // The faulty verdict stands: marked again, still refused, its findings gone from the report.
  EXPECT_EQ(MarksSent(kMask), std::vector<int32_t>{1});
  EXPECT_TRUE(Save());
  EXPECT_EQ(Written(kCommandWord), std::vector<int32_t>{0});

  // A right verdict stands too, even for a mask that would now fail.
  doc.At(kSensors).flags = devhost::kFlagsMarked;
  ChangeSensors(sensors);
  ChangeMask(0x041);
  ASSERT_FALSE(Save());
  doc.At(kSensors).flags = devhost::kFlagsMarkedStrict;
  ChangeSensors(sensors);
  host.ClearLog();
  ChangeMask(0x011);
  EXPECT_TRUE(MarksSent(kMask).empty());
  EXPECT_FALSE(Save());
}

// ---- What every check applies ----

TEST_F(WhlTest, MaskZeroSwitchesEverythingOff) {
  devhost::Document& doc = Write(WhlDocument());
  Run();
  for (const std::string& name : WheelData()) EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, name), std::vector<int32_t>{0}) << name;
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kEngineMap), std::vector<int32_t>{0});
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kCalculatedMap), std::vector<int32_t>{0});
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_ACTION, kWheelAction), std::vector<int32_t>{0});
  EXPECT_EQ(ActionEnabled(), 0);
  EXPECT_EQ(Enabled(doc, kDrivingA), 0);
  EXPECT_TRUE(Requested().empty());
}

struct AttributeCase {
  int32_t mask;
  int32_t driving, nonDriving, engineMap, calculatedMap;
  int32_t commandWord;
};

TEST_F(WhlTest, EachSourceEnablesItsDataAndMaps) {
  const AttributeCase cases[] = {{0x041, 1, 1, 0, 0, 0x8003}, {0x010, 1, 0, 1, 0, 0x8001}, {0x110, 1, 1, 1, 1, 0x8003},
                                 {0x080, 0, 1, 0, 0, 0x8002}, {0x011, 0, 0, 0, 0, 0}};
  for (const AttributeCase& c : cases) {
    SCOPED_TRACE(c.mask);
    WhlDocument draft;
    draft.mask = c.mask;
    devhost::Document& doc = Write(draft, kOffline);
    Run(kOffline);
    EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kDrivingA), std::vector<int32_t>{c.driving});
    EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kDrivingB), std::vector<int32_t>{c.driving});
    EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kNonDrivingA), std::vector<int32_t>{c.nonDriving});
    EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kNonDrivingB), std::vector<int32_t>{c.nonDriving});
    EXPECT_EQ(Enabled(doc, kEngineMap), c.engineMap);
    EXPECT_EQ(Enabled(doc, kCalculatedMap), c.calculatedMap);
    EXPECT_EQ(ActionEnabled(), c.commandWord != 0 ? 1 : 0);
    EXPECT_EQ(Written(kCommandWord), std::vector<int32_t>{c.commandWord});
    EXPECT_EQ(std::get<int32_t>(doc.At(kCommandWord).value), c.commandWord);
    Call("CLSSETWHL", kRunKey, kOffline);
  }
}

TEST_F(WhlTest, BothMapsTakeTheGearPositionOnlyWhenItIsAConfiguredInput) {
  struct GearCase {
    const char* what;
    uint16_t type;  // 0: no record of the gear position
    int32_t input;
  };
  const GearCase cases[] = {{"Configured", kSpeedInput, kGearPositionId},
                            {"NoKind", kNoKind, -1},
                            {"NotUsed", kNotUsed, -1},
                            {"Absent", 0, -1}};
  for (const GearCase& c : cases) {
    SCOPED_TRACE(c.what);
    WhlDocument draft;
    draft.mask = 0x010;
    draft.inputs = {{kFrontLeftId}};
    if (c.type) draft.inputs.push_back({kGearPositionId, c.type});
    devhost::Document& doc = Write(draft, kOffline);
    Run(kOffline);
    EXPECT_EQ(SentInts(fw::ACT_SET_MAP_HINPUT, kEngineMap), std::vector<int32_t>{c.input});
    EXPECT_EQ(SentInts(fw::ACT_SET_MAP_HINPUT, kCalculatedMap), std::vector<int32_t>{c.input});
    EXPECT_EQ(doc.At(kEngineMap).horizontalInput, c.input);
    EXPECT_FALSE(Save(kOffline));
    Call("CLSSETWHL", kRunKey, kOffline);
  }
}

// An input of a kind that is no available sensor is not measured.
TEST_F(WhlTest, AWheelSpeedOfNoSensorKindIsNotMeasured) {
  WhlDocument draft;
  draft.mask = 0x002;
  draft.inputs = {{kFrontLeftId, kNoKind}, {kFrontRightId, kNotUsed}};
  Write(draft);
  Run();
  EXPECT_EQ(ReportRows(), (Rows{kHeading1, kHeading2, kNotMeasured, kAgainNonDriving}));
  // One wheel of the pair is enough.
  Call("CLSSETWHL", kRunKey);
  draft.inputs = {{kFrontLeftId, kNoKind}, {kFrontRightId}};
  Write(draft);
  Run();
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(Save());
}

// ---- The wheel speeds asked of a live machine ----

TEST_F(WhlTest, ALiveHandleAsksForTheUnwatchedWheelSpeedsOfBothGroups) {
  WhlDocument draft;
  draft.mask = 0x041;
  devhost::Document& doc = Write(draft);
  doc.At(kDrivingB).watchA = 1;
  doc.At(kNonDrivingA).watchB = 1;
  Run();
  EXPECT_EQ(Requested(), (std::vector<std::string>{kDrivingA, kNonDrivingB}));
  EXPECT_EQ(TransmittedNames(1), std::vector<std::string>{});  // nothing released
  // The connection asks again, for what is still unwatched.
  doc.At(kDrivingA).watchA = 1;
  Call("CONSETWHL", "");
  EXPECT_EQ(Requested(), (std::vector<std::string>{kDrivingA, kNonDrivingB, kNonDrivingB}));
}

TEST_F(WhlTest, AHandleWithoutLinkIsAskedAllTheSame) {
  WhlDocument draft;
  draft.mask = 0x041;
  devhost::Document& doc = Write(draft);
  doc.link = -1;
  Run();
  EXPECT_EQ(Requested(), (std::vector<std::string>{kDrivingA, kDrivingB, kNonDrivingA, kNonDrivingB}));
  Call("CONSETWHL", "");
  EXPECT_EQ(Requested().size(), 8u);
}

TEST_F(WhlTest, AnOfflineHandleOrAnInactiveControlAsksForNothing) {
  WhlDocument draft;
  draft.mask = 0x041;
  Write(draft, kOffline);
  Run(kOffline);
  Call("CONSETWHL", "", kOffline);
  EXPECT_TRUE(Requested().empty());
  draft.mask = 0x011;
  Write(draft);
  Run();
  Call("CONSETWHL", "");
  EXPECT_TRUE(Requested().empty());
  // Only the group that has a source.
  ChangeMask(0x010);
  EXPECT_EQ(Requested(), (std::vector<std::string>{kDrivingA, kDrivingB}));
}

TEST_F(WhlTest, AWatchFlagThatCannotBeReadCountsAsSet) {
  WhlDocument draft;
  draft.mask = 0x002;
  Write(draft);
  host.Inject(devhost::Failing(fw::ACT_DATA_WATCH_A, kDrivingA));
  ExpectBox(Boxed(kDataError));
  Run();
  EXPECT_EQ(Requested(), std::vector<std::string>{kDrivingB});
}

TEST_F(WhlTest, TheCommandWordIsWrittenAtEveryCheck) {
  WhlDocument draft;
  draft.mask = 0x041;
  devhost::Document& doc = Load(draft);
  doc.At(kMask).changeCount = 1;
  Call("VALSETWHL", kMask);
  Call("VALSETWHL", kMask);
  EXPECT_EQ(Written(kCommandWord), (std::vector<int32_t>{0x8003, 0x8003}));
}

TEST_F(WhlTest, ConnectionOfAClosedSettingAsksForNothing) {
  WhlDocument draft;
  draft.mask = 0x041;
  Load(draft);
  Call("CLSSETWHL", kRunKey);
  Call("CONSETWHL", "");
  Call("DECSETWHL", "");
  Call("TIMSETWHL", "");
  EXPECT_TRUE(host.Calls().empty());
}

}  // namespace
}  // namespace whltest
