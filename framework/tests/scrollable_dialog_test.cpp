// The scrolling frame of tall dialogs: the height it opens at on small desktops, the scroll bar
// that follows the client height, the content moved by every kind of scroll, and the edges that
// never make the window wider, narrower or taller than its template.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fw/scrollable_dialog.h"
#include "plat/ui/notify.h"
#include "plat/ui/wnd.h"
#include "ui_module_fixture.h"

namespace uitests {
namespace {

namespace ui = plat::ui;
namespace t = plat::ui::test;

// IDD_TALL: 200 x 400 dialog units, a resizing frame and a caption.
constexpr int32_t kClientH = 650;
constexpr int32_t kWindowW = 300 + 6;
constexpr int32_t kWindowH = kClientH + 6 + 23;
constexpr int32_t kBottomTop = 624;  // the top of the lowest control, unscrolled

class TallDialog : public fw::ScrollableDialog {
 public:
  TallDialog() : ScrollableDialog(IDD_TALL, nullptr) {}
};

// What the person sees of the open dialog at one moment.
struct Seen {
  int32_t windowWidth = 0;
  int32_t windowHeight = 0;
  int32_t windowTop = 0;
  bool bar = false;
  ui::ScrollInfo info;
  int32_t bottomTop = 0;  // where the lowest control is now

  static Seen Of(ui::Wnd& w) {
    Seen s;
    s.windowWidth = w.WindowRect().Width();
    s.windowHeight = w.WindowRect().Height();
    s.windowTop = w.WindowRect().top;
    s.bar = w.HasVScrollBar();
    s.info = w.GetScrollInfo();
    s.bottomTop = w.Child(IDC_TALL_BOTTOM)->WindowRect().top;
    return s;
  }
};

struct ScrollStep {
  uint32_t code;
  int32_t thumb;
  int32_t position;  // after the step
};

class ScrollableDialogTest : public ModuleTest {
 protected:
  // Runs the dialog with these steps; what was seen after each `Look` is in `seen`.
  void Play(std::vector<t::Step> steps) {
    steps.push_back(t::PressOK());
    t::Script::Instance().OnDialog(t::DialogMatch::Template(IDD_TALL), std::move(steps));
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
  }
  t::Step Look() {
    return t::Inspect([this](ui::Wnd& w) { seen.push_back(Seen::Of(w)); });
  }
  // Made 50 pixels shorter than its content, the dialog takes each scroll in turn; after each the
  // bar's position and the content's place are those of the step.
  void PlayScrolls(const std::vector<ScrollStep>& steps) {
    std::vector<t::Step> play{t::Resize(kWindowH - 50)};
    for (const ScrollStep& s : steps) {
      play.push_back(t::VScroll(s.code, s.thumb));
      play.push_back(Look());
    }
    Play(std::move(play));
    ASSERT_EQ(seen.size(), steps.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].info.pos, steps[i].position) << "step " << i;
      EXPECT_EQ(seen[i].bottomTop, kBottomTop - steps[i].position) << "step " << i;
    }
  }

  TallDialog dialog;
  std::vector<Seen> seen;
};

TEST_F(ScrollableDialogTest, ATemplateThatFitsOpensAtItsSizeWithoutScrollBar) {
  Play({Look()});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].windowHeight, kWindowH);
  EXPECT_EQ(seen[0].windowWidth, kWindowW);
  EXPECT_FALSE(seen[0].bar);
  EXPECT_EQ(dialog.contentHeight, kClientH);
  EXPECT_EQ(dialog.pageHeight, kClientH);
  EXPECT_EQ(dialog.lineStep, 10);
}

struct DesktopCase {
  int32_t desktopHeight;
  int32_t windowHeight;  // as the dialog opens
};

class DesktopTest : public ScrollableDialogTest, public ::testing::WithParamInterface<DesktopCase> {};

TEST_P(DesktopTest, TheDialogOpensNoTallerThanThreeQuartersOfTheDesktop) {
  ui::CurrentMetrics().desktopHeight = GetParam().desktopHeight;
  Play({Look()});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].windowHeight, GetParam().windowHeight);
  EXPECT_EQ(seen[0].windowWidth, kWindowW);
  EXPECT_EQ(seen[0].windowTop, 0);
  // The whole template was laid out first, also on a desktop shorter than it.
  EXPECT_EQ(dialog.contentHeight, kClientH);
  EXPECT_EQ(dialog.initialRect.Height(), kWindowH);
  const int32_t client = GetParam().windowHeight - 6 - 23;
  EXPECT_EQ(dialog.pageHeight, client);
  if (client < kClientH) {
    EXPECT_TRUE(seen[0].bar);
    EXPECT_EQ(seen[0].info, (ui::ScrollInfo{0, kClientH - 1, client, 0}));
  } else {
    EXPECT_FALSE(seen[0].bar);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, DesktopTest,
                         ::testing::Values(DesktopCase{600, 450},       // shorter than the template
                                           DesktopCase{500, 375},       // shorter than the template's window
                                           DesktopCase{905, 678},       // one pixel short
                                           DesktopCase{906, kWindowH},  // just enough
                                           DesktopCase{1024, kWindowH}));

TEST_F(ScrollableDialogTest, ShrinkingShowsTheBarWithTheContentAsRangeAndTheClientAsPage) {
  Play({t::Resize(kWindowH - 50), Look()});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].bar);
  EXPECT_EQ(seen[0].info, (ui::ScrollInfo{0, kClientH - 1, kClientH - 50, 0}));
  EXPECT_EQ(dialog.pageHeight, kClientH - 50);
}

