// The frame of the knock calibration dialog: its height on small desktops, its scrolling, the
// edges a person drags, and the help popup of each control.
#include <gtest/gtest.h>

#include "knk_dialog_fixture.h"
#include "plat/ui/geometry.h"
#include "plat/ui/notify.h"

namespace knktest {
namespace {

namespace ui = plat::ui;

// The dialog's template: 380 x 400 dialog units, a resizing frame and a caption.
constexpr int32_t kClientH = 650;
constexpr int32_t kWindowW = 570 + 6;
constexpr int32_t kWindowH = kClientH + 6 + 23;

struct Frame {
  int32_t width = 0;
  int32_t height = 0;
  ui::ScrollInfo bar;
  bool barShown = false;
  int32_t okTop = 0;  // where the OK button is in the client area

  static step::Step Look(std::vector<Frame>& out) {
    return step::Inspect([&out](ui::Wnd& w) {
      Frame f;
      f.width = w.WindowRect().Width();
      f.height = w.WindowRect().Height();
      f.bar = w.GetScrollInfo();
      f.barShown = w.HasVScrollBar();
      f.okTop = w.Child(ui::IDOK)->WindowRect().top;
      out.push_back(f);
    });
  }
};

class FrameTest : public KnkDialogTest {
 protected:
  void Open(std::vector<step::Step> steps) {
    Loaded(KnkDocument());
    steps.push_back(step::PressCancel());
    OnKnock(std::move(steps));
    Deb();
  }
  std::vector<Frame> frames;
};

struct DesktopCase {
  int32_t desktopHeight;
  int32_t dialogHeight;
};

class KnockDesktopTest : public FrameTest, public ::testing::WithParamInterface<DesktopCase> {};

TEST_P(KnockDesktopTest, TheDialogOpensNoTallerThanThreeQuartersOfTheDesktop) {
  ui::CurrentMetrics().desktopHeight = GetParam().desktopHeight;
  Open({Frame::Look(frames)});
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].height, GetParam().dialogHeight);
  EXPECT_EQ(frames[0].width, kWindowW);
  const int32_t client = GetParam().dialogHeight - 29;
  if (client < kClientH) {
    EXPECT_EQ(frames[0].bar, (ui::ScrollInfo{0, kClientH - 1, client, 0}));
  } else {
    EXPECT_FALSE(frames[0].barShown);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, KnockDesktopTest,
                         ::testing::Values(DesktopCase{600, 450}, DesktopCase{800, 600}, DesktopCase{1024, kWindowH}));

TEST_F(FrameTest, ShrunkScrolledAndEnlargedAgainTheContentComesBackAndTheBarGoes) {
  Open({Frame::Look(frames), step::Resize(kWindowH - 50), Frame::Look(frames),
        step::VScroll(ui::SB_THUMBTRACK, 50), Frame::Look(frames), step::VScroll(ui::SB_LINEDOWN), Frame::Look(frames),
        step::Resize(kWindowH), Frame::Look(frames)});
  ASSERT_EQ(frames.size(), 5u);
  const int32_t okTop = frames[0].okTop;
  EXPECT_EQ(frames[1].bar, (ui::ScrollInfo{0, kClientH - 1, kClientH - 50, 0}));
  EXPECT_EQ(frames[2].bar.pos, 50);
  EXPECT_EQ(frames[2].okTop, okTop - 50);
  // At the last position a line down does nothing.
  EXPECT_EQ(frames[3].bar.pos, 50);
  EXPECT_EQ(frames[3].okTop, okTop - 50);
  // At full height nothing is scrolled and no bar is left.
  EXPECT_FALSE(frames[4].barShown);
  EXPECT_EQ(frames[4].bar.pos, 0);
  EXPECT_EQ(frames[4].okTop, okTop);
}

TEST_F(FrameTest, DraggedEdgesNeverChangeTheWidthNorGrowPastTheTemplate) {
  Open({step::DragEdge(ui::WMSZ_RIGHT, 60, 0), Frame::Look(frames), step::DragEdge(ui::WMSZ_BOTTOM, 0, 80),
        Frame::Look(frames), step::DragEdge(ui::WMSZ_BOTTOM, 0, -120), Frame::Look(frames),
        step::DragEdge(ui::WMSZ_LEFT, -30, 0), Frame::Look(frames)});
  ASSERT_EQ(frames.size(), 4u);
  for (const Frame& f : frames) EXPECT_EQ(f.width, kWindowW);
  EXPECT_EQ(frames[0].height, kWindowH);
  EXPECT_EQ(frames[1].height, kWindowH);
  EXPECT_EQ(frames[2].height, kWindowH - 120);
  EXPECT_TRUE(frames[2].barShown);
}

struct HelpCase {
  int32_t tab;
  int32_t control;
  const char* begins;  // the popup's first words; null: no popup
};

class HelpTest : public KnkDialogTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpTest, AHelpRequestShowsTheControlsTextAtTheMouse) {
  const HelpCase& c = GetParam();
  Loaded(KnkDocument());
  OnKnock({step::SelectTab(kTabs, c.tab), step::Help(c.control, {300, 200}), step::PressCancel()});
  Deb();
  const auto popups = plat::ui::test::Journal::Instance().Of("help-popup");
  const auto requests = plat::ui::test::Journal::Instance().Of("help");
  ASSERT_EQ(requests.size(), 1u);
  if (!c.begins) {
    EXPECT_TRUE(popups.empty());
    EXPECT_FALSE(requests[0].handled);
    return;
  }
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_TRUE(plat::text::ToUtf8(popups[0].text).starts_with(c.begins)) << plat::text::ToUtf8(popups[0].text);
  EXPECT_EQ(popups[0].x, 300);
  EXPECT_EQ(popups[0].y, 200);
  EXPECT_EQ(plat::text::ToUtf8(popups[0].owner), kKnockTitle);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, HelpTest,
    ::testing::Values(HelpCase{0, 1107, "This is the sensitivity level of knock detection.\n"},
                      HelpCase{0, 1105, "This is the sensitivity level of knock detection.\n"},
                      HelpCase{0, 1110, "This is the central frequency of filtering of the knock signal.\n"},
                      HelpCase{0, 1117, "This is the start angle of the knock detection window"},
                      HelpCase{0, 1122, "This is the type of reaction in case of error of a knock detection sensor"},
                      HelpCase{0, 1115, nullptr},
                      HelpCase{1, 1026, "Assign to each cylinder of the engine one of the two allowed knock sensors."},
                      HelpCase{1, 1050, "Assign to each cylinder of the engine one of the two allowed knock sensors."},
                      HelpCase{2, 1051, "Once the cylinders have been assigned to the sensors, you must correct"},
                      HelpCase{2, 1104, "Once the cylinders have been assigned to the sensors, you must correct"},
                      HelpCase{2, 1093, "You have to correct the signal level of each cylinder"},
                      HelpCase{2, 1094, "After launching the measurements for at least 30 seconds"},
                      HelpCase{2, 1095, "After modifying the balancing coefficients of the cylinders"},
                      HelpCase{2, 1091, nullptr}, HelpCase{0, 1021, nullptr}));

}  // namespace
}  // namespace knktest
