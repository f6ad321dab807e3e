// The font a control draws its text with comes from the template of the dialog it belongs to.
#include <gtest/gtest.h>

#include "plat/ui/window_font.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

struct FontCase {
  const char* what;
  int32_t dialog;
  bool ofControl;  // the note inside the dialog, else the dialog's own window
  std::u16string face;
  int32_t size;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.what; }

class WindowFontTest : public UiTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(WindowFontTest, IsTheFontOfTheDialogsTemplate) {
  const FontCase& c = GetParam();
  ui::Dialog dlg(c.dialog);
  ASSERT_TRUE(dlg.Create());
  const ui::Wnd& w = c.ofControl ? dlg.Item(IDC_NOTE) : *dlg.GetWnd();
  const ui::FontDesc font = ui::WindowFont(w);
  EXPECT_EQ(font.face, c.face);
  EXPECT_EQ(font.size, c.size);
  EXPECT_FALSE(font.underline);
  dlg.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Templates, WindowFontTest,
    ::testing::Values(FontCase{"ShellDlgControl", IDD_NO_OK, true, u"MS Shell Dlg", 8},
                      FontCase{"TahomaControl", IDD_TAHOMA, true, u"Tahoma", 9},
                      FontCase{"TahomaDialog", IDD_TAHOMA, false, u"Tahoma", 9},
                      FontCase{"NoFontInTheTemplate", IDD_NO_FONT, true, u"MS Shell Dlg", 8}),
    [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace uitest
