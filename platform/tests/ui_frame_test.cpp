// The messages a resizable, scrolling dialog frame works with: the sizes proposed at creation,
// WM_SIZE, WM_SIZING from a dragged edge, WM_VSCROLL, and scrolling the content.
#include <gtest/gtest.h>

#include "plat/ui/styles.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

// IDD_SCROLL: 200 x 400 dialog units, a thick frame and a caption.
constexpr int32_t kClientW = 300, kClientH = 650;
constexpr int32_t kWindowW = kClientW + 6, kWindowH = kClientH + 6 + 23;

class FrameDialog : public ui::Dialog {
 public:
  FrameDialog() : Dialog(IDD_SCROLL) {}
  void OnGetMinMaxInfo(ui::MinMaxInfo& info) override {
    proposedMaxTrack.push_back(info.maxTrackSize.y);
    if (growWhileCreating && !initialised) {
      info.maxSize.y *= 4;
      info.maxTrackSize.y *= 4;
    }
  }
  void OnSize(uint32_t, int32_t cx, int32_t cy) override { sizes.push_back({cx, cy}); }
  void OnSizing(uint32_t edge, ui::Rect& r) override {
    edges.push_back(edge);
    if (keepWidth) {
      if (edge == ui::WMSZ_RIGHT) r.right = r.left + kWindowW;
      if (edge == ui::WMSZ_LEFT) r.left = r.right - kWindowW;
    }
  }
  void OnVScroll(uint32_t code, int32_t pos) override { scrolls.push_back({int32_t(code), pos}); }
  bool OnInitDialog() override {
    initialised = true;
    return Dialog::OnInitDialog();
  }

  bool growWhileCreating = false;
  bool keepWidth = false;
  bool initialised = false;
  std::vector<int32_t> proposedMaxTrack;
  std::vector<std::pair<int32_t, int32_t>> sizes;
  std::vector<uint32_t> edges;
  std::vector<std::pair<int32_t, int32_t>> scrolls;
};

TEST_F(UiTest, AtCreationTheWindowIsKeptWithinTheTrackingSizeItIsProposed) {
  for (bool grow : {false, true}) {
    ui::CurrentMetrics().desktopHeight = 500;
    FrameDialog dlg;
    dlg.growWhileCreating = grow;
    int32_t height = 0;
    Script().OnDialog(t::DialogMatch::Template(IDD_SCROLL),
                      {t::Inspect([&](ui::Wnd& w) { height = w.WindowRect().Height(); }), t::PressOK()});
    dlg.DoModal();
    ASSERT_FALSE(dlg.proposedMaxTrack.empty());
    EXPECT_EQ(dlg.proposedMaxTrack[0], 500 + 6);  // the desktop and the frame
    EXPECT_EQ(height, grow ? kWindowH : 506) << grow;
    // WM_SIZE came during creation, before OnInitDialog, with the client size.
    ASSERT_FALSE(dlg.sizes.empty());
    EXPECT_EQ(dlg.sizes[0].first, kClientW);
  }
}

TEST_F(UiTest, DraggingAnEdgeAsksTheDialogAndThenResizesIt) {
  FrameDialog dlg;
  dlg.keepWidth = true;
  ui::Rect afterRight, afterBottom;
  Script().OnDialog(t::DialogMatch::Template(IDD_SCROLL),
                    {t::Inspect([&](ui::Wnd&) { dlg.sizes.clear(); }), t::DragEdge(ui::WMSZ_RIGHT, 40, 0),
                     t::Inspect([&](ui::Wnd& w) { afterRight = w.WindowRect(); }), t::Resize(kWindowH - 50),
                     t::Inspect([&](ui::Wnd& w) { afterBottom = w.WindowRect(); }), t::PressOK()});
  dlg.DoModal();
  EXPECT_EQ(dlg.edges, (std::vector<uint32_t>{ui::WMSZ_RIGHT, ui::WMSZ_BOTTOM}));
  EXPECT_EQ(afterRight.Width(), kWindowW);
  EXPECT_EQ(afterBottom.Height(), kWindowH - 50);
  // The width never changed, so only the shrinking sent WM_SIZE.
  EXPECT_EQ(dlg.sizes, (std::vector<std::pair<int32_t, int32_t>>{{kClientW, kClientH - 50}}));
}

TEST_F(UiTest, AWindowWithoutResizingFrameCannotBeDragged) {
  RecordingDialog dlg(IDD_CONTROLS);
  Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS), {t::Resize(100), t::PressOK()});
  dlg.DoModal();
  EXPECT_EQ(TakeFailures().size(), 1u);
}

TEST_F(UiTest, VerticalScrollingNeedsAShownScrollBarAndMovesTheContent) {
  FrameDialog dlg;
  ui::Rect bottomBefore, bottomAfter;
  bool barWithFullPage = true;
  Script().OnDialog(t::DialogMatch::Template(IDD_SCROLL),
                    {t::VScroll(ui::SB_LINEDOWN), t::Inspect([&](ui::Wnd& w) {
                       w.SetScrollInfo({0, kClientH - 1, kClientH, 0});
                       barWithFullPage = w.HasVScrollBar();
                       w.SetScrollInfo({0, kClientH - 1, kClientH - 50, 0});
                       bottomBefore = w.Child(IDC_BOTTOM)->WindowRect();
                     }),
                     t::VScroll(ui::SB_THUMBTRACK, 30), t::Inspect([&](ui::Wnd& w) {
                       w.ScrollWindow(0, -30);
                       bottomAfter = w.Child(IDC_BOTTOM)->WindowRect();
                     }),
                     t::PressOK()});
  dlg.DoModal();
  EXPECT_EQ(TakeFailures().size(), 1u);  // the first scroll, before any bar was shown
  EXPECT_FALSE(barWithFullPage);
  EXPECT_EQ(dlg.scrolls, (std::vector<std::pair<int32_t, int32_t>>{{int32_t(ui::SB_THUMBTRACK), 30}}));
  EXPECT_EQ(bottomAfter, bottomBefore.Offset(0, -30));
}

}  // namespace
}  // namespace uitest