TEST_F(ScrollableDialogTest, EachScrollMovesTheContentWithinItsRange) {
  // 50 pixels do not fit: the largest position is 50.
  PlayScrolls({
      {ui::SB_LINEDOWN, 0, 10},     {ui::SB_LINEDOWN, 0, 20},  {ui::SB_PAGEDOWN, 0, 50},
      {ui::SB_LINEDOWN, 0, 50},     {ui::SB_THUMBTRACK, 35, 35}, {ui::SB_THUMBPOSITION, 0, 35},
      {ui::SB_ENDSCROLL, 0, 35},    {ui::SB_LINEUP, 0, 25},    {ui::SB_THUMBTRACK, 90, 50},
      {ui::SB_PAGEUP, 0, 0},        {ui::SB_LINEUP, 0, 0},     {ui::SB_THUMBTRACK, -5, 0},
  });
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].info.max, kClientH - 1) << "step " << i;
  EXPECT_EQ(dialog.scrollPos, 0);
}

TEST_F(ScrollableDialogTest, ADialogThatMovesOnTheThumbsReleaseIgnoresItsDrag) {
  dialog.thumbCode = ui::SB_THUMBPOSITION;
  PlayScrolls({
      {ui::SB_THUMBTRACK, 35, 0},    {ui::SB_THUMBPOSITION, 35, 35}, {ui::SB_LINEDOWN, 0, 45},
      {ui::SB_THUMBPOSITION, 90, 50}, {ui::SB_THUMBTRACK, 0, 50},    {ui::SB_THUMBPOSITION, -5, 0},
  });
}

TEST_F(ScrollableDialogTest, EnlargedAfterScrollingToTheBottomTheContentComesBackWithoutAnEmptyBand) {
  Play({t::Resize(kWindowH - 100), t::VScroll(ui::SB_THUMBTRACK, 100), Look(), t::Resize(kWindowH - 50), Look(),
        t::Resize(kWindowH), Look()});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].bottomTop, kBottomTop - 100);
  // 50 pixels taller: the content's end stays at the client's bottom.
  EXPECT_EQ(seen[1].info, (ui::ScrollInfo{0, kClientH - 1, kClientH - 50, 50}));
  EXPECT_EQ(seen[1].bottomTop, kBottomTop - 50);
  // Everything fits: back at the top, and the bar is gone.
  EXPECT_FALSE(seen[2].bar);
  EXPECT_EQ(seen[2].info, (ui::ScrollInfo{0, 0, 0, 0}));
  EXPECT_EQ(seen[2].bottomTop, kBottomTop);
  EXPECT_EQ(dialog.scrollPos, 0);
}

struct DragCase {
  const char* name;
  uint32_t edge;
  int32_t dx, dy;
  int32_t height;  // the window's height afterwards, from 100 pixels shorter than the template
};

class DragTest : public ScrollableDialogTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, AnEdgeKeepsTheWidthAndNeverGrowsPastTheTemplate) {
  const DragCase& c = GetParam();
  Play({t::Resize(kWindowH - 100), Look(), t::DragEdge(c.edge, c.dx, c.dy), Look()});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].windowWidth, kWindowW);
  EXPECT_EQ(seen[1].windowHeight, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, DragTest,
    ::testing::Values(DragCase{"right_wider", ui::WMSZ_RIGHT, 40, 0, kWindowH - 100},
                      DragCase{"left_narrower", ui::WMSZ_LEFT, 40, 0, kWindowH - 100},
                      DragCase{"bottom_taller", ui::WMSZ_BOTTOM, 0, 50, kWindowH - 50},
                      DragCase{"bottom_past_template", ui::WMSZ_BOTTOM, 0, 200, kWindowH},
                      DragCase{"top_past_template", ui::WMSZ_TOP, 0, -200, kWindowH},
                      DragCase{"bottom_shorter", ui::WMSZ_BOTTOM, 0, -60, kWindowH - 160},
                      DragCase{"corner_bottom_right", ui::WMSZ_BOTTOMRIGHT, 40, 200, kWindowH},
                      DragCase{"corner_top_left", ui::WMSZ_TOPLEFT, -40, -200, kWindowH},
                      DragCase{"corner_top_right", ui::WMSZ_TOPRIGHT, -30, 20, kWindowH - 120},
                      DragCase{"corner_bottom_left", ui::WMSZ_BOTTOMLEFT, 30, 20, kWindowH - 80}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollableDialogTest, AnEdgeDraggedPastTheTemplateStaysUnderTheMouseAndTheOtherFollows) {
  std::vector<ui::Rect> rects;
  auto note = t::Inspect([&](ui::Wnd& w) { rects.push_back(w.WindowRect()); });
  Play({t::Resize(kWindowH - 100), note, t::DragEdge(ui::WMSZ_TOP, 0, -200), note, t::DragEdge(ui::WMSZ_BOTTOM, 0, 300),
        note});
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[1].top, rects[0].top - 200);
  EXPECT_EQ(rects[1].bottom, rects[1].top + kWindowH);
  EXPECT_EQ(rects[2].bottom, rects[1].bottom + 300);
  EXPECT_EQ(rects[2].top, rects[2].bottom - kWindowH);
}

}  // namespace
}  // namespace uitests
