// The colour static: which background it paints, and when it makes a new brush.
#include <gtest/gtest.h>

#include "fw/color_static.h"
#include "plat/sys.h"
#include "plat/ui/dialog.h"
#include "ui_module_fixture.h"

namespace uitests {
namespace {

namespace ui = plat::ui;
using plat::sys::SysColor;
using plat::sys::SysColorId;

constexpr uint32_t kYellow = ui::Rgb(255, 255, 0);

class ValuesWindow : public ui::Dialog {
 public:
  explicit ValuesWindow(int32_t controlId) : Dialog(IDD_COLOURS), controlId_(controlId) {}
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    display.SubclassDlgItem(controlId_, *this);
    return true;
  }
  void PostNcDestroy() override { display.UnsubclassWindow(); }
  ui::Wnd& Control() { return Item(controlId_); }
  fw::CColorStatic display;

 private:
  int32_t controlId_;
};

class ColorStaticTest : public ModuleTest {
 protected:
  // Paints, and tells what the control shows and how many brushes were made for it.
  std::pair<uint32_t, int32_t> Paint(ValuesWindow& w) {
    ui::FlushPaint();
    return {w.Control().Painted().brushColor, ui::Gdi().brushesCreated - created};
  }
  void Count() { created = ui::Gdi().brushesCreated; }
  int32_t created = 0;
};

TEST_F(ColorStaticTest, DisabledFromItsFirstPaintItKeepsTheButtonFaceUntilOnceEnabled) {
  ValuesWindow w(IDC_GREYED_VALUE);
  ASSERT_TRUE(w.Create());
  Count();
  EXPECT_EQ(Paint(w), std::make_pair(SysColor(SysColorId::BtnFace), 0));
  w.Control().Invalidate();
  EXPECT_EQ(Paint(w), std::make_pair(SysColor(SysColorId::BtnFace), 0));
  EXPECT_TRUE(w.Control().Painted().dc.fills.empty());

  w.Control().Enable(true);  // repaints by itself
  EXPECT_EQ(Paint(w), std::make_pair(SysColor(SysColorId::Window), 1));
  const auto& fills = w.Control().Painted().dc.fills;
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].rect, w.Control().ClientRect());
  EXPECT_EQ(w.Control().Painted().dc.backColor, SysColor(SysColorId::Window));

  w.Control().Enable(false);
  EXPECT_EQ(Paint(w), std::make_pair(SysColor(SysColorId::BtnFace), 2));
  w.DestroyWindow();
}

TEST_F(ColorStaticTest, AChangedEnabledBackgroundAppliesAtTheNextPaintWhileEnabled) {
  ValuesWindow w(IDC_SHOWN_VALUE);
  ASSERT_TRUE(w.Create());
  Count();
  EXPECT_EQ(Paint(w), std::make_pair(SysColor(SysColorId::Window), 1));
  w.display.enabledBack = kYellow;
  EXPECT_EQ(Paint(w), std::make_pair(SysColor(SysColorId::Window), 1));  // nothing asked to repaint
  w.Control().Invalidate();
  EXPECT_EQ(Paint(w), std::make_pair(kYellow, 2));
  w.Control().Invalidate();
  EXPECT_EQ(Paint(w), std::make_pair(kYellow, 2));  // no change: the brush stays
  EXPECT_EQ(w.Control().Painted().dc.textColor, SysColor(SysColorId::WindowText));
  w.DestroyWindow();
}

TEST_F(ColorStaticTest, AChangedDisabledBackgroundDoesNotApplyWhileItStaysDisabled) {
  ValuesWindow w(IDC_SHOWN_VALUE);
  ASSERT_TRUE(w.Create());
  Paint(w);
  w.Control().Enable(false);
  Count();
  EXPECT_EQ(Paint(w), std::make_pair(SysColor(SysColorId::BtnFace), 1));
  w.display.disabledBack = kYellow;
  w.Control().Invalidate();
  EXPECT_EQ(Paint(w), std::make_pair(SysColor(SysColorId::BtnFace), 1));
  // Enabled and disabled again between two paints: the colour request never saw it enabled.
  w.Control().Enable(true);
  w.Control().Enable(false);
  EXPECT_EQ(Paint(w), std::make_pair(SysColor(SysColorId::BtnFace), 1));
  w.Control().Enable(true);
  EXPECT_EQ(Paint(w), std::make_pair(SysColor(SysColorId::Window), 2));
  w.Control().Enable(false);
  EXPECT_EQ(Paint(w), std::make_pair(kYellow, 3));
  w.DestroyWindow();
}

TEST_F(ColorStaticTest, EveryChangeOfStateMakesANewBrushAndTheLastIsDeletedWithTheControl) {
  int32_t live = ui::Gdi().brushesLive;
  {
    ValuesWindow w(IDC_SHOWN_VALUE);
    ASSERT_TRUE(w.Create());
    Count();
    for (int i = 0; i < 3; ++i) {
      Paint(w);
      w.Control().Enable(false);
      Paint(w);
      w.Control().Enable(true);
    }
    EXPECT_EQ(ui::Gdi().brushesCreated - created, 6);
    EXPECT_EQ(ui::Gdi().brushesLive, live + 1);
    w.DestroyWindow();
  }
  EXPECT_EQ(ui::Gdi().brushesLive, live);
}

}  // namespace
}  // namespace uitests
