// The pressure inputs of the twin maps and the atmospheric maps, following the sensor table and
// the command list, and the repair of pack tables in documents without a machine.
#include <gtest/gtest.h>

#include "tur_fixture.h"

namespace turtest {
namespace {

TEST_F(TurTest, TheTwinMapsTakeThePressureDifferencesOfTheConfiguredSensors) {
  Write(TurDocument{});
  Run();
  // No PRS_BANK_1: the second members fall back on the intake pressure.
  for (int pair = 0; pair < 2; ++pair) {
    EXPECT_EQ(Horizontal(TwinName(pair, 0)), std::vector<int32_t>(2, kDifBank0Id)) << pair;
    EXPECT_EQ(Horizontal(TwinName(pair, 1)), std::vector<int32_t>(2, kDifIntakeId)) << pair;
  }
  // Once per pack.
  EXPECT_EQ(Horizontal(TwinName(2, 0)), std::vector<int32_t>(2, kBank0Id));
  EXPECT_EQ(Vertical(TwinName(2, 0)), std::vector<int32_t>(2, kDifBank0Id));
  EXPECT_EQ(Horizontal(TwinName(2, 1)), std::vector<int32_t>(2, kIntakeId));
  EXPECT_EQ(Vertical(TwinName(2, 1)), std::vector<int32_t>(2, kDifIntakeId));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Horizontal(AtmoMapName(i)), std::vector<int32_t>{kAtmoId}) << i;
}

TEST_F(TurTest, ASensorTableNoLongerTrustedUnlinksEveryPressureInput) {
  devhost::Document& doc = Load(TurDocument{});
  doc.At(kSensorTable).flags = int32_t(0x88000000u);
  doc.At(kSensorTable).changeCount = 1;
  Verb("SEN", kLive, kSensorTable);
  for (int pair = 0; pair < 3; ++pair)
    for (int m = 0; m < 2; ++m) {
      const std::vector<int32_t> h = Horizontal(TwinName(pair, m));
      ASSERT_FALSE(h.empty());
      EXPECT_EQ(h.back(), -1) << pair << m;
    }
  EXPECT_EQ(Vertical(TwinName(2, 0)).back(), -1);
  EXPECT_EQ(Vertical(TwinName(2, 1)).back(), -1);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Horizontal(AtmoMapName(i)), std::vector<int32_t>{-1}) << i;
}

struct NoticeCase {
  const char* what;
  const char* verb;
  const char* datum;
  int32_t changeCount;
  bool relinked;
};

class NoticeTest : public TurTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeTest, RelinksOnlyOnAChangeOfItsOwnTable) {
  const NoticeCase& c = GetParam();
  devhost::Document& doc = Load(TurDocument{});
  doc.At(c.datum).changeCount = c.changeCount;
  Verb(c.verb, kLive, c.datum);
  EXPECT_EQ(!Horizontal(TwinName(0, 0)).empty(), c.relinked);
}

