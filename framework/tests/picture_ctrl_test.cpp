// The picture control: the picture of its id drawn into it, shrunk where it is larger, the area
// around it erased, and the link it is only when a string has its id.
#include <gtest/gtest.h>

#include "control_window.h"
#include "fw/picture_ctrl.h"
#include "plat/ui/gdi.h"
#include "ui_module_fixture.h"

namespace uitests {
namespace {

namespace ui = plat::ui;
namespace t = plat::ui::test;
using PictureWindow = ControlWindow<fw::CPictureCtrl>;

// Every picture control of the test window is 100 x 50 dialog units.
constexpr ui::Rect kClient{0, 0, 150, 81};

struct PictureCase {
  const char* what;
  int32_t control;
  fw::PixelSize size;                 // of the loaded picture; (0, 0) for none
  std::vector<ui::Rect> drawn;        // where the picture was rendered
  std::vector<ui::Rect> erased;       // what the background erase filled
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.what; }

class PictureCtrlTest : public ModuleTest {};
class PicturePaintTest : public PictureCtrlTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PicturePaintTest, DrawsThePictureIntoTheControlAndErasesOnlyAroundIt) {
  const PictureCase& c = GetParam();
  PictureWindow w(c.control);
  ASSERT_TRUE(w.Create());
  ASSERT_EQ(w.Control().ClientRect(), kClient);
  EXPECT_EQ(w.control.GetPictureSize(), c.size);
  ui::FlushPaint();
  const ui::PaintRecord& painted = w.Control().Painted();
  EXPECT_TRUE(painted.erased);
  EXPECT_EQ(painted.dc.pictures, c.drawn);
  std::vector<ui::Rect> fills;
  for (const auto& f : painted.dc.fills) fills.push_back(f.rect);
  EXPECT_EQ(fills, c.erased);
  EXPECT_TRUE(t::Journal::Instance().Boxes().empty());
  w.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PicturePaintTest,
    ::testing::Values(
        PictureCase{"LargerShrunkInBothDirections", IDC_PICTURE_LARGE, {300, 200}, {kClient}, {}},
        PictureCase{"SmallerAtItsOwnSizeTopLeft", IDC_PICTURE_SMALL, {40, 30}, {{0, 0, 40, 30}},
                    {{40, 0, 150, 81}, {0, 30, 40, 81}}},
        PictureCase{"WiderShrunkInWidthOnly", IDC_PICTURE_WIDE, {300, 30}, {{0, 0, 150, 30}}, {{0, 30, 150, 81}}},
        PictureCase{"DataThatIsNoPictureLeavesItEmpty", IDC_PICTURE_CORRUPT, {0, 0}, {}, {kClient}},
        PictureCase{"AMissingPictureLeavesItEmpty", IDC_PICTURE_MISSING, {0, 0}, {}, {kClient}}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.what); });

TEST_F(PictureCtrlTest, IsNoLinkWithoutAStringOfItsId) {
  PictureWindow w(IDC_PICTURE_SMALL);
  ASSERT_TRUE(w.Create());
  EXPECT_TRUE(w.control.noLink);
  w.Do(t::Click(IDC_PICTURE_SMALL));
  w.Do(t::Hover(IDC_PICTURE_SMALL));
  EXPECT_TRUE(t::Journal::Instance().Of("shell-open").empty());
  EXPECT_TRUE(t::Journal::Instance().Of("beep").empty());
  EXPECT_TRUE(t::Journal::Instance().Of("cursor").empty());
  ui::FlushPaint();
  EXPECT_FALSE(w.Control().Painted().dc.font);
  EXPECT_EQ(w.control.linkColor, fw::kLinkColor);
  w.DestroyWindow();
}

TEST_F(PictureCtrlTest, WithAStringOfItsIdItOpensThatString) {
  PictureWindow w(IDC_PICTURE_LINK);
  ASSERT_TRUE(w.Create());
  EXPECT_FALSE(w.control.noLink);
  w.Do(t::Hover(IDC_PICTURE_LINK));
  w.Do(t::Click(IDC_PICTURE_LINK));
  const auto opened = t::Journal::Instance().Of("shell-open");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].text, u"https://example.invalid/picture");
  EXPECT_EQ(w.control.linkColor, fw::kVisitedColor);
  EXPECT_EQ(t::Journal::Instance().Of("cursor").size(), 1u);
  w.DestroyWindow();
}

