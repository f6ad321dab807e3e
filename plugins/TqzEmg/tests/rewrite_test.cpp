// The flywheel description tables kept in line with the flywheel word, and the conversion of an
// older 18-word TAB_CNFVLM: rewritten by the check in a document without a live machine, reported
// in one with a machine.
#include <gtest/gtest.h>

#include "emg_fixture.h"
#include "fw/host_api.h"

namespace emgtest {
namespace {

const std::vector<std::string> kConfigUnknownRows =
    devhost::Lines("MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\n"
                   "Engine configuration not known by the ECU");

// The current description but for the gap angle word of TAB_CNFVLM and tables 3, 5 and 6.
EmgDocument PartlyStale() {
  EmgDocument d = Wheel60Minus2();
  d.flywheel[6] = 0;
  d.description[0] = {4, 0};
  d.description[2] = {6, 1, 2};
  d.description[3] = {4, 9};
  return d;
}

std::size_t ReadsOf(devhost::Host& host, const std::string& name) {
  std::size_t n = 0;
  for (const auto& c : host.CallsOf(fw::ACT_READ_DATA)) n += c.name == name;
  return n;
}

TEST_F(EmgTest, OfflineTheDifferingTablesAreWrittenInOrderAndTheirNoticesOnlyReRead) {
  host.settings.changeNotices = devhost::Delivery::AtOnce;
  const EmgDocument current = Wheel60Minus2();
  devhost::Document& doc = Write(PartlyStale());
  Run();
  EXPECT_EQ(WrittenNames(), (std::vector<std::string>{kFlywheel, kSegments, kPositions, kPreviousTeeth}));
  EXPECT_EQ(TableOf(doc, kFlywheel), current.flywheel);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(TableOf(doc, kDescriptionTables[i]), current.description[i]) << i;
  // Each notice, delivered inside its write, read its table once more and started no check.
  for (const char* name : {kFlywheel, kSegments, kPositions, kPreviousTeeth})
    EXPECT_EQ(ReadsOf(host, name), 2u) << name;
  EXPECT_EQ(ReadsOf(host, kAngles), 1u);
  EXPECT_EQ(MarksSent(kCylinders), std::vector<int32_t>{0});
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(Save());
}

// Notices that come after the check find the tables they re-read already current.
TEST_F(EmgTest, NoticesAfterTheRewriteCheckAgainAndWriteNothingMore) {
  host.settings.changeNotices = devhost::Delivery::Queued;
  Write(PartlyStale());
  Run();
  EXPECT_EQ(WrittenNames().size(), 4u);
  EXPECT_EQ(MarksSent(kCylinders), std::vector<int32_t>(5, 0));
  EXPECT_FALSE(Save());
}

TEST_F(EmgTest, WithAMachineOutOfDateTablesAreReportedAndNotWritten) {
  Write(PartlyStale(), kLive);
  Run(kLive);
  EXPECT_TRUE(WrittenNames().empty());
  EXPECT_EQ(ReportRows(), std::vector<std::string>{kStaleTables});
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(MarksSent(kCylinders), std::vector<int32_t>{1});
  EXPECT_TRUE(Save(kLive));
  // In error but of a known format: the edit is allowed.
  Edit(kLive);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(EmgTest, ACylinderFindingLeavesTheFlywheelTablesUncomparedAndUnwritten) {
  EmgDocument d = PartlyStale();
  d.cylinders = {6, 7, 0};
  Write(d);
  Run();
  EXPECT_TRUE(WrittenNames().empty());
  EXPECT_EQ(ReportRows(), std::vector<std::string>{"The ecu cannot manage en engine with 0 cylinder"});
}

// 12 teeth with three gaps of four missing teeth: no run of teeth spans a quarter of the cycle, so
// there is no description to write, and the document's tables cannot be right.
TEST_F(EmgTest, AFlywheelWithoutDescriptionIsReportedAndNothingIsWritten) {
  EmgDocument d = StaleWheel60Minus2();
  d.flywheel[1] = (24 << 8) | (2 << 6) | 12;
  d.flywheel[12] = 12;
  Write(d);
  Run();
  EXPECT_TRUE(WrittenNames().empty());
  EXPECT_EQ(ReportRows(), std::vector<std::string>{kStaleTables});
  EXPECT_TRUE(Save());
}

TEST_F(EmgTest, AFailedRewriteShowsItsBoxAndTheOtherTablesAreStillWritten) {
  Write(PartlyStale());
  host.Inject(Failing(fw::ACT_WRITE_DATA, kSegments, true));
  ExpectBox(Boxed(kDataError));
  Run();
  EXPECT_EQ(WrittenNames(), (std::vector<std::string>{kFlywheel, kSegments, kPositions, kPreviousTeeth}));
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(Save());
}

// The older layout: word 1 teeth, word 2 positions, words 3 and 4 the header word's bytes, word 8
// and words 16 and 17 dropped, word 14 the phase type and word 15's low byte the camshaft teeth.
Words OldFlywheelTable() {
  return {36, 58, 60, 0x39, 0x38, 0, 0xFFFF, 32768, 1234, 2185, 0xC6C0, 0x2D, 0xC380, 0x1C9, 2, 0x0301, 7, 9};
}

TEST_F(EmgTest, OfflineAnOlderFlywheelTableIsConvertedAndTheConvertedOneJudged) {
  EmgDocument d = Wheel60Minus2();
  const Words converted = d.flywheel;
  d.flywheel = OldFlywheelTable();
  devhost::Document& doc = Write(d);
  Run();
  EXPECT_EQ(WrittenNames(), std::vector<std::string>{kFlywheel});
  const Words written = TableOf(doc, kFlywheel);
  EXPECT_EQ(written, converted);
  ASSERT_EQ(written.size(), 17u);
  EXPECT_EQ(written[1], (60 << 8) + 58);
  EXPECT_EQ(Words(written.begin() + 14, written.end()), Words(3, 0));
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_EQ(MarksSent(kCylinders), std::vector<int32_t>{0});
  EXPECT_FALSE(Save());

  // Its notice only re-reads it; the next one is a change like any other.
  host.ClearLog();
  Verb("VAL", kOffline, kFlywheel);
  EXPECT_EQ(host.CodeSequence(), std::vector<int32_t>{fw::ACT_READ_DATA});
  host.ClearLog();
  Verb("VAL", kOffline, kFlywheel);
  EXPECT_EQ(CallCount(fw::ACT_CHANGE_COUNT, kFlywheel), 1u);
  EXPECT_EQ(MarksSent(kCylinders), std::vector<int32_t>{0});
}

TEST_F(EmgTest, OfflineTheConversionJudgesTheConvertedTableAlsoWhenItsNoticeComesAtOnce) {
  host.settings.changeNotices = devhost::Delivery::AtOnce;
  EmgDocument d = Wheel60Minus2();
  d.flywheel = OldFlywheelTable();
  Write(d);
  Run();
  EXPECT_EQ(WrittenNames(), std::vector<std::string>{kFlywheel});
  EXPECT_EQ(CallCount(fw::ACT_CHANGE_COUNT), 0u);
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(Save());
  // The notice was the echo: the next one is checked.
  host.ClearLog();
  Verb("VAL", kOffline, kFlywheel);
  EXPECT_EQ(CallCount(fw::ACT_CHANGE_COUNT, kFlywheel), 1u);
}

// A conversion that could not be written leaves the older table, which the check cannot judge;
// no echo is awaited for it.
TEST_F(EmgTest, AFailedConversionWriteLeavesTheOlderTableUnknown) {
  EmgDocument d = Wheel60Minus2();
  d.flywheel = OldFlywheelTable();
  Write(d);
  host.Inject(Failing(fw::ACT_WRITE_DATA, kFlywheel, true));
  ExpectBox(Boxed(kDataError));
  Run();
  EXPECT_EQ(ReportRows(), kConfigUnknownRows);
  EXPECT_TRUE(Save());
  host.ClearLog();
  ExpectBox(Boxed(kDataError));
  host.Inject(Failing(fw::ACT_WRITE_DATA, kFlywheel, true));
  Verb("VAL", kOffline, kFlywheel);
  EXPECT_EQ(CallCount(fw::ACT_CHANGE_COUNT, kFlywheel), 1u);
}

TEST_F(EmgTest, WithAMachineAnOlderFlywheelTableIsAnUnknownConfiguration) {
  EmgDocument d = Wheel60Minus2();
  d.flywheel = OldFlywheelTable();
  Write(d, kLive);
  Run(kLive);
  EXPECT_TRUE(WrittenNames().empty());
  EXPECT_EQ(ReportRows(), kConfigUnknownRows);
  EXPECT_EQ(MarksSent(kCylinders), std::vector<int32_t>{1});
  EXPECT_TRUE(Save(kLive));
  ExpectBox(Boxed(kFormatUnknown));
  Edit(kLive);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

}  // namespace
}  // namespace emgtest
