// The help strings of a dialog's controls.
#include "fw/help_table.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpTableTest, TheFirstRowHoldingTheControlDecides) {
  const fw::HelpTable help{{{1075, 1076, 19000}, {1080, 1080, 19001}, {1075, 1090, 19002}}, 0};
  struct Case {
    int32_t control;
    int32_t text;
  };
  for (const Case& c : {Case{1075, 19000}, Case{1076, 19000}, Case{1080, 19001}, Case{1077, 19002}, Case{1090, 19002},
                        Case{1074, 0}, Case{1091, 0}, Case{1, 0}})
    EXPECT_EQ(help.TextOf(c.control), c.text) << c.control;
}

TEST(HelpTableTest, OtherControlsShowTheDialogsOwnString) {
  const fw::HelpTable help{{{1133, 1133, 21000}}, 21001};
  EXPECT_EQ(help.TextOf(1133), 21000);
  EXPECT_EQ(help.TextOf(2), 21001);
}

}  // namespace
