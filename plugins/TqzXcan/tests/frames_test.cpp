// The frame list of the editor without a host: the cut of a table, the slot positions moved by
// inserted and suppressed slots, the byte tests and the rebuilt table.
#include <gtest/gtest.h>

#include "can_frames.h"

namespace auxcan {
namespace {

using Words = std::vector<uint16_t>;

struct SplitCase {
  const char* what;
  Words table;
  uint16_t bus;
  std::vector<FrameWords> frames;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, CutsTheFramesBehindTheBusWordAndNeverReadsPastTheTable) {
  const FrameSplit split = SplitFrameTable(GetParam().table);
  EXPECT_EQ(split.busType, GetParam().bus);
  EXPECT_EQ(split.frames, GetParam().frames);
}

const FrameWords kFrameA{100, 0x123, 0x4000, 1, 0x0400, 1, 0, 0x0100};
const FrameWords kFrameB{0, 0x200, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Tables, SplitTest,
    ::testing::Values(
        SplitCase{"empty_table", {10, 0, 0, 0, 0x2000}, 0x2000, {}},
        SplitCase{"index_and_masks", {0, 1, 11, 0, 1, 0x200, 0, 0x2000, 100, 0x123, 0x4000, 1, 0x0400, 1, 0, 0x0100, 0, 0x200, 0, 0},
                  0x2000, {kFrameA, kFrameB}},
        SplitCase{"no_bus_word", {8, 0, 0, 0}, 0, {}},
        SplitCase{"masks_past_the_end", {10, 0, 0, 9, 0}, 0, {}},
        SplitCase{"index_past_the_end", {6, 40, 0}, 0, {}},
        SplitCase{"one_word", {2}, 0, {}},
        SplitCase{"frame_cut_short", {0, 0, 0, 0, 0x4000, 100, 0x123, 0x4000, 2, 0x0400, 1, 0, 0x0100}, 0x4000, {}},
        SplitCase{"second_frame_cut_short", {0, 0, 0, 0, 0x4000, 0, 0x200, 0, 0, 5, 6}, 0x4000, {kFrameB}},
        SplitCase{"nine_slots", {0, 0, 0, 0, 0x4000, 0, 0x200, 0, 0, 0, 0x201, 0, 9}, 0x4000, {kFrameB}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SlotPositionTest, ShiftingOnAndBack) {
  struct Case {
    uint16_t position;
    uint16_t on;
    uint16_t back;
  };
  for (const Case& c : {Case{0x0100, 0x0302, 0x0100}, Case{0x0302, 0x0504, 0x0100}, Case{0x0504, 0x0706, 0x0302},
                        Case{0x0706, 0xFFFF, 0x0504}, Case{0x0001, 0x0203, 0x0001}, Case{0xFF00, 0xFFFF, 0xFF00},
                        Case{0x00FF, 0xFFFF, 0x00FF}, Case{0x0605, 0xFFFF, 0x0403}, Case{0x0203, 0x0405, 0x0001}})
  {
    EXPECT_EQ(ShiftedOn(c.position), c.on) << std::hex << c.position;
    EXPECT_EQ(ShiftedBack(c.position), c.back) << std::hex << c.position;
  }
}

FrameWords WithPositions(std::initializer_list<uint16_t> positions) {
  FrameWords f{100, 0x123, 0x4000, 0};
  for (const uint16_t p : positions) f.insert(f.end(), {0, 0xFFFF, 0, p});
  f[3] = uint16_t(positions.size());
  return f;
}

TEST(SlotEditTest, InsertAndSuppressMoveTheSlotsBehind) {
  FrameWords f = WithPositions({0x0100, 0x0302});
  InsertSlotBefore(f, 0);
  EXPECT_EQ(f, WithPositions({0x0100, 0x0302, 0x0504}));
  SuppressSlot(f, 0);
  EXPECT_EQ(f, WithPositions({0x0100, 0x0302}));
  InsertSlotBehind(f, 1);
  EXPECT_EQ(f, WithPositions({0x0100, 0x0302, 0x0504}));
  InsertSlotBehind(f, 2);
  EXPECT_EQ(f, WithPositions({0x0100, 0x0302, 0x0504, 0x0706}));
  // Behind the fourth slot there is no standard pair left.
  InsertSlotBehind(f, 3);
  EXPECT_EQ(f, WithPositions({0x0100, 0x0302, 0x0504, 0x0706, 0xFFFF}));
  InsertSlotBefore(f, 4);
  EXPECT_EQ(f, WithPositions({0x0100, 0x0302, 0x0504, 0x0706, 0xFFFF, 0xFFFF}));
  SetSlotCount(f, 1);
  EXPECT_EQ(f, WithPositions({0x0100}));
  ClearSlots(f);
  EXPECT_EQ(f, WithPositions({}));
}

TEST(SlotEditTest, TheByteTests) {
  EXPECT_TRUE(BytesWrittenTwice(WithPositions({0x0100, 0x0201})));
  EXPECT_TRUE(BytesWrittenTwice(WithPositions({0x0303})));
  EXPECT_FALSE(BytesWrittenTwice(WithPositions({0x0100, 0x0302})));
  // Halves naming no byte are never compared.
  EXPECT_FALSE(BytesWrittenTwice(WithPositions({0xFF00, 0xFF01, 0x0908})));
  EXPECT_TRUE(SlotUnplaced(WithPositions({0x0100, 0xFFFF})));
  EXPECT_FALSE(SlotUnplaced(WithPositions({0xFF00, 0x00FF})));
}

TEST(RebuildTest, TheHeaderRegionsPointAtTheSlotsWithAVariable) {
  const FrameWords emission{20, 0x07FF, 0x4000, 1, 0x0400, 1, 0, 0x0100};
  const FrameWords reception{0, 0x0123, 0x2000, 1, 0, 0xFFFF, 0, 0x0100};
  EXPECT_EQ(BuildMaskRegion({emission, reception}), (Words{1, 0x0123, 0x0000}));
  EXPECT_EQ(BuildIndexRegion({emission, reception}), (Words{1, 4}));
  EXPECT_EQ(RebuildFrameTable({emission, reception}, 0x2000, 0x4000),
            (Words{48, 1, 11, 0x2000, 1, 0x0123, 0x0000, 0x4000, 20, 0x07FF, 0x4000, 1, 0x0400, 1, 0, 0x0100, 0, 0x0123,
                   0x2000, 1, 0, 0xFFFF, 0, 0x0100}));
  EXPECT_EQ(RebuildFrameTable({}, 0, 0), (Words{10, 0, 0, 0, 0}));
}

TEST(RebuildTest, ReservedIdentifiersAreThoseOfElevenBitEmissionFrames) {
  const FrameWords standard{100, 0x301, 0x4000, 0};
  const FrameWords reception{0, 0x301, 0, 0};
  const FrameWords extended{100, 0x301, 0xC000, 0};
  EXPECT_TRUE(UsesReservedEmissionId({reception, standard}, 0x300, 0x303));
  EXPECT_FALSE(UsesReservedEmissionId({reception, extended}, 0x300, 0x303));
  EXPECT_FALSE(UsesReservedEmissionId({standard}, 0x308, 0x30F));
}

}  // namespace
}  // namespace auxcan