TEST_F(PictureCtrlTest, LoadingTellsAMissingPictureFromOneThatCannotBeRead) {
  fw::CPictureCtrl picture;
  EXPECT_TRUE(picture.LoadPicture(IDC_PICTURE_LARGE));
  EXPECT_EQ(picture.GetPictureSize(), (fw::PixelSize{300, 200}));
  // A missing resource changes nothing; data that is no picture replaces the picture by none.
  EXPECT_FALSE(picture.LoadPicture(IDC_PICTURE_MISSING));
  EXPECT_TRUE(picture.HasPicture());
  EXPECT_TRUE(picture.LoadPicture(IDC_PICTURE_CORRUPT));
  EXPECT_FALSE(picture.HasPicture());
  EXPECT_EQ(picture.GetPictureSize(), (fw::PixelSize{0, 0}));
}

TEST_F(PictureCtrlTest, LoadingFromBytesReplacesThePictureEvenByNone) {
  fw::CPictureCtrl picture;
  std::vector<uint8_t> header(26, 0);
  header[0] = 'B';
  header[1] = 'M';
  header[18] = 7;  // width
  header[22] = 5;  // height
  EXPECT_TRUE(picture.LoadPictureFromFile(header));
  EXPECT_EQ(picture.GetPictureSize(), (fw::PixelSize{7, 5}));
  EXPECT_TRUE(picture.LoadPictureFromFile({'G', 'I', 'F'}));
  EXPECT_FALSE(picture.HasPicture());
}

TEST_F(PictureCtrlTest, RenderingIntoNoRectangleDrawsThePictureAtItsOwnSize) {
  fw::CPictureCtrl picture;
  ui::DcState dc;
  picture.RenderPicture(dc, 0, 0, 0, 0);
  EXPECT_TRUE(dc.pictures.empty());  // nothing to draw yet
  ASSERT_TRUE(picture.LoadPicture(IDC_PICTURE_SMALL));
  picture.RenderPicture(dc, 0, 0, 0, 0);
  picture.RenderPicture(dc, 5, 6, 25, 16);
  EXPECT_EQ(dc.pictures, (std::vector<ui::Rect>{{0, 0, 40, 30}, {5, 6, 25, 16}}));
}


// A window whose picture control is attached fitted, as a dialog's OnInitDialog does.
class FittedWindow : public ui::Dialog {
 public:
  explicit FittedWindow(int32_t id) : Dialog(IDD_LINKS), id_(id) {}
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    control.AttachFitted(id_, *this);
    return true;
  }
  void PostNcDestroy() override { control.UnsubclassWindow(); }
  fw::CPictureCtrl control;

 private:
  int32_t id_;
};

struct FitCase {
  const char* what;
  int32_t control;
  ui::Rect client;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

class PictureFitTest : public PictureCtrlTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(PictureFitTest, TheStaticShrinksToThePictureInPlace) {
  const FitCase& c = GetParam();
  FittedWindow w(c.control);
  ASSERT_TRUE(w.Create());
  ui::Wnd& item = w.Item(c.control);
  EXPECT_EQ(item.ClientRect(), c.client);
  EXPECT_TRUE(w.control.linkTarget.empty());
  w.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureFitTest,
    ::testing::Values(FitCase{"LargerKeepsTheStatic", IDC_PICTURE_LARGE, kClient},
                      FitCase{"SmallerGivesItsOwnSize", IDC_PICTURE_SMALL, {0, 0, 40, 30}},
                      FitCase{"WiderKeepsTheWidth", IDC_PICTURE_WIDE, {0, 0, 150, 30}},
                      FitCase{"NoPictureLeavesNothing", IDC_PICTURE_MISSING, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.what); });

TEST_F(PictureCtrlTest, AFittedStaticKeepsItsCorner) {
  FittedWindow w(IDC_PICTURE_SMALL);
  PictureWindow plain(IDC_PICTURE_SMALL);
  ASSERT_TRUE(w.Create());
  ASSERT_TRUE(plain.Create());
  const ui::Rect fitted = w.Item(IDC_PICTURE_SMALL).WindowRect();
  const ui::Rect frame = plain.Control().WindowRect();
  EXPECT_EQ(fitted.left - w.GetWnd()->WindowRect().left, frame.left - plain.GetWnd()->WindowRect().left);
  EXPECT_EQ(fitted.top - w.GetWnd()->WindowRect().top, frame.top - plain.GetWnd()->WindowRect().top);
  w.DestroyWindow();
  plain.DestroyWindow();
}

}  // namespace
}  // namespace uitests