const NoticeCase kNoticeCases[] = {
    {"a changed sensor table", "SEN", kSensorTable, 1, true},
    {"an unchanged sensor table", "SEN", kSensorTable, 0, false},
    {"a changed command list", "CMD", kCommandList, 1, true},
    {"an unchanged command list", "CMD", kCommandList, 0, false},
    {"SEN naming the command list", "SEN", kCommandList, 1, false},
    {"CMD naming the sensor table", "CMD", kSensorTable, 1, false},
    // A pack table's check links the twin maps again, as every link of a pack does.
    {"a changed pack table", "VAL", kPackTables[0], 1, true},
    {"an unchanged pack table", "VAL", kPackTables[0], 0, false},
    {"VAL naming the sensor table", "VAL", kSensorTable, 1, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, NoticeTest, ::testing::ValuesIn(kNoticeCases), CaseName);

TEST_F(TurTest, WithOneTwinPairNoCallNamesAMissingPair) {
  TurDocument d;
  d.twinPairs = 1;
  Write(d);
  Run();
  for (int32_t code : {fw::ACT_SET_MAP_HINPUT, fw::ACT_SET_MAP_VINPUT})
    for (const auto& c : host.CallsOf(code)) {
      EXPECT_NE(c.name, "");
      EXPECT_NE(c.name, TwinName(1, 0));
      EXPECT_NE(c.name, TwinName(2, 1));
    }
  EXPECT_EQ(Horizontal(TwinName(0, 0)), std::vector<int32_t>(2, kDifBank0Id));
}

TEST_F(TurTest, AChangedPackTableIsCheckedAgain) {
  devhost::Document& doc = Load(TurDocument{});
  doc.At(kPackTables[1]).value = PackTableOf({0, kUnnamedId});
  doc.At(kPackTables[1]).changeCount = 1;
  Verb("VAL", kLive, kPackTables[1]);
  EXPECT_EQ(ReportRows(), (std::vector<std::string>{"TURBO PACK 1",
                                                    "Horizontal scale variable of management mode map unknown", ""}));
  EXPECT_EQ(MarksSent(kPackTables[1]).back(), 1);
  EXPECT_EQ(Horizontal(MapName(1, 3)), std::vector<int32_t>{-1});
}

struct RepairCase {
  const char* what;
  devhost::Words brought;
  devhost::Words written;  // empty: nothing written
};

const devhost::Words kKept = PackTableOf({kVId, 0, 0, kWId, kVId, 0, 0, 0, kWId, kVId});

devhost::Words Upgraded() {
  devhost::Words t{64, 10, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29};
  for (uint16_t w = 0; w < 16; ++w) t.push_back(uint16_t(w == 0 ? Low(kWId) : w == 1 ? High(kWId) : 0));
  t.insert(t.end(), kKept.begin() + 28, kKept.end());
  return t;
}

devhost::Words PreviousLayout() {
  devhost::Words t{52, 8, 9, 11, 13, 15, 17, 19, 21, 23};
  for (uint16_t w = 0; w < 16; ++w) t.push_back(uint16_t(w == 0 ? Low(kWId) : w == 1 ? High(kWId) : 0));
  return t;
}

class RepairTest : public TurTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(RepairTest, ADocumentsPackTableGivesWayToTheKeptOneAndItsEchoIsSkipped) {
  const RepairCase& c = GetParam();
  devhost::Document& doc = Load(TurDocument{}, kOffline);
  host.settings.changeNotices = devhost::Delivery::AtOnce;
  doc.At(kPackTables[0]).value = c.brought;
  doc.At(kPackTables[0]).changeCount = 1;
  Verb("VAL", kOffline, kPackTables[0]);
  const std::vector<devhost::Words> written = WrittenTables(0);
  if (c.written.empty()) {
    EXPECT_TRUE(written.empty());
    return;
  }
  EXPECT_EQ(written, std::vector<devhost::Words>{c.written});
  // The write's own notice came back and was skipped: one check, one write.
  EXPECT_EQ(MarksSent(kPackTables[0]), std::vector<int32_t>{0});
  EXPECT_TRUE(ReportRows().empty());
  // The next change is checked again.
  doc.At(kPackTables[0]).value = PackTableOf({kUnnamedId});
  doc.At(kPackTables[0]).changeCount = 1;
  Verb("VAL", kOffline, kPackTables[0]);
  EXPECT_EQ(MarksSent(kPackTables[0]).back(), 1);
}

const RepairCase kRepairCases[] = {
    {"a 66-byte table", [] {
       devhost::Words t = kKept;
       t.push_back(0);
       t[0] = 66;
       return t;
     }(),
     kKept},
    {"a table of the previous layout", PreviousLayout(), Upgraded()},
    {"a good table of the current layout", PackTableOf({kVId}), {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, RepairTest, ::testing::ValuesIn(kRepairCases), CaseName);

TEST_F(TurTest, ALiveMachinesTableOfAnotherSizeIsReportedNotRepaired) {
  devhost::Document& doc = Load(TurDocument{});
  devhost::Words t = kKept;
  t.push_back(0);
  t[0] = 66;
  doc.At(kPackTables[0]).value = t;
  doc.At(kPackTables[0]).changeCount = 1;
  Verb("VAL", kLive, kPackTables[0]);
  EXPECT_TRUE(WrittenTables(0).empty());
  EXPECT_EQ(ReportRows(), (std::vector<std::string>{"TURBO PACK 0", "MAPFOLIO MAJOR ERROR",
                                                    "This Mapfolio cannot be used and cannot be saved:",
                                                    "Turbo configuration not known by the ECU", ""}));
}

TEST_F(TurTest, AFailedRepairWriteDisarmsTheEchoSoTheNextChangeIsChecked) {
  devhost::Document& doc = Load(TurDocument{}, kOffline);
  host.Inject(Failing(fw::ACT_WRITE_DATA, kPackTables[0]));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  doc.At(kPackTables[0]).value = PreviousLayout();
  doc.At(kPackTables[0]).changeCount = 1;
  Verb("VAL", kOffline, kPackTables[0]);
  doc.At(kPackTables[0]).value = PackTableOf({kUnnamedId});
  doc.At(kPackTables[0]).changeCount = 1;
  Verb("VAL", kOffline, kPackTables[0]);
  EXPECT_EQ(MarksSent(kPackTables[0]).back(), 1);
}

}  // namespace
}  // namespace turtest
