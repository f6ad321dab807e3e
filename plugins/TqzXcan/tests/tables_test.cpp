// The layouts of the auxiliary CAN data without a host: the configuration record's rules, the
// limits, the frame and slot readers and their range rules.
#include <gtest/gtest.h>

#include "can_tables.h"

namespace auxcan {
namespace {

std::vector<int32_t> Sized(std::vector<int32_t> words) {
  words[0] = int32_t(words.size() * 4);
  return words;
}

struct RecordCase {
  const char* what;
  std::vector<int32_t> words;
  uint16_t allowed;
  bool accepted;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.what; }

class RecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordTest, AcceptsOnlyARecordOfWholePairsAndKnownBits) {
  CanConfigRecord record;
  EXPECT_EQ(ReadConfigRecord(GetParam().words, GetParam().allowed, record), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordTest,
    ::testing::Values(RecordCase{"one pair", Sized({0, 1, 2, 4, 0xFF00, 0x2000, 10, 11}), 0xFF00, true},
                      RecordCase{"six words", Sized({0, 1, 2, 4, 0xFF00, 0}), 0xFF00, false},
                      RecordCase{"seven words", Sized({0, 1, 2, 4, 0xFF00, 0, 10}), 0xFF00, false},
                      RecordCase{"nine words", Sized({0, 1, 2, 4, 0xFF00, 0, 10, 11, 12}), 0xFF00, false},
                      RecordCase{"a size word that lies", {36, 1, 2, 4, 0xFF00, 0, 10, 11}, 0xFF00, false},
                      RecordCase{"no bus type", Sized({0, 1, 2, 4, 0, 0, 10, 11}), 0xFF00, false},
                      RecordCase{"a low bus bit", Sized({0, 1, 2, 4, 0x0080, 0, 10, 11}), 0xFF00, false},
                      RecordCase{"a high bit beyond 16", Sized({0, 1, 2, 4, 0x10000, 0, 10, 11}), 0xFF00, false},
                      RecordCase{"a type outside a narrower bus", Sized({0, 1, 2, 4, 0xFF00, 0, 10, 11}), 0xF800,
                                 false},
                      RecordCase{"the narrower bus's own", Sized({0, 1, 2, 4, 0xF800, 0, 10, 11}), 0xF800, true},
                      RecordCase{"a mask type of another bit", Sized({0, 1, 2, 4, 0xFF00, 0x1000, 10, 11}), 0xFF00,
                                 false}));

TEST(CanTablesTest, ARecordGivesItsPairsInOrderAndTheLimitsTheLowWords) {
  CanConfigRecord record;
  ASSERT_TRUE(ReadConfigRecord(Sized({0, 5, 6, 0x10003, 0x2000, 0x2000, 10, 11, 12, 13}), 0xFF00, record));
  EXPECT_EQ(record.frameTableId, 5);
  EXPECT_EQ(record.initValuesId, 6);
  ASSERT_EQ(record.pairs.size(), 2u);
  EXPECT_EQ(record.pairs[1].variableId, 12);
  EXPECT_EQ(record.pairs[1].initVariableId, 13);
  EXPECT_EQ(CanBusLimits::Of(record).Words(), (std::vector<uint16_t>{8, 3, 0x2000, 0x2000}));
}

TEST(CanTablesTest, TheRegionsOfAFrameTableFollowItsCounts) {
  CanFrameTable regions{3, 2};
  EXPECT_EQ(regions.MaskTypeAt(), 5u);
  EXPECT_EQ(regions.MaskCountAt(), 6u);
  EXPECT_EQ(regions.MaskAt(1), 7u);
  EXPECT_EQ(regions.MaskAt(2), 9u);
  EXPECT_EQ(regions.BusTypeAt(), 11u);
  EXPECT_EQ(regions.FirstFrameAt(), 12u);
}

struct IdCase {
  uint16_t low;
  uint16_t high;
  bool inRange;
};

class IdentifierTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(IdentifierTest, TheIdentifierIsJudgedWithoutTheWidthAndDirectionFlags) {
  const std::vector<uint16_t> t{100, GetParam().low, GetParam().high, 0};
  EXPECT_EQ(IdentifierInRange(ReadFrameRecord(t, 0)), GetParam().inRange);
}

INSTANTIATE_TEST_SUITE_P(Identifiers, IdentifierTest,
                         ::testing::Values(IdCase{0x123, 0x4000, true}, IdCase{0x123, 0x0000, true},
                                           IdCase{0x007, 0x4000, true}, IdCase{0x006, 0x4000, false},
                                           IdCase{0x7FF, 0x0000, true}, IdCase{0x800, 0x4000, false},
                                           IdCase{0x0001, 0x4001, false}, IdCase{0x0001, 0xC001, true},
                                           IdCase{0xFFFF, 0xDFFF, true}, IdCase{0x0000, 0xE000, false},
                                           IdCase{0x0006, 0x8000, false}, IdCase{0x0123, 0x6000, false}));

TEST(CanTablesTest, AFrameAndASlotReadTheirWords) {
  const std::vector<uint16_t> t{0, 250, 0x5678, 0x8123, 1, 0x0400, 0x0001, 77, 0x0302};
  const CanFrameRecord f = ReadFrameRecord(t, 1);
  EXPECT_EQ(f.period, 250);
  EXPECT_EQ(f.id, 0x81235678u);
  EXPECT_TRUE(f.extended);
  EXPECT_FALSE(f.emission);
  EXPECT_EQ(f.slotCount, 1);
  const CanVariableSlot s = ReadVariableSlot(t, 5);
  EXPECT_EQ(s.Id(), 0x00010400);
  EXPECT_EQ(s.value, 77);
  EXPECT_FALSE(s.Empty());
  EXPECT_TRUE((CanVariableSlot{0, 0xFFFF, 0, 0}).Empty());
}

TEST(CanTablesTest, APositionNamesFrameBytesOrNone) {
  for (uint16_t ok : {0x0100, 0x0706, 0xFFFF, 0xFF00, 0x00FF, 0x0000}) EXPECT_TRUE(SlotPositionValid(ok)) << ok;
  for (uint16_t bad : {0x0008, 0x0800, 0xFE00, 0x00FE, 0x1001}) EXPECT_FALSE(SlotPositionValid(bad)) << bad;
}

TEST(CanTablesTest, TheEmptyTablesHaveTheirSizes) {
  EXPECT_EQ(EmptyFrameTable(0x2000), (std::vector<uint16_t>{10, 0, 0x2000, 0, 0}));
  EXPECT_EQ((CanInitValuesTable{{7, 8, 9}}).Words(), (std::vector<uint16_t>{8, 7, 8, 9}));
  EXPECT_EQ((CanInitValuesTable{}).Words(), (std::vector<uint16_t>{2}));
}

}  // namespace
}  // namespace auxcan
