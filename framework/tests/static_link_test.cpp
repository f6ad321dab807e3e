// The link static: which targets a click tries and in which order, how a link is drawn before
// and after it was opened, and the plain static that a link with no target becomes.
#include <gtest/gtest.h>

#include "control_window.h"
#include "fw/static_link.h"
#include "plat/sys.h"
#include "plat/ui/gdi.h"
#include "ui_module_fixture.h"

namespace uitests {
namespace {

namespace ui = plat::ui;
namespace t = plat::ui::test;
using LinkWindow = ControlWindow<fw::CStaticLink>;

constexpr int32_t kShellFails = 2;

std::vector<std::string> Opened() {
  std::vector<std::string> targets;
  for (const auto& e : t::Journal::Instance().Of("shell-open")) targets.push_back(plat::text::ToUtf8(e.text));
  return targets;
}

std::size_t Count(const char* kind) { return t::Journal::Instance().Of(kind).size(); }

// What the last paint of the control shows.
struct Look {
  bool coloured = false;  // the control supplied its own brush
  uint32_t textColor = 0;
  bool underlined = false;
  bool transparent = false;
};

Look Painted(LinkWindow& w) {
  ui::FlushPaint();
  const ui::PaintRecord& rec = w.Control().Painted();
  return {ui::IsNullBrush(rec.brush), rec.dc.textColor, bool(rec.dc.font) && ui::FontOf(rec.dc.font).underline,
          rec.dc.bkMode == ui::TRANSPARENT};
}

class StaticLinkTest : public ModuleTest {};

struct TargetCase {
  const char* what;
  int32_t control;
  const char* preset;  // linkTarget before the click
  int32_t shellResult;
  std::vector<std::string> opened;  // what the shell was asked to open, in order
  std::size_t beeps;
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.what; }

class LinkTargetTest : public StaticLinkTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(LinkTargetTest, AClickOpensTheFirstTargetTheShellAccepts) {
  const TargetCase& c = GetParam();
  t::Script::Instance().SetShellResult(c.shellResult);
  LinkWindow w(c.control);
  ASSERT_TRUE(w.Create());
  w.control.linkTarget = plat::text::FromUtf8(c.preset);
  w.Do(t::Click(c.control));
  EXPECT_EQ(Opened(), c.opened);
  EXPECT_EQ(Count("beep"), c.beeps);
  EXPECT_EQ(w.control.noLink, c.beeps == 1);
  w.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Targets, LinkTargetTest,
    ::testing::Values(
        TargetCase{"TheTargetItWasGiven", IDC_LINK_ALL, "https://example.invalid/given", 42,
                   {"https://example.invalid/given"}, 0},
        TargetCase{"ItsTextWithoutAGivenTarget", IDC_LINK_ALL, "", 42, {"https://example.invalid/text"}, 0},
        TargetCase{"TheStringOfItsIdWithoutAText", IDC_LINK_STRING, "", 42, {"https://example.invalid/centred"}, 0},
        TargetCase{"AllThreeInTurnWhenTheShellRefusesThem", IDC_LINK_ALL, "https://example.invalid/given", kShellFails,
                   {"https://example.invalid/given", "https://example.invalid/text", "https://example.invalid/string"},
                   1},
        TargetCase{"NoneWhenAllThreeAreEmpty", IDC_LINK_NONE, "", 42, {}, 1}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.what); });

TEST_F(StaticLinkTest, IsDrawnUnderlinedInBlueAndInPurpleOnceItsTargetWasOpened) {
  LinkWindow w(IDC_LINK_ALL);
  ASSERT_TRUE(w.Create());
  const int32_t fonts = ui::Gdi().fontsCreated;
  Look look = Painted(w);
  EXPECT_TRUE(look.coloured);
  EXPECT_TRUE(look.underlined);
  EXPECT_TRUE(look.transparent);
  EXPECT_EQ(look.textColor, 0xFF0000u);
  EXPECT_EQ(ui::FontOf(w.Control().Painted().dc.font).face, u"MS Shell Dlg");

  w.Do(t::Click(IDC_LINK_ALL));
  EXPECT_TRUE(w.Control().NeedsPaint());  // the click repaints it
  look = Painted(w);
  EXPECT_TRUE(w.Control().Painted().erased);
  EXPECT_EQ(look.textColor, 0x800080u);
  EXPECT_TRUE(look.underlined);
  EXPECT_EQ(ui::Gdi().fontsCreated - fonts, 1);  // made once, at the first colouring
  w.DestroyWindow();
}

TEST_F(StaticLinkTest, AfterItsTargetsAllFailedItIsPlainTextThatNoClickOrMouseReachesAgain) {
  t::Script::Instance().SetShellResult(kShellFails);
  LinkWindow w(IDC_LINK_ALL);
  ASSERT_TRUE(w.Create());
  w.Do(t::Hover(IDC_LINK_ALL));
  EXPECT_EQ(Count("cursor"), 1u);
  w.Do(t::Click(IDC_LINK_ALL));
  ASSERT_EQ(Opened().size(), 2u);
  EXPECT_EQ(Count("beep"), 1u);

  t::Script::Instance().SetShellResult(42);
  w.Do(t::Click(IDC_LINK_ALL));
  w.Do(t::Hover(IDC_LINK_ALL));
  EXPECT_EQ(Opened().size(), 2u);
  EXPECT_EQ(Count("beep"), 1u);
  EXPECT_EQ(Count("cursor"), 1u);
  w.Control().Invalidate();
  const Look look = Painted(w);
  EXPECT_FALSE(look.coloured);
  EXPECT_FALSE(look.underlined);
  EXPECT_EQ(look.textColor, plat::sys::SysColor(plat::sys::SysColorId::WindowText));
  w.DestroyWindow();
}

TEST_F(StaticLinkTest, ShowsTheHandCursorOverALink) {
  LinkWindow w(IDC_LINK_ALL);
  ASSERT_TRUE(w.Create());
  w.Do(t::Hover(IDC_LINK_ALL));
  w.Do(t::Hover(IDC_LINK_ALL));
  const auto cursors = t::Journal::Instance().Of("cursor");
  ASSERT_EQ(cursors.size(), 2u);
  EXPECT_EQ(cursors[1].detail, u"hand");
  w.DestroyWindow();
}

struct StyleCase {
  const char* what;
  int32_t control;
  bool coloured;
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.what; }

class LinkStyleTest : public StaticLinkTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(LinkStyleTest, OnlyTextStaticsAreColoured) {
  const StyleCase& c = GetParam();
  LinkWindow w(c.control);
  ASSERT_TRUE(w.Create());
  const int32_t fonts = ui::Gdi().fontsCreated;
  const Look look = Painted(w);
  EXPECT_EQ(look.coloured, c.coloured);
  EXPECT_EQ(look.underlined, c.coloured);
  EXPECT_EQ(ui::Gdi().fontsCreated - fonts, c.coloured ? 1 : 0);
  w.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Styles, LinkStyleTest,
                         ::testing::Values(StyleCase{"LeftText", IDC_LINK_ALL, true},
                                           StyleCase{"CentredText", IDC_LINK_STRING, true},
                                           StyleCase{"RightText", IDC_LINK_NONE, true},
                                           StyleCase{"Frame", IDC_LINK_FRAME, false}),
                         [](const ::testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.what); });

TEST_F(StaticLinkTest, AnAutoDeletingLinkGoesWithItsWindowAndTakesItsFont) {
  const int32_t fonts = ui::Gdi().fontsLive;
  ui::Dialog w(IDD_LINKS);
  ASSERT_TRUE(w.Create());
  auto* link = new fw::CStaticLink;
  link->autoDelete = true;
  ASSERT_TRUE(link->SubclassDlgItem(IDC_LINK_ALL, w));
  ui::FlushPaint();
  EXPECT_EQ(ui::Gdi().fontsLive, fonts + 1);
  w.DestroyWindow();
  EXPECT_EQ(ui::Gdi().fontsLive, fonts);
}

}  // namespace
}  // namespace uitests
