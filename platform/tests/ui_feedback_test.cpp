// What a person sees besides dialogs: help requests and popups, popup menus, file dialogs and
// file error boxes, shell opens, pictures and boxes with their owners.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "plat/ui/file_dialog.h"
#include "plat/ui/help.h"
#include "plat/ui/menu.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/picture.h"
#include "plat/ui/shell.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

class HelpDialog : public ui::Dialog {
 public:
  HelpDialog() : Dialog(IDD_CONTROLS) {}
  bool OnHelp(const ui::HelpInfo& info) override {
    if (info.ctrlId != IDC_EDIT) return false;
    ui::HelpPopup(GetWnd(), u"Type a value.", info.mousePos);
    return true;
  }
};

TEST_F(UiTest, AHelpRequestShowsAPopupAtTheMouseOrIsNotHandled) {
  HelpDialog dlg;
  Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS),
                    {t::Help(IDC_EDIT, {40, 50}), t::Help(IDC_PUSH), t::PressCancel()});
  dlg.DoModal();
  auto helps = Journal().Of("help");
  ASSERT_EQ(helps.size(), 2u);
  EXPECT_EQ(helps[0].id, IDC_EDIT);
  EXPECT_TRUE(helps[0].handled);
  EXPECT_EQ(helps[1].id, IDC_PUSH);
  EXPECT_FALSE(helps[1].handled);
  auto popups = Journal().Of("help-popup");
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].text, u"Type a value.");
  EXPECT_EQ(popups[0].x, 40);
  EXPECT_EQ(popups[0].y, 50);
  EXPECT_EQ(popups[0].owner, u"Every control");
}

TEST_F(UiTest, APopupMenuReturnsThePickedCommandWithoutNotifying) {
  ui::Menu menu;
  menu.AppendItem(101, u"Insert frame before");
  menu.AppendSeparator();
  menu.AppendItem(102, u"Suppress frame");
  Script().Menu("Suppress frame");
  Script().MenuNone();
  EXPECT_EQ(menu.TrackReturnCmd({10, 20}, nullptr), 102);
  EXPECT_EQ(menu.TrackReturnCmd({10, 20}, nullptr), 0);
  auto menus = Journal().Of("menu");
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[0].items, (std::vector<std::u16string>{u"Insert frame before", u"Suppress frame"}));
  EXPECT_EQ(menus[0].text, u"Suppress frame");
  EXPECT_EQ(menus[1].answer, 0);
}

TEST_F(UiTest, AMenuNobodyAnswersOrAnItemItDoesNotHaveFails) {
  ui::Menu menu;
  menu.AppendItem(1, u"Only");
  EXPECT_EQ(menu.TrackReturnCmd({}, nullptr), 0);
  Script().Menu("Other");
  EXPECT_EQ(menu.TrackReturnCmd({}, nullptr), 0);
  EXPECT_EQ(TakeFailures().size(), 2u);
}

class FileDialogTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("tqz-ui-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    UiTest::TearDown();
  }
  ui::FileDialog Save() const {
    ui::FileDialog d;
    d.open = false;
    d.title = u"ECU-1 - Save injectors configuration file";
    d.initialDir = U(dir.string());
    d.defExt = u"TlmCni";
    d.hideReadOnly = true;
    d.overwritePrompt = true;
    return d;
  }
  std::filesystem::path dir;
};

TEST_F(FileDialogTest, AChosenNameGetsTheFolderAndTheDefaultExtension) {
  Script().File("INJ_A");
  auto r = Save().Run();
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(Utf8(r.path), (dir / "INJ_A.TlmCni").string());
  EXPECT_EQ(r.fileName, u"INJ_A.TlmCni");
  EXPECT_EQ(r.fileTitle, u"INJ_A");
  auto dialogs = Journal().Of("file-dialog");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].items[0], u"save");
  EXPECT_EQ(dialogs[0].answer, ui::IDOK);
  EXPECT_EQ(dialogs[0].detail, r.path);
}

TEST_F(FileDialogTest, ReplacingAFileIsAskedAndANoLetsThePersonChooseAgain) {
  std::ofstream(dir / "old.TlmCni") << "x";
  Script().File("old.TlmCni");
  Script().ConfirmOverwrite(false);
  Script().File("new");
  auto r = Save().Run();
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.fileTitle, u"new");
  auto questions = Journal().Of("overwrite-question");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].answer, ui::IDNO);
}

TEST_F(FileDialogTest, CancelOrNoAnswerGivesNoFile) {
  Script().FileCancel();
  EXPECT_FALSE(Save().Run().ok);
  EXPECT_FALSE(Save().Run().ok);
  EXPECT_EQ(TakeFailures().size(), 1u);
}

