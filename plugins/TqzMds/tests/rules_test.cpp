// The activation table's rules: the limits against a variable's range, and the default table.
#include <gtest/gtest.h>

#include <vector>

#include "activation_table.h"

namespace {

using tqzmds::BringIntoRange;
using tqzmds::LimitsWrong;

struct LimitCase {
  uint16_t min, max;
  int32_t rangeMin, rangeMax;
  bool wrong;
};

class LimitsWrongTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitsWrongTest, JudgesLimitsAgainstTheRange) {
  const LimitCase& c = GetParam();
  EXPECT_EQ(LimitsWrong(c.min, c.max, c.rangeMin, c.rangeMax), c.wrong);
}

INSTANTIATE_TEST_SUITE_P(Cases, LimitsWrongTest,
                         ::testing::Values(LimitCase{3, 3, 0, 10, false},        // equal limits pass
                                           LimitCase{4, 3, 0, 10, true},         // crossed by one
                                           LimitCase{0, 10, 0, 10, false},       // both ends of the range
                                           LimitCase{0, 5, 1, 10, true},         // min below
                                           LimitCase{11, 11, 0, 10, true},       // min above
                                           LimitCase{2, 11, 0, 10, true},        // max above
                                           LimitCase{0xFFFF, 0xFFFF, -1, 0x10000, false},  // unsigned words
                                           LimitCase{0x8000, 0x8000, -100, 100, true}));   // never negative

struct RangeCase {
  uint16_t min, max;
  int32_t rangeMin, rangeMax;
  uint16_t wantMin, wantMax;
};

class BringIntoRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(BringIntoRangeTest, RaisesLowersThenUncrosses) {
  RangeCase c = GetParam();
  BringIntoRange(c.min, c.max, c.rangeMin, c.rangeMax);
  EXPECT_EQ(c.min, c.wantMin);
  EXPECT_EQ(c.max, c.wantMax);
}

INSTANTIATE_TEST_SUITE_P(Cases, BringIntoRangeTest,
                         ::testing::Values(RangeCase{0, 0, 100, 200, 100, 100},    // a group at 0, 0
                                           RangeCase{150, 300, 100, 200, 150, 200},
                                           RangeCase{120, 130, 100, 200, 120, 130},  // inside: kept
                                           RangeCase{190, 150, 100, 200, 190, 190},  // crossed: max follows
                                           RangeCase{300, 300, 100, 200, 300, 300}));  // min is never lowered

TEST(DefaultActivationTable, HoldsTheSignatureAndNoGroup) {
  const std::vector<uint16_t> want{34, 3, 4, 6, 8, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(tqzmds::DefaultActivationTable(), want);
  for (std::size_t g = 0; g < tqzmds::kGroupCount; ++g) EXPECT_FALSE(tqzmds::GroupEnabled(want, g));
}

TEST(GroupVariable, LowWordZeroDisablesWhateverTheHighWord) {
  std::vector<uint16_t> t = tqzmds::DefaultActivationTable();
  t[tqzmds::IdHighWord(1)] = 0x1234;
  EXPECT_FALSE(tqzmds::GroupEnabled(t, 1));
  tqzmds::SetGroupVariable(t, 2, 0x00050007);
  EXPECT_TRUE(tqzmds::GroupEnabled(t, 2));
  EXPECT_EQ(tqzmds::GroupVariableId(t, 2), 0x00050007);
  EXPECT_EQ(t[9], 0x0007);
  EXPECT_EQ(t[10], 0x0005);
}

}  // namespace
