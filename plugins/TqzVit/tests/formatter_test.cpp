// The three time formatters through their exports: no session, no host call, a new block of
// eight characters each time, the special words from the plug-in's resources.
#include <gtest/gtest.h>

#include "vit_fixture.h"

namespace vittest {
namespace {

using FormatterTest = VitTest;

TEST_F(FormatterTest, EachExportFormatsTheWorkedValues) {
  struct Case {
    int32_t raw;
    int32_t relative;
    const char* speedError;
    const char* modeError;
    const char* timeout;
  };
  const Case cases[] = {{1234, 0, "   12.34", "   12.34", "   12.34"},
                        {0, 0, "    0.00", "DISABLED", "DISABLED"},
                        {0xFFFF, 0, "   NEVER", "  655.35", "   NEVER"},
                        {0x8000 + 150, 1, "   +1.50", "   +1.50", "   +1.50"},
                        {0x8000, 1, "   +0.00", "   +0.00", "   +0.00"},
                        {0x8000 - 1234, 1, "  -12.34", "  -12.34", "  -12.34"},
                        {0, 1, " -327.68", " -327.68", " -327.68"},
                        {0xFFFF, 1, " +327.67", " +327.67", " +327.67"}};
  for (const Case& c : cases) {
    EXPECT_EQ(plugin->FormatState("TIMVITERR", c.raw, c.relative), c.speedError) << c.raw << " " << c.relative;
    EXPECT_EQ(plugin->FormatState("TIMMODERR", c.raw, c.relative), c.modeError) << c.raw << " " << c.relative;
    EXPECT_EQ(plugin->FormatState("TIMVITOUT", c.raw, c.relative), c.timeout) << c.raw << " " << c.relative;
  }
  // Nothing is asked of the host, with or without a document.
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(FormatterTest, TheTextsDoNotDependOnASession) {
  const std::string before = plugin->FormatState("TIMVITOUT", 0, 0);
  Load(VitDocument());
  EXPECT_EQ(plugin->FormatState("TIMVITOUT", 0, 0), before);
  EXPECT_EQ(plugin->FormatState("TIMVITERR", 0xFFFF, 0), "   NEVER");
}

}  // namespace
}  // namespace vittest
