// The flywheel description computed alone: the flywheels it refuses, the shape of what it gives for
// every flywheel it accepts, and the phase mark tooth.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "flywheel.h"

namespace {

using Table = std::vector<uint16_t>;

Table Vlm(uint16_t word1) {
  Table t(17, 0);
  t[0] = 34;
  t[1] = word1;
  return t;
}

uint16_t Word1(int32_t n, int32_t r, int32_t t) { return uint16_t(t << 8 | (r - 1) << 6 | n); }

struct RefusedCase {
  const char* what;
  Table vlm;
  Table cyl;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

const RefusedCase kRefused[] = {
    {"ten_teeth_more_positions_than_missing_teeth", Vlm(Word1(40, 1, 50)), {6, 4, 0}},
    {"two_extra_teeth", Vlm(Word1(40, 1, 38)), {6, 4, 0}},
    {"teeth_not_shared_by_the_references", Vlm(Word1(14, 4, 18)), {6, 4, 0}},
    {"nine_teeth", Vlm(Word1(9, 1, 9)), {6, 4, 0}},
    {"fifty_nine_teeth", Vlm(Word1(59, 1, 60)), {6, 4, 0}},
    {"no_cylinder", Vlm(0x3C3A), {6, 0, 0}},
    {"one_cylinder_with_a_specific_angle", Vlm(0x3C3A), {6, 1, 100}},
    {"a_flywheel_table_without_the_header_words", Table{20, 0x3C3A, 0, 0, 0, 0, 0, 0, 0, 0}, {6, 4, 0}},
    {"a_cylinder_table_without_the_angle", Vlm(0x3C3A), {4, 4}},
};

class RefusedFlywheelTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFlywheelTest, GivesNoTablesAndLeavesTheFlywheelTableAlone) {
  Table vlm = GetParam().vlm;
  const Table before = vlm;
  Table segment{1, 2}, angle{3}, position{4}, previous{5};
  EXPECT_FALSE(tqzemg::ComputeFlywheelTables(vlm, GetParam().cyl, segment, angle, position, previous));
  EXPECT_EQ(vlm, before);
  EXPECT_TRUE(segment.empty());
  EXPECT_TRUE(angle.empty());
  EXPECT_TRUE(position.empty());
  EXPECT_TRUE(previous.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedFlywheelTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.what); });

// Every flywheel word the rules accept, on every cylinder count, with and without a specific
// angle: four tables of the sizes the machine expects, teeth angles rising from 0 through the
// cycle, every tooth reference inside the cycle. A wheel with one reference mark is always
// described; with several gaps of many missing teeth no run of teeth may span a cylinder segment
// exactly (12 teeth, 3 gaps of 4 on 4 cylinders), and such a wheel gets no description at all.
TEST(FlywheelTablesTest, EveryAcceptedFlywheelIsDescribedWithinTheCycle) {
  std::size_t described = 0;
  std::size_t undescribable = 0;
  for (int32_t r = 1; r <= 4; ++r) {
    for (int32_t n = tqzemg::kMinTeeth; n <= tqzemg::kMaxTeeth; ++n) {
      for (int32_t t = 0; t < 256; ++t) {
        const tqzemg::FlywheelWord w = tqzemg::FlywheelWord::Of(Word1(n, r, t));
        if (n % r != 0 || w.excess < tqzemg::kMinExcess || w.excess > tqzemg::kMaxExcess) continue;
        const int32_t pitches = n - w.excess * r;
        for (uint16_t cylinders : {1, 2, 3, 4, 5, 6, 8, 10, 12}) {
          for (uint16_t angle : {0, 1000}) {
            if (angle != 0 && cylinders < 2) continue;
            Table vlm = Vlm(Word1(n, r, t));
            Table segment, angles, position, previous;
            if (!tqzemg::ComputeFlywheelTables(vlm, {6, cylinders, angle}, segment, angles, position,
                                               previous)) {
              ASSERT_GT(r, 1) << n << " " << t << " " << cylinders;
              ASSERT_TRUE(segment.empty() && angles.empty() && position.empty() && previous.empty());
              ++undescribable;
              continue;
            }
            ++described;
            ASSERT_EQ(segment.size(), std::size_t(2 * n + 2));
            ASSERT_EQ(angles.size(), std::size_t(2 * n + 1));
            ASSERT_EQ(position.size(), std::size_t(2 * pitches + 1));
            ASSERT_EQ(previous.size(), std::size_t(2 * n + 1));
            for (const Table* table : {&segment, &angles, &position, &previous})
              ASSERT_EQ((*table)[0], table->size() * 2);
            ASSERT_EQ(angles[1], 0);
            for (std::size_t i = 2; i < angles.size(); ++i) ASSERT_LT(angles[i - 1], angles[i]) << i;
            for (std::size_t i = 1; i < segment.size(); ++i) {
              ASSERT_LT(segment[i] >> 9, 2 * n);
              ASSERT_LT((segment[i] & 0x1FF) >> 1, 2 * n);
            }
            for (std::size_t i = 1; i < position.size(); ++i) ASSERT_LT(position[i] & 0x1FFF, 2 * n);
            for (std::size_t i = 1; i < previous.size(); ++i) ASSERT_LT(previous[i] / 2, 2 * n);
            ASSERT_EQ(vlm[2], n * 257 - 258);
          }
        }
      }
    }
  }
  EXPECT_GT(described, 1000u);
  EXPECT_LT(undescribable, described / 10);
}

TEST(FlywheelTablesTest, AWheelWhoseTeethCannotSpanASegmentHasNoDescription) {
  Table vlm = Vlm(Word1(12, 3, 24));
  Table segment, angles, position, previous;
  EXPECT_FALSE(tqzemg::ComputeFlywheelTables(vlm, {6, 4, 0}, segment, angles, position, previous));
  EXPECT_EQ(vlm, Vlm(Word1(12, 3, 24)));
  // Two cylinders: the segment is a whole revolution, which every run of 12 teeth spans.
  EXPECT_TRUE(tqzemg::ComputeFlywheelTables(vlm, {6, 2, 0}, segment, angles, position, previous));
}

struct MarkToothCase {
  int32_t n, cam, t, d, e;
  int32_t tooth;
};

void PrintTo(const MarkToothCase& c, std::ostream* os) {
  *os << c.n << "," << c.cam << "," << c.t << "," << c.d << "," << c.e;
}

TEST(PhaseMarkToothTest, FollowsThePhaseTypeAndTheTeethExcess) {
  const MarkToothCase cases[] = {
      // Marks and regular teeth: the flywheel's teeth.
      {58, 1, 60, -2, 0, 58},
      {58, 4, 60, -2, 1, 58},
      {36, 8, 36, 0, 2, 36},
      // One missing tooth: 4T / (cam + 1), less 1 - D for missing teeth.
      {58, 16, 60, -2, 3, 11},
      {56, 3, 60, -4, 3, 55},
      {36, 3, 36, 0, 3, 35},
      // One supplementary tooth: 2T / (cam - 1); a single camshaft tooth marks the flywheel's teeth.
      {58, 13, 60, -2, 4, 7},
      {59, 5, 60, -1, 4, 28},
      {36, 3, 35, 1, 4, 34},
      {58, 1, 60, -2, 4, 58},
      // A camshaft count that would divide by zero.
      {58, -1, 60, -2, 3, 58},
  };
  for (const MarkToothCase& c : cases)
    EXPECT_EQ(tqzemg::ComputePhaseMarkTooth(c.n, c.cam, c.t, c.d, c.e), c.tooth)
        << ::testing::PrintToString(c);
}

}  // namespace
