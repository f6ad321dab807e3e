// Dialog units, pixels and HIMETRIC with the fixed metrics.
#include <gtest/gtest.h>

#include "plat/ui/geometry.h"

namespace {

namespace ui = plat::ui;

struct MulDivCase {
  int32_t a, b, c, expected;
};

class MulDivTest : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsHalfAwayFromZero) {
  const auto& c = GetParam();
  EXPECT_EQ(ui::MulDiv(c.a, c.b, c.c), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MulDivTest,
                         ::testing::Values(MulDivCase{7, 6, 4, 11}, MulDivCase{5, 6, 4, 8}, MulDivCase{-5, 6, 4, -8},
                                           MulDivCase{1, 13, 8, 2}, MulDivCase{3, 13, 8, 5}, MulDivCase{10, 1, 0, -1},
                                           // A result beyond 32 bits, like a zero divisor, gives -1.
                                           MulDivCase{2000000000, 3, 2, -1}, MulDivCase{2000000000, 3, 4, 1500000000}));

TEST(Geometry, TheReportTemplateInPixels) {
  // 355 x 106 dialog units, with base units 6 x 13.
  ui::Rect r = ui::DialogUnitsToPixels(7, 7, 355, 106);
  EXPECT_EQ(r, (ui::Rect{11, 11, 11 + 533, 11 + 172}));
  EXPECT_EQ(ui::HimetricToPixels(2540, 96), 96);
  EXPECT_EQ(ui::HimetricToPixels(7011, 96), 265);
  EXPECT_EQ(ui::DesktopRect(), (ui::Rect{0, 0, 1280, 1024}));
}

}  // namespace