TEST_F(UiTest, AFileErrorIsReportedInAWarningBoxNamingTheFile) {
  Script().Box("/data/pack.TlmCni was not found.");
  ui::ReportFileError(ui::FileErrorCause::FileNotFound, u"/data/pack.TlmCni");
  auto boxes = Journal().Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, ui::Icon::Warning);
  EXPECT_EQ(Journal().Of("file-error").size(), 1u);
}

TEST_F(UiTest, AShellOpenIsRecordedAndAnswersWhatTheTestSays) {
  EXPECT_GT(ui::ShellOpen(u"http://example.invalid"), 32);
  Script().SetShellResult(2);
  EXPECT_EQ(ui::ShellOpen(u"missing.pdf"), 2);
  auto opens = Journal().Of("shell-open");
  ASSERT_EQ(opens.size(), 2u);
  EXPECT_EQ(opens[1].text, u"missing.pdf");
  EXPECT_EQ(opens[1].answer, 2);
}

struct PictureCase {
  const char* what;
  std::vector<uint8_t> bytes;
  int32_t width;  // 0: not a picture
  int32_t height;
};

std::vector<uint8_t> Bmp(int32_t w, int32_t h) {
  std::vector<uint8_t> b(54, 0);
  b[0] = 'B';
  b[1] = 'M';
  for (int i = 0; i < 4; ++i) {
    b[18 + i] = uint8_t(uint32_t(w) >> (8 * i));
    b[22 + i] = uint8_t(uint32_t(h) >> (8 * i));
  }
  return b;
}

std::vector<uint8_t> Png(uint32_t w, uint32_t h) {
  std::vector<uint8_t> b{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t v : {w, h})
    for (int i = 3; i >= 0; --i) b.push_back(uint8_t(v >> (8 * i)));
  return b;
}

class PictureTest : public UiTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureTest, OnlyTheSizeIsRead) {
  const auto& c = GetParam();
  auto p = ui::LoadPicture(c.bytes);
  if (c.width == 0) {
    EXPECT_FALSE(p.has_value());
    return;
  }
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->widthPx, c.width);
  EXPECT_EQ(p->heightPx, c.height);
  // HIMETRIC at 96 DPI, and back to pixels.
  EXPECT_EQ(ui::HimetricToPixels(p->widthHimetric, 96), c.width);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureTest,
    ::testing::Values(PictureCase{"bmp", Bmp(265, 265), 265, 265}, PictureCase{"bmp_top_down", Bmp(40, -30), 40, 30},
                      PictureCase{"png", Png(640, 480), 640, 480},
                      PictureCase{"gif", {'G', 'I', 'F', '8', '9', 'a', 0x10, 0x01, 0x20, 0x00}, 272, 32},
                      PictureCase{"truncated_bmp", {'B', 'M', 1, 2}, 0, 0},
                      PictureCase{"no_picture", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0, 0},
                      PictureCase{"empty", {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(UiTest, AMissingImageResourceGivesNoPicture) {
  EXPECT_FALSE(ui::LoadImageResource(1082).has_value());
  EXPECT_TRUE(Journal().Of("picture").empty());
}

TEST_F(UiTest, ABoxCanBeExpectedByTheIdOfItsString) {
  Script().BoxId(IDS_GREETING, ui::IDOK);
  ui::MessageBox(nullptr, u"ECU-1\nHello from the test module", ui::Icon::Information, ui::Buttons::Ok);
  Script().BoxId(IDS_GREETING, ui::IDOK);
  ui::MessageBox(nullptr, u"Something else", ui::Icon::Information, ui::Buttons::Ok);
  EXPECT_EQ(TakeFailures().size(), 1u);
}

TEST_F(UiTest, BrushesAreCountedAndOnlyCreatedOnesMayBeDeleted) {
  ui::GdiCounts before = ui::Gdi();
  ui::Brush b = ui::CreateSolidBrush(ui::Rgb(1, 2, 3));
  EXPECT_EQ(ui::BrushColor(b), 0x030201u);
  EXPECT_EQ(ui::Gdi().brushesLive, before.brushesLive + 1);
  ui::DeleteBrush(b);
  EXPECT_FALSE(b);
  EXPECT_EQ(ui::Gdi().brushesLive, before.brushesLive);
  EXPECT_EQ(ui::Gdi().brushesCreated, before.brushesCreated + 1);
  ui::Brush stock = ui::NullBrush();
  ui::DeleteBrush(stock);
  EXPECT_EQ(TakeFailures().size(), 1u);
}

}  // namespace
}  // namespace uitest
