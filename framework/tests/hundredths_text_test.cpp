// Texts of counts of hundredths and of their differences.
#include "fw/hundredths_text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(HundredthsTextTest, ShowsCountsWithTwoDecimals) {
  struct Case {
    uint32_t value;
    const char* text;
  };
  for (const Case& c : {Case{0, "    0.00"}, Case{7, "    0.07"}, Case{12345, "  123.45"}, Case{65535, "  655.35"},
                        Case{9999999, "99999.99"}})
    EXPECT_EQ(fw::HundredthsText(c.value), c.text) << c.value;
}

TEST(HundredthsTextTest, ShowsDifferencesWithTheirSign) {
  struct Case {
    int32_t difference;
    const char* text;
  };
  for (const Case& c : {Case{0, "   +0.00"}, Case{5, "   +0.05"}, Case{-1234, "  -12.34"}, Case{32767, " +327.67"},
                        Case{-32768, " -327.68"}, Case{123456, "+1234.56"}})
    EXPECT_EQ(fw::HundredthsDifferenceText(c.difference), c.text) << c.difference;
}

}  // namespace
