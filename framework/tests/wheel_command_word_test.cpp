// The wheel command word as its writer makes it and as its readers take it.
#include <gtest/gtest.h>

#include "fw/wheel_command_word.h"

namespace {

struct Made {
  bool active, driving, nonDriving;
  int32_t word;
};

TEST(WheelCommandWordTest, TheActiveBitCarriesTheSourceBits) {
  const Made cases[] = {{false, false, false, 0},     {false, true, true, 0},       {true, false, false, 0x8000},
                        {true, true, false, 0x8001},  {true, false, true, 0x8002},  {true, true, true, 0x8003}};
  for (const Made& c : cases)
    EXPECT_EQ(fw::WheelCommandWord(c.active, c.driving, c.nonDriving), c.word)
        << c.active << c.driving << c.nonDriving;
}

TEST(WheelCommandWordTest, AWordWithAnUnknownBitReadsAsZero) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0},           {0x8000, 0x8000}, {0x8003, 0x8003}, {0x0003, 0x0003},
                                               {0x8004, 0},      {0x10000, 0},     {-1, 0},          {int32_t(0x80008001u), 0}};
  for (const auto& [word, read] : cases) EXPECT_EQ(fw::ReadableWheelCommandWord(word), read) << std::hex << word;
}

}  // namespace
