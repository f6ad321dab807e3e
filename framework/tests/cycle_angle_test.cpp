// Angle words of the engine cycle and their degrees.
#include "fw/cycle_angle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(CycleAngleTest, ShowsHundredthsRoundedToTens) {
  struct Case {
    int32_t raw;
    int32_t hundredths;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{4, 0}, Case{5, 10}, Case{1365, 1500}, Case{16384, 18000},
                        Case{32768, 36000}, Case{65535, 72000}, Case{65536, 72000}, Case{131072, 144000},
                        // 9 units are 9.88 hundredths, shown as 10; 13 are 14.28, shown as 10.
                        Case{9, 10}, Case{13, 10}, Case{14, 20}})
    EXPECT_EQ(fw::RawToCycleAngle(c.raw), c.hundredths) << c.raw;
}

TEST(CycleAngleTest, TruncatesHundredthsToAngleWords) {
  struct Case {
    int32_t hundredths;
    int32_t raw;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{1500, 1365}, Case{18000, 16384}, Case{72000, 65536},
                        // No overflow on the way: the product is taken in 64 bits.
                        Case{-1500, -1365}, Case{INT32_MAX, 1954687337}})
    EXPECT_EQ(fw::CycleAngleToRaw(c.hundredths), c.raw) << c.hundredths;
}

TEST(CycleAngleTest, ReadsDegreesWithOptionalHundredths) {
  struct Case {
    const char* text;
    int32_t raw;
  };
  for (const Case& c : {Case{"180", 16384}, Case{"720", 65536}, Case{"0", 0}, Case{"", 0}, Case{"   ", 0},
                        Case{".5", 0}, Case{"-15", 0}, Case{"abc", 0}, Case{" 180 ", 16384}, Case{"15", 1365},
                        Case{"15.", 1365}, Case{"15.0", 1365}, Case{"180.00", 16384},
                        // 12.5 and 12.50 are the same angle, digits past the hundredths are cut.
                        Case{"12.5", 1137}, Case{"12.50", 1137}, Case{"12.509", 1137}, Case{"12.5x", 1137},
                        Case{"0xB4", 16384}, Case{"180abc", 16384}})
    EXPECT_EQ(fw::CycleAngleTextToRaw(c.text), c.raw) << '"' << c.text << '"';
}

// Every angle word shown in degrees reads back as a word that shows the same text, so a value a
// person confirms unchanged stays what it showed.
TEST(CycleAngleTest, ShownDegreesReadBackToTheSameDegrees) {
  for (int32_t raw = 0; raw <= 65536; ++raw) {
    const int32_t shown = fw::RawToCycleAngle(raw);
    const std::string text = std::to_string(shown / 100) + "." + std::to_string(shown / 10 % 10) + "0";
    const int32_t back = fw::CycleAngleTextToRaw(text);
    ASSERT_EQ(fw::RawToCycleAngle(back), shown) << raw << " " << text;
  }
}

// Degrees far beyond a cycle still give their word; past the int range the word stops at its
// largest value instead of wrapping.
TEST(CycleAngleTest, LargeDegreesDoNotWrap) {
  EXPECT_EQ(fw::RawToCycleAngle(fw::CycleAngleTextToRaw("20000000")), 2000000000);
  EXPECT_EQ(fw::CycleAngleTextToRaw("30000000"), INT32_MAX);
  EXPECT_EQ(fw::RawToCycleAngle(INT32_MAX), INT32_MAX);
}

}  // namespace
