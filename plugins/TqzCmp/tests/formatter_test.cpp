// The seven state formatters through their exports: no session, no host call, the texts of the
// plug-in's resources.
#include <gtest/gtest.h>

#include "cmp_fixture.h"

namespace cmptest {
namespace {

using FormatterTest = CmpTest;

struct Body {
  const char* exportName;
  const char* acting;  // state 1
  const char* rising;  // a relative rise
};
constexpr Body kBodies[] = {{"AFFCBNG", "     CUT", "   ->CUT"},    {"AFFCEGR", "     CUT", "   ->CUT"},
                            {"AFFCHEA", "     CUT", "   ->CUT"},    {"AFFCLMB", "     CUT", "   ->CUT"},
                            {"AFFCKNK", "  FREEZE", "->FREEZE"},    {"AFFGLIC", "  FREEZE", "->FREEZE"},
                            {"AFFCRGN", "  FORBID", "->FORBID"}};

TEST_F(FormatterTest, EachExportFormatsStatesAndMoves) {
  struct Case {
    int32_t raw;
    int32_t relative;
    const char* text;  // nullptr: the body's state-1 text; "" its rise text
  };
  const Case cases[] = {{0, 0, "     LET"},     {1, 0, nullptr},         {2, 0, "  ERROR+"},
                        {-1, 0, "  ERROR+"},    {0x8000, 1, "->STABLE"}, {0x7FFF, 1, "   ->LET"},
                        {0, 1, "   ->LET"},     {-5, 1, "   ->LET"},     {0x8001, 1, ""},
                        {0x8000, -1, "->STABLE"}};
  for (const Body& b : kBodies) {
    for (const Case& c : cases) {
      const std::string expected = c.text == nullptr ? b.acting : (*c.text == 0 ? b.rising : c.text);
      EXPECT_EQ(plugin->FormatState(b.exportName, c.raw, c.relative), expected)
          << b.exportName << " " << c.raw << " " << c.relative;
    }
  }
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(FormatterTest, TheTextsDoNotDependOnASession) {
  Load(CmpDocument());
  EXPECT_EQ(plugin->FormatState("AFFCRGN", 1, 0), "  FORBID");
  EXPECT_EQ(plugin->FormatState("AFFCKNK", 0x9000, 1), "->FREEZE");
}

}  // namespace
}  // namespace cmptest
